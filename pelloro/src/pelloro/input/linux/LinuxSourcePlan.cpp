/*
 * Turns gathered facts into a choice of source without asking the system anything itself.
 */
#include "pelloro/input/linux/LinuxSourcePlan.h"

namespace pelloro::input {

LinuxSourcePlan planLinuxSource(const LinuxInputFacts& facts)
{
    LinuxSourcePlan plan;
    // One readable device settles it: with 1 readable and 3 denied this stays false.
    plan.deviceAccessWouldHelp = facts.readablePointing == 0 && facts.deniedPointing > 0;
    plan.problemWithoutSource = plan.deviceAccessWouldHelp ? SourceProblem::noPermission : SourceProblem::unavailable;
    if (facts.readablePointing > 0) {
        plan.source = LinuxSourcePlan::Source::kernelEvents;
    } else if (facts.xDisplay) {
        plan.source = LinuxSourcePlan::Source::x11Raw;
    }
    return plan;
}

} // namespace pelloro::input
