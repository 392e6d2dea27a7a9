#include "harnox/ui/TonalPalette.h"

#include "harnox/ui/ColorMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace harnox {
namespace {

// Rounding to 8-bit channels moves a colour's (a, b) by up to about this much in
// Oklab, which turns its hue by more the greyer it is. Near black one step of a
// channel moves it by more than that (Oklab's cube root is steep there), so
// chroma and hue are checked from this tone up.
constexpr double roundingAb = 0.003;
constexpr int firstToneWithMeasurableChroma = 5;

double hueTolerance(double chroma)
{
    return std::max(1.0, std::asin(std::min(1.0, roundingAb / chroma)) * 180.0 / std::numbers::pi);
}

bool touchesGamutEdge(Argb colour)
{
    const auto atLimit = [](int channel) { return channel <= 1 || channel >= 254; };
    return atLimit(colour.red()) || atLimit(colour.green()) || atLimit(colour.blue());
}

// Every hue, every tone, a chroma that fits almost everywhere and one that fits
// nowhere: the tone is the colour's L*, the hue stays, and chroma is given up
// only as far as sRGB demands.
TEST(TonalPalette, ToneIsLstarHueIsKeptAndChromaIsCutOnlyAtTheGamutEdge)
{
    for (double hue = 0.0; hue < 360.0; hue += 15.0) {
        for (const double chroma : {0.03, 0.12, 0.5}) {
            const TonalPalette palette(hue, chroma);
            for (int tone = 1; tone <= 99; tone += (tone < 5 || tone > 94) ? 1 : 3) {
                SCOPED_TRACE("hue " + std::to_string(hue) + " chroma " + std::to_string(chroma) + " tone " +
                             std::to_string(tone));
                const Argb colour = palette.tone(tone);
                ASSERT_TRUE(colour.isOpaque());
                EXPECT_NEAR(color::lstarFromArgb(colour), tone, 0.5);

                if (tone < firstToneWithMeasurableChroma) {
                    continue;
                }
                const color::Polar polar = color::polarOf(color::oklabFromArgb(colour));
                EXPECT_LE(polar.chroma, chroma + roundingAb);
                if (polar.chroma >= 0.02) {
                    EXPECT_LE(color::hueDistance(polar.hue, hue), hueTolerance(polar.chroma));
                }
                if (polar.chroma < chroma - roundingAb) {
                    EXPECT_TRUE(touchesGamutEdge(colour)) << "chroma cut to " << polar.chroma << " inside sRGB";
                }
            }
        }
    }
}

TEST(TonalPalette, AGreyPaletteGivesNeutralGreys)
{
    const TonalPalette grey(123.0, 0.0);
    for (int tone = 0; tone <= 100; tone += 5) {
        SCOPED_TRACE(tone);
        const Argb colour = grey.tone(tone);
        EXPECT_EQ(colour.red(), colour.green());
        EXPECT_EQ(colour.green(), colour.blue());
        EXPECT_NEAR(color::lstarFromArgb(colour), tone, 0.5);
    }
    EXPECT_EQ(TonalPalette(10.0, -1.0).chroma(), 0.0);
    EXPECT_EQ(TonalPalette(10.0, std::nan("")).chroma(), 0.0);
}

TEST(TonalPalette, TonesOutsideTheRangeAreClampedToBlackAndWhite)
{
    const TonalPalette palette(265.0, 0.12);
    EXPECT_EQ(palette.tone(0), Argb(0xFF000000));
    EXPECT_EQ(palette.tone(-20), Argb(0xFF000000));
    EXPECT_EQ(palette.tone(std::nan("")), Argb(0xFF000000));
    EXPECT_EQ(palette.tone(100), Argb(0xFFFFFFFF));
    EXPECT_EQ(palette.tone(250), Argb(0xFFFFFFFF));
}

TEST(TonalPalette, APaletteFromAColourGivesThatColourBackAtItsOwnTone)
{
    for (const std::uint32_t value : {0xFF3D5AFEu, 0xFFB3261Eu, 0xFF2E7D32u, 0xFFF9A825u, 0xFF00BCD4u, 0xFF6D4C41u}) {
        const Argb colour(value);
        SCOPED_TRACE(std::to_string(value));
        const Argb again = TonalPalette::fromArgb(colour).tone(color::lstarFromArgb(colour));
        EXPECT_LE(std::abs(again.red() - colour.red()), 1);
        EXPECT_LE(std::abs(again.green() - colour.green()), 1);
        EXPECT_LE(std::abs(again.blue() - colour.blue()), 1);
    }
}

} // namespace
} // namespace harnox
