#pragma once

#include "pelloro/logic/ZelController.h"

namespace pelloro {

/// The click test's entry in the state container ("Zel" is the click test's
/// short name, see ZelState): its value is the ZelState, its controller the
/// ZelController. Created on first use and kept while the app runs.
extern const harnox::state::NotifierProvider<ZelController> zelProvider;

} // namespace pelloro
