#pragma once

// Window-management channel (every platform's implementation speaks it).
//
// Channel "pelloro/window_management", JSON method calls (engine/MethodChannel.h).
// Every method answers {"result": null} on success. Sizes are logical pixels; the
// Win32 side scales them by the DPI of the window's monitor.
//
//   ensureInitialized     args: null
//   waitUntilReadyToShow  args: window options (below), or null for none
//     Waits until the window exists, applies the options in the order of the
//     table, centres it last when asked, then answers. Does not show the window.
//   show                  args: null   shows the window (restored if minimised)
//   focus                 args: null   raises the window and gives it the focus
//
// Window options, every key optional (a missing key leaves that property alone;
// unknown keys are ignored):
//   "title"           text
//   "titleBarStyle"   "normal" (the system's title bar and buttons) | "hidden"
//   "skipTaskbar"     bool
//   "backgroundColor" {"alpha", "red", "green", "blue"}: integers 0..255; alpha 0
//                     leaves the view's background to its content
//   "minimumSize"     {"width", "height"}: numbers ≥ 0
//   "size"            {"width", "height"}: numbers ≥ 0, the client area
//   "center"          bool: centre the window in the work area of its monitor
//                     (asked from the screen-information channel)
//
// Errors: "invalid_arguments" (the options are malformed; nothing is applied),
// "no_window" (the engine has no view window), "not_implemented" (other methods).
//
// Registration entry of the plug-in library: RegisterWindowPlugin(registrar), with
// the registration name WINDOW_PLUGIN_REGISTRATION_NAME. The methods are handled in
// WindowCalls.h for every platform, the entry in WindowPlugin.h.

#include "plugin_protocol/ScreenInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace pelloro::plugins {

inline constexpr const char* windowManagerChannel = "pelloro/window_management";

namespace window_methods {
inline constexpr const char* ensureInitialized = "ensureInitialized";
inline constexpr const char* waitUntilReadyToShow = "waitUntilReadyToShow";
inline constexpr const char* show = "show";
inline constexpr const char* focus = "focus";
} // namespace window_methods

namespace window_errors {
inline constexpr const char* noWindow = "no_window";
} // namespace window_errors

struct LogicalSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const LogicalSize&, const LogicalSize&) = default;
};

struct LogicalPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const LogicalPoint&, const LogicalPoint&) = default;
};

struct ArgbColor {
    std::uint8_t alpha = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const ArgbColor&, const ArgbColor&) = default;
};

enum class TitleBarStyle { normal, hidden };

struct WindowOptions {
    std::optional<std::string> title;
    std::optional<TitleBarStyle> titleBarStyle;
    std::optional<bool> skipTaskbar;
    std::optional<ArgbColor> backgroundColor;
    std::optional<LogicalSize> minimumSize;
    std::optional<LogicalSize> size;
    bool center = false;

    /// The options in `args`, or the text of what is wrong with them.
    static std::variant<WindowOptions, std::string> parse(const nlohmann::json& args);
    /// The options as the channel carries them: every option that is set, and "center".
    nlohmann::json toJson() const;

    friend bool operator==(const WindowOptions&, const WindowOptions&) = default;
};

/// Largest size or coordinate accepted, far beyond any screen.
inline constexpr double maximumLogicalExtent = 1'000'000.0;

/// Where a window of `outerSize` goes to be centred in `workArea`; a window larger
/// than the work area keeps to its top-left corner, so the title bar stays reachable.
inline LogicalPoint centeredOrigin(const LogicalRect& workArea, const LogicalSize& outerSize)
{
    const auto axis = [](std::int32_t start, std::int32_t available, std::int32_t extent) {
        const std::int64_t offset = (static_cast<std::int64_t>(available) - extent) / 2;
        return static_cast<std::int32_t>(start + std::max<std::int64_t>(0, offset));
    };
    return {axis(workArea.x, workArea.width, outerSize.width), axis(workArea.y, workArea.height, outerSize.height)};
}

} // namespace pelloro::plugins
