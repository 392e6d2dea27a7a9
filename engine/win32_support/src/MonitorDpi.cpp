/*
 * Looks up the DPI function in Shcore.dll at run time, so the program starts even where the
 * library or the function is missing. Each step that fails leaves the answer at 96.
 */
#include "win32_support/MonitorDpi.h"

namespace pelloro::win32 {

namespace {

constexpr std::uint32_t defaultDpi = 96;
// MONITOR_DPI_TYPE's MDT_EFFECTIVE_DPI: the DPI that scales the user interface.
constexpr int effectiveDpi = 0;

} // namespace

std::uint32_t shcoreMonitorDpi(HMONITOR monitor)
{
    if (monitor == nullptr) {
        return defaultDpi;
    }
    HMODULE shcore = LoadLibraryW(L"Shcore.dll");
    if (shcore == nullptr) {
        return defaultDpi;
    }
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    const auto getDpiForMonitor = reinterpret_cast<GetDpiForMonitorFunction>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    std::uint32_t dpi = defaultDpi;
    UINT dpiX = 0;
    UINT dpiY = 0;
    // Only the horizontal value is used, and a zero is refused, so the result is never zero.
    if (getDpiForMonitor != nullptr && SUCCEEDED(getDpiForMonitor(monitor, effectiveDpi, &dpiX, &dpiY)) && dpiX > 0) {
        dpi = dpiX;
    }
    // The looked-up pointer must not be used past this point, so each call loads the library and
    // finds the function again.
    FreeLibrary(shcore);
    return dpi;
}

} // namespace pelloro::win32
