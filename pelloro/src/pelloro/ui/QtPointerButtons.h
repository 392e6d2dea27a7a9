#pragma once

#include "pelloro/logic/PointerButtons.h"

#include <Qt>

namespace pelloro {

// Qt's button flags are the toolkit's bits that PointerButtons carries.
static_assert(Qt::LeftButton == static_cast<int>(PointerButton::left));
static_assert(Qt::RightButton == static_cast<int>(PointerButton::right));
static_assert(Qt::MiddleButton == static_cast<int>(PointerButton::middle));
static_assert(Qt::BackButton == static_cast<int>(PointerButton::back));
static_assert(Qt::ForwardButton == static_cast<int>(PointerButton::forward));

/// The buttons of a Qt mouse event (its held buttons, or the one that went down
/// or up) as the click test's logic takes them.
inline PointerButtons pointerButtons(Qt::MouseButtons buttons)
{
    return PointerButtons(static_cast<std::uint32_t>(buttons.toInt()));
}

} // namespace pelloro
