/*
 * Pins down the 0xAARRGGBB layout of a colour, partly at compile time, and how out-of-range
 * channels, alphas and opacities are clamped.
 */
#include "harnox/ui/Argb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace harnox {
namespace {

TEST(Argb, ChannelsAndAlphaHelpers)
{
    constexpr Argb brand(0xFF3D5AFE);
    static_assert(brand.alpha() == 255 && brand.red() == 61 && brand.green() == 90 && brand.blue() == 254);
    static_assert(Argb::fromRgb(61, 90, 254) == brand);
    // -5 is raised to 0 and 300 cut to 255.
    static_assert(Argb::fromRgb(-5, 300, 0) == Argb(0xFF00FF00));

    EXPECT_EQ(brand.withAlpha(0x80).value(), 0x803D5AFEu);
    EXPECT_EQ(brand.withAlpha(999).value(), 0xFF3D5AFEu);
    EXPECT_EQ(brand.withAlpha(-1).value(), 0x003D5AFEu);
    // Half of 255 is 127.5, which rounds up.
    EXPECT_EQ(brand.withOpacity(0.5).alpha(), 128);
    EXPECT_EQ(brand.withOpacity(2.0).alpha(), 255);
    EXPECT_EQ(brand.withOpacity(std::nan("")).alpha(), 0);
    EXPECT_FALSE(brand.withOpacity(0.5).isOpaque());
}

} // namespace
} // namespace harnox
