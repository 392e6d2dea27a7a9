/*
 * Checks the colour schemes generated from a seed colour in light and dark, for six seeds where
 * the rule must hold for any hue. A table ties each role to its colour in the scheme, its tonal
 * palette and its intended tone per look; the tone and palette tests walk that table, so a new
 * role needs a row there to be covered. Separate tests check that hues follow the seed and that
 * text stays readable on its backgrounds. Colours are measured back from the finished scheme
 * through the colour math functions rather than taken from the generator's own steps.
 */
#include "harnox/ui/ColorScheme.h"

#include "harnox/ui/ColorMath.h"
#include "harnox/ui/SchemePalettes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace harnox {
namespace {

// One row of the table below. The pointers to members let the same row pick a colour out of any
// scheme and a palette out of any set of palettes. Tones are L* values, from 0 for black to 100
// for white.
struct Role {
    const char* name;
    Argb ColorScheme::*colour;
    TonalPalette SchemePalettes::*palette;
    int lightTone;
    int darkTone;
};

// The tone each role is meant to have, per look.
const std::vector<Role> roles = {
    {"primary", &ColorScheme::primary, &SchemePalettes::primary, 40, 80},
    {"onPrimary", &ColorScheme::onPrimary, &SchemePalettes::primary, 100, 20},
    {"primaryContainer", &ColorScheme::primaryContainer, &SchemePalettes::primary, 90, 30},
    {"onPrimaryContainer", &ColorScheme::onPrimaryContainer, &SchemePalettes::primary, 10, 90},
    {"secondary", &ColorScheme::secondary, &SchemePalettes::secondary, 40, 80},
    {"onSecondary", &ColorScheme::onSecondary, &SchemePalettes::secondary, 100, 20},
    {"secondaryContainer", &ColorScheme::secondaryContainer, &SchemePalettes::secondary, 90, 30},
    {"onSecondaryContainer", &ColorScheme::onSecondaryContainer, &SchemePalettes::secondary, 10, 90},
    {"tertiary", &ColorScheme::tertiary, &SchemePalettes::tertiary, 40, 80},
    {"onTertiary", &ColorScheme::onTertiary, &SchemePalettes::tertiary, 100, 20},
    {"tertiaryContainer", &ColorScheme::tertiaryContainer, &SchemePalettes::tertiary, 90, 30},
    {"onTertiaryContainer", &ColorScheme::onTertiaryContainer, &SchemePalettes::tertiary, 10, 90},
    {"error", &ColorScheme::error, &SchemePalettes::error, 40, 80},
    {"onError", &ColorScheme::onError, &SchemePalettes::error, 100, 20},
    {"errorContainer", &ColorScheme::errorContainer, &SchemePalettes::error, 90, 30},
    {"onErrorContainer", &ColorScheme::onErrorContainer, &SchemePalettes::error, 10, 90},
    {"surface", &ColorScheme::surface, &SchemePalettes::neutral, 98, 6},
    {"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest, &SchemePalettes::neutral, 100, 4},
    {"surfaceContainerLow", &ColorScheme::surfaceContainerLow, &SchemePalettes::neutral, 96, 10},
    {"surfaceContainer", &ColorScheme::surfaceContainer, &SchemePalettes::neutral, 94, 12},
    {"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh, &SchemePalettes::neutral, 92, 17},
    {"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest, &SchemePalettes::neutral, 90, 22},
    {"onSurface", &ColorScheme::onSurface, &SchemePalettes::neutral, 10, 90},
    {"onSurfaceVariant", &ColorScheme::onSurfaceVariant, &SchemePalettes::neutralVariant, 30, 80},
    // Outline doubles as muted text; 45 rather than 50 keeps it at 4.5:1 on light containers.
    {"outline", &ColorScheme::outline, &SchemePalettes::neutralVariant, 45, 60},
    {"outlineVariant", &ColorScheme::outlineVariant, &SchemePalettes::neutralVariant, 80, 30},
};

// The brand seed, and seeds of other hues to show that nothing depends on it.
const std::vector<Argb> seeds = {harnoxSeedColor, Argb(0xFFB3261E), Argb(0xFF2E7D32), Argb(0xFFF9A825),
                                 Argb(0xFF00BCD4), Argb(0xFF808080)};

// Names the failing combination in test output. The seed appears as a decimal number, so
// 0xFF808080 reads as 4286611584.
std::string label(Argb seed, Brightness brightness)
{
    return "seed " + std::to_string(seed.value()) + (brightness == Brightness::dark ? " dark" : " light");
}

// Goes through Oklab, so hues and chromas in these tests are on the Oklab scale, where even pure
// sRGB red has a chroma of only about 0.26.
color::Polar polarOf(Argb colour)
{
    return color::polarOf(color::oklabFromArgb(colour));
}

TEST(ColorScheme, EveryRoleIsOpaqueAndHasItsTone)
{
    for (const Argb seed : seeds) {
        for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
            SCOPED_TRACE(label(seed, brightness));
            const ColorScheme scheme = colorSchemeFromSeed(seed, brightness);
            EXPECT_EQ(scheme.brightness, brightness);
            for (const Role& role : roles) {
                SCOPED_TRACE(role.name);
                // Member access binds tighter than the pointer-to-member operator, so this is
                // scheme.*(role.colour) without parentheses.
                const Argb colour = scheme.*role.colour;
                EXPECT_TRUE(colour.isOpaque());
                const int tone = brightness == Brightness::light ? role.lightTone : role.darkTone;
                // Rounding to eight-bit channels moves the measured lightness a little off the
                // requested tone. A light primary, meant to be 40, may measure from 39 to 41.
                EXPECT_NEAR(color::lstarFromArgb(colour), tone, 1.0);
            }
        }
    }
}

TEST(ColorScheme, ColouredRolesKeepTheSeedsHue)
{
    // In degrees. Eight-bit rounding shifts the hue too, and does so more in colours of low
    // chroma, where one channel step is a larger turn.
    constexpr double tolerance = 3.0;
    const double seedHue = polarOf(harnoxSeedColor).hue;
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        SCOPED_TRACE(label(harnoxSeedColor, brightness));
        const ColorScheme scheme = colorSchemeFromSeed(harnoxSeedColor, brightness);
        // The primary colour is clearly coloured, not a grey with a tint.
        EXPECT_GT(polarOf(scheme.primary).chroma, 0.08);
        for (const auto& [name, colour, hue] : {
                 // The tuples need identical types for the list to deduce, hence a double hue in
                 // each. Tertiary sits 60 degrees on from the seed: for a seed hue of 270 it
                 // should be near 330, and 327 to 333 would pass.
                 std::tuple{"primary", scheme.primary, seedHue},
                 std::tuple{"primaryContainer", scheme.primaryContainer, seedHue},
                 std::tuple{"onPrimaryContainer", scheme.onPrimaryContainer, seedHue},
                 std::tuple{"secondary", scheme.secondary, seedHue},
                 std::tuple{"secondaryContainer", scheme.secondaryContainer, seedHue},
                 std::tuple{"tertiary", scheme.tertiary, seedHue + 60.0},
                 std::tuple{"tertiaryContainer", scheme.tertiaryContainer, seedHue + 60.0},
             }) {
            SCOPED_TRACE(name);
            EXPECT_LE(color::hueDistance(polarOf(colour).hue, hue), tolerance);
        }
    }
    // Another seed moves the scheme with it.
    const Argb green(0xFF2E7D32);
    // Measured against the green seed's own hue, so a scheme with the brand hue built in would
    // fail here.
    EXPECT_LE(color::hueDistance(polarOf(colorSchemeFromSeed(green, Brightness::light).primary).hue,
                                 polarOf(green).hue),
              tolerance);
}

// The two looks differ only in tone: each role of either look is a tone of one
// and the same palette, and the palettes come from the seed alone.
TEST(ColorScheme, LightAndDarkTakeEachRoleFromTheSamePalette)
{
    for (const Argb seed : seeds) {
        // Built from the seed without naming a look, then used to judge both schemes.
        const SchemePalettes palettes = SchemePalettes::fromSeed(seed);
        const ColorScheme light = colorSchemeFromSeed(seed, Brightness::light);
        const ColorScheme dark = colorSchemeFromSeed(seed, Brightness::dark);
        for (const Role& role : roles) {
            SCOPED_TRACE(label(seed, Brightness::light) + " " + role.name);
            const TonalPalette& palette = palettes.*role.palette;
            for (const Argb colour : {light.*role.colour, dark.*role.colour}) {
                // Works backwards from the colour: its lightness is measured, rounded to a whole
                // tone and looked up in the palette, which must return the identical colour. A
                // measured 39.8, for example, becomes tone 40. A colour of the right lightness but
                // from a palette of another hue would pass the tone test and fail here.
                EXPECT_EQ(palette.tone(std::round(color::lstarFromArgb(colour))), colour);
            }
        }
    }
    // Only the seed's red, green and blue count: a fully transparent seed must give the same
    // scheme as the opaque one.
    EXPECT_EQ(colorSchemeFromSeed(harnoxSeedColor.withAlpha(0), Brightness::dark),
              colorSchemeFromSeed(harnoxSeedColor, Brightness::dark));
}

TEST(ColorScheme, TextRolesReachFourAndAHalfToOneOnTheirBackgrounds)
{
    // The name is an owned string because some names are put together at run time further down.
    struct Pair {
        std::string name;
        Argb ColorScheme::*foreground;
        Argb ColorScheme::*background;
    };
    // Not const, since the loop after it adds the pairs that follow a regular pattern.
    std::vector<Pair> pairs = {
        {"onPrimary on primary", &ColorScheme::onPrimary, &ColorScheme::primary},
        {"onPrimaryContainer on primaryContainer", &ColorScheme::onPrimaryContainer, &ColorScheme::primaryContainer},
        {"onSecondary on secondary", &ColorScheme::onSecondary, &ColorScheme::secondary},
        {"onSecondaryContainer on secondaryContainer", &ColorScheme::onSecondaryContainer,
         &ColorScheme::secondaryContainer},
        {"onTertiary on tertiary", &ColorScheme::onTertiary, &ColorScheme::tertiary},
        {"onTertiaryContainer on tertiaryContainer", &ColorScheme::onTertiaryContainer, &ColorScheme::tertiaryContainer},
        {"onError on error", &ColorScheme::onError, &ColorScheme::error},
        {"onErrorContainer on errorContainer", &ColorScheme::onErrorContainer, &ColorScheme::errorContainer},
        {"primary on surface", &ColorScheme::primary, &ColorScheme::surface},
        // Muted text: the version line on the header bar, the footer, captions on cards.
        {"outline on surface", &ColorScheme::outline, &ColorScheme::surface},
        {"outline on surfaceContainerLowest", &ColorScheme::outline, &ColorScheme::surfaceContainerLowest},
        {"outline on surfaceContainerLow", &ColorScheme::outline, &ColorScheme::surfaceContainerLow},
    };
    // Adds two text roles on each of six surfaces, 12 pairs on top of the 12 written out above.
    for (const auto& [name, surface] : {
             // All six entries deduce to the same pair type, a C string and a pointer to an Argb
             // member, which the braced list requires.
             std::pair{"surface", &ColorScheme::surface},
             std::pair{"surfaceContainerLowest", &ColorScheme::surfaceContainerLowest},
             std::pair{"surfaceContainerLow", &ColorScheme::surfaceContainerLow},
             std::pair{"surfaceContainer", &ColorScheme::surfaceContainer},
             std::pair{"surfaceContainerHigh", &ColorScheme::surfaceContainerHigh},
             std::pair{"surfaceContainerHighest", &ColorScheme::surfaceContainerHighest},
         }) {
        pairs.push_back({std::string("onSurface on ") + name, &ColorScheme::onSurface, surface});
        pairs.push_back({std::string("onSurfaceVariant on ") + name, &ColorScheme::onSurfaceVariant, surface});
    }

    // 24 pairs, six seeds and two looks make 288 checks, so the trace has to carry both the
    // combination and the pair.
    for (const Argb seed : seeds) {
        for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
            const ColorScheme scheme = colorSchemeFromSeed(seed, brightness);
            for (const Pair& pair : pairs) {
                SCOPED_TRACE(label(seed, brightness) + " " + pair.name);
                // The ratio depends on luminance and therefore on the tones, hardly on the hue.
                // Light onPrimary on primary, tones 100 and 40, gives about 6.5. Light outline on
                // surfaceContainerLow, tones 45 and 96, gives about 4.9 and leaves little room:
                // moving either tone towards the other soon breaks the limit.
                EXPECT_GE(color::contrastRatio(scheme.*pair.foreground, scheme.*pair.background), 4.5);
            }
        }
    }
}

} // namespace
} // namespace harnox
