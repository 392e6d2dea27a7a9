/*
 * Mixes two colour schemes by walking a table of member pointers, so that one loop covers the
 * roles without naming each. lerpColorScheme hands every pair of colours to lerpArgb, which mixes
 * the four channels through mixChannel. Nothing is kept between calls.
 */
#include "harnox/ui/ColorSchemeLerp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace harnox {
namespace {

constexpr std::array<Argb ColorScheme::*, 26> roles = {
    &ColorScheme::primary,
    &ColorScheme::onPrimary,
    &ColorScheme::primaryContainer,
    &ColorScheme::onPrimaryContainer,
    &ColorScheme::secondary,
    &ColorScheme::onSecondary,
    &ColorScheme::secondaryContainer,
    &ColorScheme::onSecondaryContainer,
    &ColorScheme::tertiary,
    &ColorScheme::onTertiary,
    &ColorScheme::tertiaryContainer,
    &ColorScheme::onTertiaryContainer,
    &ColorScheme::error,
    &ColorScheme::onError,
    &ColorScheme::errorContainer,
    &ColorScheme::onErrorContainer,
    &ColorScheme::surface,
    &ColorScheme::surfaceContainerLowest,
    &ColorScheme::surfaceContainerLow,
    &ColorScheme::surfaceContainer,
    &ColorScheme::surfaceContainerHigh,
    &ColorScheme::surfaceContainerHighest,
    &ColorScheme::onSurface,
    &ColorScheme::onSurfaceVariant,
    &ColorScheme::outline,
    &ColorScheme::outlineVariant,
};

// A role added to the scheme must be added above too, or it would jump at the
// end of the change instead of fading.
static_assert(sizeof(ColorScheme) == sizeof(Brightness) + roles.size() * sizeof(Argb));

// Rounds to the nearest code: 10 to 21 at t = 0.5 is 15.5 and gives 16. With t in 0..1 the result
// stays between the two ends, so it needs no clamp.
int mixChannel(int from, int to, double t)
{
    return static_cast<int>(std::lround(from + (to - from) * t));
}

} // namespace

Argb lerpArgb(Argb from, Argb to, double t)
{
    // NaN is tested first because std::clamp would hand it on to std::lround, which has no defined
    // result for it.
    t = std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
    const int alpha = mixChannel(from.alpha(), to.alpha(), t);
    return Argb::fromRgb(mixChannel(from.red(), to.red(), t), mixChannel(from.green(), to.green(), t),
                         mixChannel(from.blue(), to.blue(), t))
        .withAlpha(alpha);
}

ColorScheme lerpColorScheme(const ColorScheme& from, const ColorScheme& to, double t)
{
    // Needed here besides the clamp in lerpArgb: NaN < 0.5 is false, so a NaN t would pair the
    // brightness of `to` with the colours of `from`.
    t = std::isnan(t) ? 0.0 : std::clamp(t, 0.0, 1.0);
    // The copy supplies the brightness, which the table leaves out; its colours are all
    // overwritten below.
    ColorScheme result = t < 0.5 ? from : to;
    for (Argb ColorScheme::*role : roles) {
        result.*role = lerpArgb(from.*role, to.*role, t);
    }
    return result;
}

} // namespace harnox
