/*
 * Gives logged event sources and actions their fixed words for the export files. Neither switch
 * has a default, which lets a compiler warn about an enumerator without a name.
 */
#include "pelloro/logic/SwitchInput.h"

namespace pelloro {

std::string_view exportName(InputSource source)
{
    switch (source) {
    case InputSource::left:
        return "left";
    case InputSource::right:
        return "right";
    case InputSource::middle:
        return "middle";
    case InputSource::back:
        return "back";
    case InputSource::forward:
        return "forward";
    case InputSource::wheel:
        return "wheel";
    }
    // Reached only by a value that is none of the enumerators, such as one cast from a number.
    return "unknown";
}

std::string_view exportName(InputAction action)
{
    switch (action) {
    case InputAction::down:
        return "down";
    case InputAction::up:
        return "up";
    case InputAction::notchUp:
        return "notch-up";
    case InputAction::notchDown:
        return "notch-down";
    case InputAction::notchLeft:
        return "notch-left";
    case InputAction::notchRight:
        return "notch-right";
    }
    return "unknown";
}

} // namespace pelloro
