#include "ui/ActiveColorScheme.h"
#include "ui/widgets/ColorSchemeLerp.h"
#include "ui/widgets/HarnoxTheme.h"
#include "ui/widgets/QtColors.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace harnox {
namespace {

TEST(HarnoxThemeTest, LightAndDarkDifferOnlyInTheScheme)
{
    HarnoxTheme light = HarnoxTheme::light();
    const HarnoxTheme dark = HarnoxTheme::dark();
    EXPECT_EQ(light.scheme.brightness, Brightness::light);
    EXPECT_EQ(dark.scheme.brightness, Brightness::dark);
    EXPECT_NE(light, dark);
    light.scheme = dark.scheme;
    EXPECT_EQ(light, dark);

    EXPECT_EQ(dark.screenBackground(), qColor(dark.scheme.surfaceContainerLowest));
    EXPECT_EQ(dark.headerBackground(), qColor(dark.scheme.surface));
    EXPECT_EQ(dark.cardFill(), qColor(dark.scheme.surfaceContainerLow));
    EXPECT_EQ(dark.cardBorder(), qColor(dark.scheme.outlineVariant.withAlpha(128)));
    EXPECT_EQ(dark.palette().color(QPalette::Window), dark.screenBackground());
}

TEST(HarnoxThemeTest, StyleSheetTakesEveryColourFromTheScheme)
{
    for (const HarnoxTheme& theme : {HarnoxTheme::light(), HarnoxTheme::dark()}) {
        const QString sheet = theme.styleSheet();
        // Colour names or literal colours would not follow the scheme.
        EXPECT_FALSE(sheet.contains(QRegularExpression("\\b(white|black|gray|grey)\\b")));
        EXPECT_TRUE(sheet.contains(qColor(theme.scheme.primary).name()));
        EXPECT_TRUE(sheet.contains("min-height: 48px"));
        EXPECT_TRUE(sheet.contains("border-radius: 10px"));
        EXPECT_TRUE(sheet.contains("border-radius: 12px"));
    }
}

TEST(ColorSchemeLerpTest, MixesEveryRole)
{
    const ColorScheme& light = harnoxColorScheme(Brightness::light);
    const ColorScheme& dark = harnoxColorScheme(Brightness::dark);
    EXPECT_EQ(lerpColorScheme(light, dark, 0), light);
    EXPECT_EQ(lerpColorScheme(light, dark, 1), dark);
    EXPECT_EQ(lerpColorScheme(light, dark, 2), dark);

    // Halfway, a role that differs between the two is neither of them.
    const ColorScheme half = lerpColorScheme(light, dark, 0.5);
    EXPECT_EQ(half.brightness, Brightness::dark);
    EXPECT_EQ(lerpArgb(Argb(0xFF000000), Argb(0xFFFFFFFF), 0.5), Argb(0xFF808080));
    const Argb ColorScheme::*roles[] = {
        &ColorScheme::primary, &ColorScheme::onPrimary, &ColorScheme::tertiary, &ColorScheme::surface,
        &ColorScheme::surfaceContainerLowest, &ColorScheme::outline, &ColorScheme::outlineVariant,
        &ColorScheme::onSurface, &ColorScheme::error, &ColorScheme::secondaryContainer,
    };
    for (const auto role : roles) {
        EXPECT_NE(half.*role, light.*role);
        EXPECT_NE(half.*role, dark.*role);
    }
}

} // namespace
} // namespace harnox
