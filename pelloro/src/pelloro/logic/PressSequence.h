#pragma once

#include "pelloro/logic/PointerButtons.h"

#include <optional>

namespace pelloro {

/// Tells the start of a press sequence from a button added to one. A press
/// starts a sequence when no other button was held before it, that is when the
/// pointer goes from no pressed button to at least one; while one button is
/// held, pressing a second brings nothing new.
///
/// "Held before" means held by both accounts: the event's (the buttons it says
/// are down) and this sequence's (the presses and releases it was given). So a
/// release that went elsewhere (outside the window, to a menu) cannot block the
/// presses that follow.
///   PressSequence s;
///   s.press(PointerButton::left, PointerButton::left);            // left: a new sequence
///   s.press(PointerButton::right, left | right);                  // none: left is held
///   s.release(PointerButton::left);  s.release(PointerButtons{});
///   s.press(PointerButton::right, PointerButton::right);          // right: a new sequence
class PressSequence {
public:
    /// `button` went down; `held` are the buttons the event reports down (it
    /// may carry several at once, as a pen with its barrel button held does).
    /// Returns every button down now when this press starts a sequence, else
    /// none.
    std::optional<PointerButtons> press(PointerButtons button, PointerButtons held);

    /// A button came up; `held` are the buttons the event reports still down.
    void release(PointerButtons held) { _held = held; }

private:
    PointerButtons _held;
};

} // namespace pelloro
