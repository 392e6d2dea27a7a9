#pragma once

// Screen-information channel (every platform's implementation speaks it).
//
// Channel "pelloro/screen_info", JSON method calls (engine/MethodChannel.h):
//
//   getWindowScreen   args: null
//     The monitor that the engine's view window is on (the primary monitor while
//     the window is not placed yet). Result, in logical pixels (1 = one pixel at a
//     scale of 100 %), the scale as a factor (1.0 = 100 %, 1.5 = 144 DPI):
//       {"frame":    {"x": 0, "y": 0, "width": 1920, "height": 1080},
//        "workArea": {"x": 0, "y": 0, "width": 1920, "height": 1040},
//        "scaleFactor": 1.0}
//     Errors: "no_screen" when the system reports no monitor at all.
//
// Registration entry of the plug-in library: RegisterScreenPlugin(registrar), with
// the registration name SCREEN_PLUGIN_REGISTRATION_NAME. The method is handled in
// ScreenCalls.h for every platform, the entry in ScreenPlugin.h.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace pelloro::plugins {

inline constexpr const char* screenInfoChannel = "pelloro/screen_info";

namespace screen_methods {
inline constexpr const char* getWindowScreen = "getWindowScreen";
} // namespace screen_methods

namespace screen_errors {
inline constexpr const char* noScreen = "no_screen";
} // namespace screen_errors

/// A rectangle in logical pixels.
struct LogicalRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const LogicalRect&, const LogicalRect&) = default;
};

struct ScreenInfo {
    LogicalRect frame;
    LogicalRect workArea;
    double scaleFactor = 1.0;

    nlohmann::json toJson() const
    {
        const auto rect = [](const LogicalRect& r) {
            return nlohmann::json{{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
        };
        return {{"frame", rect(frame)}, {"workArea", rect(workArea)}, {"scaleFactor", scaleFactor}};
    }

    /// Absent unless `json` has both rectangles with integer fields, sizes not
    /// negative, and a positive scale factor.
    static std::optional<ScreenInfo> fromJson(const nlohmann::json& json)
    {
        const auto rect = [&json](const char* key) -> std::optional<LogicalRect> {
            if (!json.is_object() || !json.contains(key) || !json[key].is_object()) {
                return std::nullopt;
            }
            const auto& value = json[key];
            LogicalRect result;
            for (auto [name, field] : {std::pair{"x", &result.x}, std::pair{"y", &result.y},
                                       std::pair{"width", &result.width}, std::pair{"height", &result.height}}) {
                if (!value.contains(name) || !value[name].is_number_integer()) {
                    return std::nullopt;
                }
                const auto number = value[name].get<std::int64_t>();
                if (number < INT32_MIN || number > INT32_MAX) {
                    return std::nullopt;
                }
                *field = static_cast<std::int32_t>(number);
            }
            if (result.width < 0 || result.height < 0) {
                return std::nullopt;
            }
            return result;
        };
        const auto frame = rect("frame");
        const auto workArea = rect("workArea");
        if (!frame || !workArea || !json.contains("scaleFactor") || !json["scaleFactor"].is_number()
            || !(json["scaleFactor"].get<double>() > 0.0)) {
            return std::nullopt;
        }
        return ScreenInfo{*frame, *workArea, json["scaleFactor"].get<double>()};
    }
};

} // namespace pelloro::plugins
