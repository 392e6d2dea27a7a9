/*
 * Reduces the live source's state to the one reason the diagnostics show for their timing.
 */
#include "pelloro/logic/SwitchTiming.h"

namespace pelloro {

SwitchTiming switchTiming(const input::LiveSourceState& state, bool sourceSeesWindow)
{
    // Checked first: deviceGone in a stopped source gives noSource, and sourceUnplugged needs a
    // running one.
    if (!state.running) {
        return state.problem == input::SourceProblem::failed ? SwitchTiming::sourceFailed : SwitchTiming::noSource;
    }
    switch (state.problem) {
    case input::SourceProblem::none:
        // Only a running source without a problem can be precise.
        return sourceSeesWindow ? SwitchTiming::precise : SwitchTiming::sourceBlind;
    case input::SourceProblem::deviceGone:
        return SwitchTiming::sourceUnplugged;
    case input::SourceProblem::failed:
        return SwitchTiming::sourceFailed;
    case input::SourceProblem::unavailable:
    case input::SourceProblem::noPermission:
    case input::SourceProblem::noDevice:
        break;
    }
    return SwitchTiming::noSource;
}

} // namespace pelloro
