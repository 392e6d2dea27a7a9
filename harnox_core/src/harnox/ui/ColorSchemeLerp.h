#pragma once

#include "harnox/ui/ColorScheme.h"

namespace harnox {

/// The scheme a fraction `t` of the way from `from` to `to`: every role mixed
/// channel by channel (alpha too); `t` is clamped to 0..1. The brightness is
/// `from`'s for t < 0.5 and `to`'s from then on. Used for the animated change
/// between the light and the dark look.
ColorScheme lerpColorScheme(const ColorScheme& from, const ColorScheme& to, double t);

/// `from` mixed with `to` by `t` (0..1), channel by channel.
Argb lerpArgb(Argb from, Argb to, double t);

} // namespace harnox
