#pragma once

#include "pelloro/input/RawReport.h"

namespace pelloro::input {

/// Whether a report tells anything: motion (relative counts, or absolute motion
/// flagged as such), a button change or a wheel notch. Sources deliver no
/// report that does not.
inline bool saysSomething(const RawReport& report)
{
    return report.moved() || report.pressed != 0 || report.released != 0 || report.wheel != 0 ||
           report.hwheel != 0 || (report.flags & reportFlag::absolute) != 0;
}

} // namespace pelloro::input
