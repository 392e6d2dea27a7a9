#include "harnox/app/widgets/HarnoxApp.h"

#include "FrameTestContainer.h"
#include "WidgetTestSupport.h"
#include "harnox/app/widgets/HarnoxShell.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/HarnoxStyle.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtColors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace harnox {
namespace {

class HarnoxAppTest : public ::testing::Test {
protected:
    HarnoxAppTest()
    {
        // Every scheme published, in order, to see the steps of a change; and
        // whether the application's style drew each of them.
        subscription = frame.container.listen(activeColorSchemeProvider, [this] {
            published.push_back(frame.container.read(activeColorSchemeProvider));
            const auto* style = qobject_cast<const HarnoxStyle*>(qApp->style());
            styleFollowed = styleFollowed && style != nullptr && style->theme().scheme == published.back();
            sheetless = sheetless && qApp->styleSheet().isEmpty();
        });
    }

    void start()
    {
        app = std::make_unique<HarnoxApp>(frame.container, [this](state::ProviderContainer& container, QWidget* parent) {
            ++homeBuilds;
            auto* label = new QLabel(QStringLiteral("home"));
            return new HarnoxShell(container, label, parent);
        });
        app->resize(700, 500);
        app->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }

    bool showsEventually(Brightness brightness)
    {
        const ColorScheme& target = harnoxColorScheme(brightness);
        return QTest::qWaitFor([&] { return frame.container.read(activeColorSchemeProvider) == target; }, 2000) &&
               QApplication::palette().color(QPalette::Window) == qColor(target.surfaceContainerLowest);
    }

    // Whether some published scheme lay strictly between the two looks.
    bool passedThroughAMix() const
    {
        const ColorScheme& light = harnoxColorScheme(Brightness::light);
        const ColorScheme& dark = harnoxColorScheme(Brightness::dark);
        for (const ColorScheme& scheme : published) {
            if (scheme.surface != light.surface && scheme.surface != dark.surface) {
                return true;
            }
        }
        return false;
    }

    testing::FrameTestContainer frame;
    state::Subscription subscription;
    std::vector<ColorScheme> published;
    bool styleFollowed = true; // the style drew each published scheme
    bool sheetless = true;     // no application style sheet at any publication
    int homeBuilds = 0;
    std::unique_ptr<HarnoxApp> app;
};

TEST_F(HarnoxAppTest, NamesTheWindowAndShowsTheHome)
{
    start();
    EXPECT_EQ(app->windowTitle(), "Pelloro");
    ASSERT_NE(app->home(), nullptr);
    EXPECT_TRUE(app->home()->isVisible());
    EXPECT_EQ(homeBuilds, 1);
}

TEST_F(HarnoxAppTest, StartsWithTheFocusOnANamedControlAndShowsARingOnlyForTheKeyboard)
{
    // As in the program: the root is made in a window of its own and handed to
    // the view's window only afterwards.
    QWidget view;
    auto* holder = new QWidget;
    auto* inner = new QVBoxLayout(holder);
    app = std::make_unique<HarnoxApp>(frame.container, [](state::ProviderContainer& container, QWidget* parent) {
        return new HarnoxShell(container, new QLabel(QStringLiteral("home")), parent);
    }, holder);
    inner->addWidget(app.get());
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
    const QRgb primary = qColor(frame.container.read(activeColorSchemeProvider).primary).rgb();
    EXPECT_NE(resting.pixelColor(ring).rgb(), primary);

    // Once the keyboard moves the focus, it shows as a ring in the primary colour
    // around an unfilled inside, not the pressed look.
    QTest::keyClick(app.get(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), theme);
    const QImage focused = theme->grab().toImage();
    const QPoint inside(5, theme->height() / 2); // between the ring and the icon
    EXPECT_EQ(focused.pixelColor(inside), resting.pixelColor(inside));
    EXPECT_EQ(focused.pixelColor(ring).rgb(), primary);
    app.release(); // owned by the holder
}

TEST_F(HarnoxAppTest, DarkModeAnimatesToTheDarkScheme)
{
    start();
    EXPECT_TRUE(showsEventually(Brightness::light));
    published.clear();

    frame.container.notifier(themeModeProvider).set(ThemeMode::dark);
    EXPECT_TRUE(showsEventually(Brightness::dark));
    EXPECT_TRUE(passedThroughAMix());
    // Each step changes the palette and the colours the style draws with, never
    // a style sheet.
    EXPECT_TRUE(styleFollowed);
    EXPECT_TRUE(sheetless);
    // Colours widgets set for themselves survive each step.
    auto* version = app->findChild<QLabel*>("appVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->palette().color(QPalette::WindowText), qColor(harnoxColorScheme(Brightness::dark).outline));
    EXPECT_GE(published.size(), 3u);
}

TEST_F(HarnoxAppTest, LanguageSwitchDuringAThemeChangeEndsInTheNewLookAndLanguage)
{
    start();
    EXPECT_TRUE(showsEventually(Brightness::light));
    frame.container.notifier(themeModeProvider).set(ThemeMode::dark);
    QTest::qWait(60); // well inside the 200 ms change
    frame.container.notifier(harnoxLocaleProvider).set(HarnoxLocale::de);
    EXPECT_TRUE(showsEventually(Brightness::dark));
    EXPECT_EQ(qobject_cast<const HarnoxStyle*>(qApp->style())->theme(), HarnoxTheme::dark());
    // The screen changed language in the middle of the change and ends in the dark colours.
    auto* version = app->findChild<QLabel*>("appVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->palette().color(QPalette::WindowText), qColor(harnoxColorScheme(Brightness::dark).outline));
    EXPECT_EQ(app->findChild<QToolButton*>("languageButton")->toolTip(), "Sprache der Oberfläche");
}

TEST_F(HarnoxAppTest, SystemModeFollowsTheSystemPreferenceLive)
{
    frame.system->set(Brightness::dark);
    start();
    // The first look is shown at once, without a change from light.
    EXPECT_EQ(frame.container.read(activeColorSchemeProvider), harnoxColorScheme(Brightness::dark));

    frame.system->set(Brightness::light);
    EXPECT_TRUE(showsEventually(Brightness::light));

    // An explicit mode no longer follows the system.
    frame.container.notifier(themeModeProvider).set(ThemeMode::light);
    frame.system->set(Brightness::dark);
    QTest::qWait(300);
    EXPECT_EQ(frame.container.read(activeColorSchemeProvider), harnoxColorScheme(Brightness::light));
    EXPECT_EQ(frame.settings->getString("themeMode"), "light");
}

TEST_F(HarnoxAppTest, LanguageChangeSetsQtLocaleAndTranslationsAndKeepsTheHome)
{
    start();
    EXPECT_EQ(QLocale().language(), QLocale::English);
    QPointer<QWidget> firstHome = app->home();

    struct Case {
        HarnoxLocale locale;
        QLocale::Language language;
        const char* close; // Qt's own "Close" button
    };
    // Chosen in the shell's own menu.
    auto* language = app->findChild<QToolButton*>("languageButton");
    ASSERT_NE(language, nullptr);
    testing::withOpenedMenu(language, [](QMenu& menu) { testing::clickEntry(menu, menu.actions().value(4)); });
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), "Schließen");
    EXPECT_EQ(language->toolTip(), "Sprache der Oberfläche");

    for (const Case& c : {Case{HarnoxLocale::ja, QLocale::Japanese, "閉じる"},
                          Case{HarnoxLocale::tr, QLocale::Turkish, "Kapat"},
                          Case{HarnoxLocale::en, QLocale::English, "Close"}}) {
        SCOPED_TRACE(c.close);
        frame.container.notifier(harnoxLocaleProvider).set(c.locale);
        EXPECT_EQ(QLocale().language(), c.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Close"), QString::fromUtf8(c.close));
    }
    // The same screen all along, never built again.
    EXPECT_EQ(homeBuilds, 1);
    EXPECT_EQ(app->home(), firstHome.data());
    EXPECT_TRUE(firstHome->isVisible());
    EXPECT_EQ(app->findChildren<HarnoxShell*>().size(), 1);
}

} // namespace
} // namespace harnox
