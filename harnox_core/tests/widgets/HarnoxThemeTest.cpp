#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ColorSchemeLerp.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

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

// Push buttons of each kind, drawn by the theme's style with no style sheet: as
// tall and as wide with the keyboard focus as without, the focus a 2 px ring
// in place of the 1 px border; a theme applied later is drawn without
// restyling the buttons.
TEST(HarnoxStyleTest, PushButtonsKeepTheirSizeAndShowTheFocusAsARing)
{
    HarnoxTheme::light().apply(*qApp);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
    const ColorScheme& light = harnoxColorScheme(Brightness::light);
    const QRgb screen = qColor(light.surfaceContainerLowest).rgb();
    struct Case {
        QString kind;
        QRgb border;   // the resting 1 px border
        QRgb ring;     // the focus ring
        QRgb inside;   // just inside the ring
        int padding;   // on each side of the text
    };
    const Case cases[] = {
        {QString(), qColor(light.outline).rgb(), qColor(light.primary).rgb(), screen, 20},
        {QStringLiteral("filled"), qColor(light.primary).rgb(), qColor(light.onPrimaryContainer).rgb(),
         qColor(light.primary).rgb(), 20},
        {QStringLiteral("text"), screen, qColor(light.primary).rgb(), screen, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.toStdString());
        QWidget window;
        auto* other = new QPushButton(QStringLiteral("Other"), &window);
        auto* button = new QPushButton(QStringLiteral("Reset the counts"), &window);
        if (!c.kind.isEmpty()) {
            setHarnoxStyleProperty(*button, "harnoxButton", c.kind);
        }
        other->move(0, 150);
        button->move(100, 40);
        window.resize(400, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseMove(other); // no hover layer on the button
        other->setFocus(Qt::TabFocusReason);
        button->resize(button->sizeHint());
        // The button as it shows on its window's background.
        const auto shown = [&] { return window.grab(button->geometry()).toImage(); };

        const int textWidth = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        EXPECT_EQ(button->sizeHint(), QSize(textWidth + 2 * (c.padding + 1), 36));
        const int middle = button->height() / 2;
        const QImage resting = shown();
        EXPECT_EQ(resting.pixelColor(0, middle).rgb(), c.border);
        EXPECT_EQ(resting.pixelColor(1, middle).rgb(), c.inside);

        // Reached with the Tab key: a ring.
        QTest::keyClick(other, Qt::Key_Tab);
        ASSERT_TRUE(button->hasFocus());
        EXPECT_EQ(button->sizeHint(), QSize(textWidth + 2 * (c.padding + 1), 36));
        const QImage focused = shown();
        EXPECT_EQ(focused.pixelColor(0, middle).rgb(), c.ring);
        EXPECT_EQ(focused.pixelColor(1, middle).rgb(), c.ring);
        EXPECT_EQ(focused.pixelColor(2, middle).rgb(), c.inside);

        // The dark look reaches the button drawn next, without restyling it.
        HarnoxTheme::dark().apply(*qApp);
        const QRgb darkRing = c.kind == QLatin1String("filled")
                                  ? qColor(harnoxColorScheme(Brightness::dark).onPrimaryContainer).rgb()
                                  : qColor(harnoxColorScheme(Brightness::dark).primary).rgb();
        EXPECT_EQ(shown().pixelColor(1, middle).rgb(), darkRing);
        HarnoxTheme::light().apply(*qApp);
    }
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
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
