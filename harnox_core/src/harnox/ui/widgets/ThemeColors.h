#pragma once

#include "harnox/ui/ColorScheme.h"

namespace harnox {

/// The colour scheme the interface shows right now, every step of an animated
/// change included: the one place widgets read the roles that Qt's palette does
/// not carry (tertiary, the surface containers, the outline variant, ...).
///
/// The scheme comes with the application's style, and every change of it
/// comes with a new application palette, so a widget that paints with these
/// roles repaints on its own (Qt sends it `QEvent::PaletteChange`) and needs no
/// subscription; one that caches a colour refreshes it on that event.
/// Before the theme is applied, the light scheme.
const ColorScheme& currentColorScheme();

} // namespace harnox
