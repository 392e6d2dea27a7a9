#pragma once

#include <cstdint>
#include <string_view>

namespace pelloro {

/// The counted mouse buttons.
enum class ClickButton { left, right, middle };

/// "ClickButton.left", "ClickButton.right" or "ClickButton.middle".
constexpr std::string_view toString(ClickButton button)
{
    switch (button) {
    case ClickButton::left:
        return "ClickButton.left";
    case ClickButton::right:
        return "ClickButton.right";
    case ClickButton::middle:
        return "ClickButton.middle";
    }
    return "ClickButton.unknown";
}

/// One recorded press: the button and the wall-clock time in milliseconds since
/// the Unix epoch.
struct ClickEvent {
    ClickButton button;
    std::int64_t timeMs;
};

} // namespace pelloro
