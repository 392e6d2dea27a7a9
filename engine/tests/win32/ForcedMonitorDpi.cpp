// The monitor DPI of the tests' engine library: the value of the environment
// variable PELLORO_TEST_MONITOR_DPI, read at each call, so that a test can put the
// program on a monitor of any scale. Without it (or with a value that is not a
// whole number from 1 to 10000) the monitor's real DPI.

#include "win32_support/MonitorDpi.h"

#include "core/ViewBackend.h"

#include <cwctype>

namespace pelloro::engine {

namespace {

constexpr std::uint32_t largestDpi = 10000;

/// The forced DPI; 0 when none is forced.
std::uint32_t forcedDpi()
{
    wchar_t text[16] = {};
    const DWORD length = GetEnvironmentVariableW(L"PELLORO_TEST_MONITOR_DPI", text, 16);
    if (length == 0 || length >= 16) {
        return 0;
    }
    std::uint32_t dpi = 0;
    for (DWORD index = 0; index < length; ++index) {
        if (!std::iswdigit(static_cast<wint_t>(text[index]))) {
            return 0;
        }
        dpi = dpi * 10 + static_cast<std::uint32_t>(text[index] - L'0');
        if (dpi > largestDpi) {
            return 0;
        }
    }
    return dpi;
}

} // namespace

std::uint32_t platformMonitorDpi(EngineMonitor monitor)
{
    const std::uint32_t forced = forcedDpi();
    return forced != 0 ? forced : win32::shcoreMonitorDpi(monitor);
}

} // namespace pelloro::engine
