/*
 * Checks colour conversions and measures against known figures, round trips and edge inputs: Lab
 * and Oklab, L* against luminance, contrast ratios and hue angles. The functions are called
 * directly and the tests share no state. Tolerances are wide where the expected figures are
 * rounded, and tight where two functions should undo each other.
 */
#include "harnox/ui/ColorMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace harnox::color {
namespace {

// Published reference figures for sRGB primaries and white.
TEST(ColorMath, LabAndOklabMatchReferenceValues)
{
    struct Case {
        const char* name;
        Argb colour;
        Lab lab;
        Oklab oklab;
    };
    for (const Case& c : {
             Case{"white", Argb(0xFFFFFFFF), {100.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
             Case{"black", Argb(0xFF000000), {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
             Case{"red", Argb(0xFFFF0000), {53.24, 80.09, 67.20}, {0.6280, 0.2249, 0.1258}},
             Case{"green", Argb(0xFF00FF00), {87.73, -86.18, 83.18}, {0.8664, -0.2339, 0.1795}},
             Case{"blue", Argb(0xFF0000FF), {32.30, 79.19, -107.86}, {0.4520, -0.0325, -0.3115}},
         }) {
        SCOPED_TRACE(c.name);
        const Lab lab = labFromArgb(c.colour);
        // Lab lightness runs to 100 and Oklab lightness to 1, so the two need tolerances of
        // different size.
        EXPECT_NEAR(lab.l, c.lab.l, 0.05);
        EXPECT_NEAR(lab.a, c.lab.a, 0.05);
        EXPECT_NEAR(lab.b, c.lab.b, 0.05);
        const Oklab oklab = oklabFromArgb(c.colour);
        EXPECT_NEAR(oklab.l, c.oklab.l, 1e-3);
        EXPECT_NEAR(oklab.a, c.oklab.a, 1e-3);
        EXPECT_NEAR(oklab.b, c.oklab.b, 1e-3);
    }
}

TEST(ColorMath, EightBitColoursSurviveRoundTripsThroughLabAndOklab)
{
    // 255 is 17 * 15, so each channel takes 18 values including both ends, 5832 colours in all.
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const Argb colour = Argb::fromRgb(r, g, b);
                // Equality can be exact because rounding to eight bits absorbs the floating-point
                // error. ASSERT stops at the first mismatch instead of reporting thousands.
                ASSERT_EQ(argbFromLab(labFromArgb(colour)), colour) << std::hex << colour.value();
                ASSERT_EQ(argbFromLinearRgb(linearRgbFromOklab(oklabFromArgb(colour))), colour)
                    << std::hex << colour.value();
            }
        }
    }
}

TEST(ColorMath, LstarAndLuminanceAreInverseAcrossTheLinearSegment)
{
    // L* 8 is where the curve changes from its straight segment to the cube.
    for (const double lstar : {0.0, 0.5, 7.9, 8.0, 8.1, 40.0, 99.5, 100.0}) {
        SCOPED_TRACE(lstar);
        EXPECT_NEAR(lstarFromY(yFromLstar(lstar)), lstar, 1e-9);
    }
    // Luminance runs from 0 to 1 here: ((50 + 16) / 116) cubed is about 0.18419.
    EXPECT_NEAR(yFromLstar(50.0), 0.18419, 1e-5); // middle grey
    EXPECT_LT(yFromLstar(7.99), yFromLstar(8.01));
}

TEST(ColorMath, ContrastRatioFollowsWcag)
{
    const Argb white(0xFFFFFFFF);
    const Argb black(0xFF000000);
    // (1 + 0.05) / (0 + 0.05) is 21, the largest ratio possible.
    EXPECT_NEAR(contrastRatio(black, white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(white, white), 1.0, 1e-12);
    // #777777 on white is the well-known near miss of the 4.5:1 threshold.
    EXPECT_NEAR(contrastRatio(Argb(0xFF777777), white), 4.48, 0.005);
    EXPECT_DOUBLE_EQ(contrastRatio(Argb(0xFF3D5AFE), white), contrastRatio(white, Argb(0xFF3D5AFE)));
    EXPECT_NEAR(relativeLuminance(Argb(0xFF00FF00)), 0.7152, 1e-4);
}

TEST(ColorMath, HuesWrapAroundTheCircle)
{
    EXPECT_DOUBLE_EQ(normalizedHue(-30.0), 330.0);
    EXPECT_DOUBLE_EQ(normalizedHue(720.0), 0.0);
    // Adding 360 to so small a negative number rounds to exactly 360, which must still come out as
    // 0.
    EXPECT_DOUBLE_EQ(normalizedHue(-1e-20), 0.0);
    EXPECT_DOUBLE_EQ(normalizedHue(std::nan("")), 0.0);
    // The shorter way round counts: 20 across zero, not 340.
    EXPECT_DOUBLE_EQ(hueDistance(350.0, 10.0), 20.0);
    EXPECT_DOUBLE_EQ(hueDistance(10.0, 190.0), 180.0);
    // A grey has no direction, so its hue is fixed at 0.
    EXPECT_DOUBLE_EQ(polarOf(Oklab{0.5, 0.0, 0.0}).hue, 0.0);
    EXPECT_NEAR(polarOf(Lab{50.0, 0.0, -10.0}).hue, 270.0, 1e-9);
}

} // namespace
} // namespace harnox::color
