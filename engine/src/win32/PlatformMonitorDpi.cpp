// The monitor DPI of the Windows engine library. Kept apart from the backend so
// that the tests' engine library can put a DPI of its choosing in its place.

#include "win32_support/MonitorDpi.h"

#include "core/ViewBackend.h"

namespace pelloro::engine {

std::uint32_t platformMonitorDpi(EngineMonitor monitor)
{
    return win32::shcoreMonitorDpi(monitor);
}

} // namespace pelloro::engine
