// The monitor DPI of the Windows engine library. Kept apart from the backend so
// that the tests' engine library can put a DPI of its choosing in its place.

#include "ShcoreMonitorDpi.h"

#include "core/ViewBackend.h"

namespace pelloro::engine {

std::uint32_t platformMonitorDpi(EngineMonitor monitor)
{
    return shcoreMonitorDpi(monitor);
}

} // namespace pelloro::engine
