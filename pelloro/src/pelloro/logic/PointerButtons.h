#pragma once

#include "pelloro/logic/ClickButton.h"
#include "pelloro/logic/SwitchInput.h"

#include <cstdint>
#include <optional>

namespace pelloro {

/// One button of a pointer, by its bit in the toolkit's button set: 1 the primary
/// (left) button, 2 the secondary (right), 4 the middle, 8 back and 16 forward.
/// Further buttons have further bits, which no name here stands for.
enum class PointerButton : std::uint32_t { left = 1, right = 2, middle = 4, back = 8, forward = 16 };

/// A set of pointer buttons as the toolkit reports them: the buttons held at the
/// moment of an event, or the one button that went down or up.
class PointerButtons {
public:
    constexpr PointerButtons() = default;
    constexpr explicit PointerButtons(std::uint32_t bits) : _bits(bits) {}
    constexpr PointerButtons(PointerButton button) : _bits(static_cast<std::uint32_t>(button)) {}

    constexpr std::uint32_t bits() const { return _bits; }
    constexpr bool empty() const { return _bits == 0; }
    constexpr bool has(PointerButton button) const { return (_bits & static_cast<std::uint32_t>(button)) != 0; }

    friend constexpr PointerButtons operator|(PointerButtons a, PointerButtons b)
    {
        return PointerButtons(a._bits | b._bits);
    }
    friend constexpr PointerButtons operator&(PointerButtons a, PointerButtons b)
    {
        return PointerButtons(a._bits & b._bits);
    }
    /// The buttons of `a` that are not in `b`.
    friend constexpr PointerButtons operator-(PointerButtons a, PointerButtons b)
    {
        return PointerButtons(a._bits & ~b._bits);
    }
    friend constexpr bool operator==(PointerButtons, PointerButtons) = default;

private:
    std::uint32_t _bits = 0;
};

/// The button the click test counts for a pointer-down that carries `buttons`:
/// left if it is among them, else right, else middle; none when only other
/// buttons (back, forward, further ones) are down, or none at all.
///   countedButton(PointerButton::left | PointerButton::right) == ClickButton::left
///   countedButton(PointerButton::back) == std::nullopt
std::optional<ClickButton> countedButton(PointerButtons buttons);

/// The switch the diagnostics watch for the one button that went down or up:
/// none for a button they do not watch (a further button), and none for a set
/// of no button or of more than one.
std::optional<SwitchButton> switchButton(PointerButtons button);

} // namespace pelloro
