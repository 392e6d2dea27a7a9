#include "harnox/ui/SchemePalettes.h"

#include "harnox/ui/ColorMath.h"

namespace harnox {
namespace {

// Oklab chroma of each palette: primary clearly coloured, secondary a muted
// companion, tertiary a moderate accent, and the two neutrals (surfaces, text,
// outlines) only tinted by the seed's hue.
constexpr double primaryChroma = 0.12;
constexpr double secondaryChroma = 0.04;
constexpr double tertiaryChroma = 0.08;
constexpr double tertiaryHueTurn = 60.0;
constexpr double neutralChroma = 0.01;
constexpr double neutralVariantChroma = 0.02;

// Errors are red whatever the seed.
constexpr double errorHue = 27.0;
constexpr double errorChroma = 0.2;

} // namespace

SchemePalettes SchemePalettes::fromSeed(Argb seed)
{
    const double hue = color::polarOf(color::oklabFromArgb(seed)).hue;
    return SchemePalettes{
        TonalPalette(hue, primaryChroma),
        TonalPalette(hue, secondaryChroma),
        TonalPalette(hue + tertiaryHueTurn, tertiaryChroma),
        TonalPalette(hue, neutralChroma),
        TonalPalette(hue, neutralVariantChroma),
        TonalPalette(errorHue, errorChroma),
    };
}

} // namespace harnox
