/*
 * Reduces a set of pointer buttons to the one button a consumer works with: the first one held in
 * a fixed priority, or the exact single button.
 */
#include "pelloro/logic/PointerButtons.h"

namespace pelloro {

std::optional<ClickButton> countedButton(PointerButtons buttons)
{
    if (buttons.has(PointerButton::left)) {
        return ClickButton::left;
    }
    if (buttons.has(PointerButton::right)) {
        return ClickButton::right;
    }
    if (buttons.has(PointerButton::middle)) {
        return ClickButton::middle;
    }
    return std::nullopt;
}

std::optional<SwitchButton> switchButton(PointerButtons button)
{
    // The whole bit set is compared, so left and right together give 3, which matches no case and
    // ends in none.
    switch (static_cast<PointerButton>(button.bits())) {
    case PointerButton::left:
        return SwitchButton::left;
    case PointerButton::right:
        return SwitchButton::right;
    case PointerButton::middle:
        return SwitchButton::middle;
    case PointerButton::back:
        return SwitchButton::back;
    case PointerButton::forward:
        return SwitchButton::forward;
    }
    return std::nullopt;
}

} // namespace pelloro
