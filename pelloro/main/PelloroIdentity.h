#pragma once

#include "harnox/app/AppSpec.h"

namespace pelloro {

/// Who the app is: the identity the shared start-up sequence and frame use.
harnox::AppSpec pelloroIdentity();

} // namespace pelloro
