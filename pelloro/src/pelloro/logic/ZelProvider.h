#pragma once

#include "pelloro/logic/ZelController.h"

namespace pelloro {

/// The click test's state and its controller.
extern const harnox::state::NotifierProvider<ZelController> zelProvider;

} // namespace pelloro
