/*
 * Decides whether a press starts a sequence by intersecting the remembered buttons with the
 * event's, leaving out the new one.
 */
#include "pelloro/logic/PressSequence.h"

namespace pelloro {

std::optional<PointerButtons> PressSequence::press(PointerButtons button, PointerButtons held)
{
    const PointerButtons now = held | button;
    const PointerButtons heldBefore = (_held & held) - button;
    _held = now;
    if (!heldBefore.empty()) {
        return std::nullopt;
    }
    return now;
}

} // namespace pelloro
