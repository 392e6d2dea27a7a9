#pragma once

#include "harnox/ui/ColorScheme.h"

class QWidget;

namespace harnox {

/// The colour scheme the interface shows right now, every step of an animated
/// change included: the one place widgets read the roles that Qt's palette does
/// not carry (tertiary, the surface containers, the outline variant, ...).
///
/// The scheme comes with the application's style, and every change of the look
/// comes with a new application palette, so a widget that paints with these
/// roles repaints on its own (Qt sends it `QEvent::PaletteChange`) and needs no
/// subscription; one that keeps a colour (an icon, a palette role of its own)
/// refreshes it on that event. Qt hands a new application palette to the
/// widgets through its event queue, so a test lets Qt deliver posted events
/// before it looks. Before the theme is applied, the light scheme.
const ColorScheme& currentColorScheme();

/// A role of the scheme, as `&ColorScheme::outline`.
using SchemeRole = Argb ColorScheme::*;

/// Gives `widget` the text colour `role` of the scheme in force (its own
/// WindowText and Text roles; every other role stays its parent's), now and
/// again on every change of the look. For widgets Qt draws, such as labels; a
/// second call changes the role.
void setSchemeTextColor(QWidget& widget, SchemeRole role);

} // namespace harnox
