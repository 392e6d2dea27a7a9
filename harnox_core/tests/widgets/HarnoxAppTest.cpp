#include "harnox/app/widgets/HarnoxApp.h"

#include "FrameTestApp.h"
#include "WidgetTestSupport.h"
#include "harnox/app/widgets/HarnoxShell.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ColorSchemeLerp.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/HarnoxStyle.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace harnox {
namespace {

using namespace std::chrono_literals;

const ColorScheme& light = harnoxColorScheme(Brightness::light);
const ColorScheme& dark = harnoxColorScheme(Brightness::dark);

class HarnoxAppTest : public ::testing::Test {
protected:
    // The look on screen: the scheme the style draws, the application's palette
    // and a label's own text colour all show `scheme`, with no style sheet.
    void expectShown(const ColorScheme& scheme) const
    {
        EXPECT_EQ(currentColorScheme(), scheme);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), qColor(scheme.surfaceContainerLowest));
        EXPECT_EQ(test.find<QLabel>("appVersion")->palette().color(QPalette::WindowText), qColor(scheme.outline));
        EXPECT_TRUE(qApp->styleSheet().isEmpty());
    }

    // Whether every role of `scheme` lies between those of `a` and `b`, and the
    // scheme is neither.
    static bool isBetween(const ColorScheme& scheme, const ColorScheme& a, const ColorScheme& b)
    {
        const auto within = [](Argb value, Argb x, Argb y) {
            const auto channel = [](Argb c, int shift) { return (c.value() >> shift) & 0xFFu; };
            for (const int shift : {0, 8, 16}) {
                const unsigned v = channel(value, shift);
                if (v < std::min(channel(x, shift), channel(y, shift)) ||
                    v > std::max(channel(x, shift), channel(y, shift))) {
                    return false;
                }
            }
            return true;
        };
        return !(scheme == a) && !(scheme == b) && within(scheme.surface, a.surface, b.surface) &&
               within(scheme.primary, a.primary, b.primary) && within(scheme.outline, a.outline, b.outline);
    }

    void setMode(ThemeMode mode) { test.frame.container.notifier(themeModeProvider).set(mode); }

    testing::FrameTestApp test;
};

TEST_F(HarnoxAppTest, NamesTheWindowAndShowsTheHome)
{
    int builds = 0;
    const HomeBuilder home = [&](state::ProviderContainer& container, QWidget* parent) {
        ++builds;
        return new HarnoxShell(container, new QLabel(QStringLiteral("home")), parent);
    };
    test.app = std::make_unique<HarnoxApp>(test.frame.container, home);
    test.app->show();
    EXPECT_EQ(test.app->windowTitle(), "Pelloro");
    ASSERT_NE(test.app->home(), nullptr);
    EXPECT_TRUE(test.app->home()->isVisible());
    EXPECT_EQ(builds, 1);
}

TEST_F(HarnoxAppTest, StartsWithTheFocusOnANamedControlAndShowsARingOnlyForTheKeyboard)
{
    // As in the program: the root is made in a window of its own and handed to
    // the view's window only afterwards.
    QWidget view;
    auto* holder = new QWidget;
    auto* inner = new QVBoxLayout(holder);
    auto* app = new HarnoxApp(test.frame.container, [](state::ProviderContainer& container, QWidget* parent) {
        return new HarnoxShell(container, new QLabel(QStringLiteral("home")), parent);
    }, holder);
    inner->addWidget(app);
    auto* outer = new QVBoxLayout(&view);
    outer->addWidget(holder);
    view.resize(700, 500);
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    // A home without a control of its own to start with: the first the Tab key
    // reaches, the theme button, named for screen readers, without a ring.
    auto* theme = app->findChild<QToolButton*>("themeButton");
    ASSERT_NE(theme, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), theme);
    EXPECT_FALSE(theme->accessibleName().isEmpty());
    const QImage resting = theme->grab().toImage();
    const QPoint ring(1, theme->height() / 2);
    const QRgb primary = qColor(currentColorScheme().primary).rgb();
    EXPECT_NE(resting.pixelColor(ring).rgb(), primary);

    // Once the keyboard moves the focus, it shows as a ring in the primary colour
    // around an unfilled inside, not the pressed look.
    QTest::keyClick(app, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), theme);
    const QImage focused = theme->grab().toImage();
    const QPoint inside(5, theme->height() / 2); // between the ring and the icon
    EXPECT_EQ(focused.pixelColor(inside), resting.pixelColor(inside));
    EXPECT_EQ(focused.pixelColor(ring).rgb(), primary);
}

TEST_F(HarnoxAppTest, ThemeChangeAnimatesOver200MillisecondsThroughMixedLooks)
{
    test.start();
    test.settle();
    expectShown(light);

    setMode(ThemeMode::dark);
    test.step(0ms);
    expectShown(light); // nothing jumps
    test.step(96ms);
    const ColorScheme middle = currentColorScheme();
    EXPECT_TRUE(isBetween(middle, light, dark));
    expectShown(middle);
    // The frames come from the tick source; a late frame shows the mix of its own
    // time, and the last one settles exactly on the target.
    test.step(150ms);
    expectShown(dark);
    EXPECT_EQ(test.frame.ticks->waiting(), 0u);
    EXPECT_EQ(qobject_cast<const HarnoxStyle*>(qApp->style())->theme(), HarnoxTheme::dark());
}

TEST_F(HarnoxAppTest, AChangeDuringAChangeStartsFromTheColoursShownAndEndsInTheLastChoice)
{
    test.start();
    setMode(ThemeMode::dark);
    test.step(96ms);
    const ColorScheme middle = currentColorScheme();

    // Back to light half-way: no jump, then on from the mixed look to light.
    setMode(ThemeMode::system);
    test.step(0ms);
    expectShown(middle);
    test.step(96ms);
    EXPECT_TRUE(isBetween(currentColorScheme(), middle, light));
    test.step(112ms); // the first frame 200 ms after the second change
    expectShown(light);

    // Several presses within a few milliseconds end in the last mode, once.
    setMode(ThemeMode::dark);
    test.step(5ms);
    setMode(ThemeMode::light);
    test.step(5ms);
    setMode(ThemeMode::dark);
    test.step(250ms);
    expectShown(dark);
    EXPECT_EQ(test.frame.ticks->waiting(), 0u);
    EXPECT_EQ(test.frame.settings->getString("themeMode"), "dark");
}

TEST_F(HarnoxAppTest, LanguageSwitchDuringAThemeChangeEndsInTheNewLookAndLanguage)
{
    test.start();
    setMode(ThemeMode::dark);
    test.step(60ms); // well inside the 200 ms change
    test.frame.container.notifier(harnoxLocaleProvider).set(HarnoxLocale::de);
    EXPECT_EQ(test.find<QToolButton>("languageButton")->toolTip(), "Sprache der Oberfläche");
    test.step(150ms);
    expectShown(dark);
    EXPECT_EQ(test.find<QToolButton>("themeButton")->toolTip(), "Systemdesign");
}

TEST_F(HarnoxAppTest, SystemModeFollowsTheSystemPreferenceLive)
{
    test.frame.system->set(Brightness::dark);
    test.start();
    test.settle();
    // The first look is shown at once, without a change from light.
    expectShown(dark);
    EXPECT_EQ(test.frame.ticks->waiting(), 0u);

    test.frame.system->set(Brightness::light);
    test.step(250ms);
    expectShown(light);

    // An explicit mode no longer follows the system.
    setMode(ThemeMode::light);
    test.frame.system->set(Brightness::dark);
    test.step(300ms);
    expectShown(light);
    EXPECT_EQ(test.frame.settings->getString("themeMode"), "light");
}

TEST_F(HarnoxAppTest, LanguageChangeSetsQtLocaleAndTranslationsAndKeepsTheHome)
{
    test.start();
    EXPECT_EQ(QLocale().language(), QLocale::English);
    QPointer<QWidget> firstHome = test.app->home();

    struct Case {
        HarnoxLocale locale;
        QLocale::Language language;
        const char* close; // Qt's own "Close" button
    };
    // Chosen in the shell's own menu.
    auto* language = test.find<QToolButton>("languageButton");
    testing::withOpenedMenu(language, [](QMenu& menu) { testing::clickEntry(menu, menu.actions().value(4)); });
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), "Schließen");
    EXPECT_EQ(language->toolTip(), "Sprache der Oberfläche");

    for (const Case& c : {Case{HarnoxLocale::ja, QLocale::Japanese, "閉じる"},
                          Case{HarnoxLocale::tr, QLocale::Turkish, "Kapat"},
                          Case{HarnoxLocale::en, QLocale::English, "Close"}}) {
        SCOPED_TRACE(c.close);
        test.frame.container.notifier(harnoxLocaleProvider).set(c.locale);
        EXPECT_EQ(QLocale().language(), c.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), QString::fromUtf8(c.close));
    }
    // The same screen all along, never built again.
    EXPECT_EQ(test.app->home(), firstHome.data());
    EXPECT_TRUE(firstHome->isVisible());
    EXPECT_EQ(test.app->findChildren<HarnoxShell*>().size(), 1);
}

} // namespace
} // namespace harnox
