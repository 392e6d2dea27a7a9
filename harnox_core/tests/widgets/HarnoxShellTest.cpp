/*
 * Runs the app's frame window inside a test app and checks what a user would see and reach there:
 * header buttons, their menus, the footer and the about dialog. Widgets are found by object name.
 * State changes either through mouse clicks or by setting a provider in the test container, and
 * the checks then read tooltips, texts, pixels, geometry and stored settings. Checks on a menu run
 * in a callback while the popup is open, and that callback has finished when withOpenedMenu
 * returns.
 */
#include "harnox/app/widgets/HarnoxShell.h"

#include "FrameTestApp.h"
#include "WidgetTestSupport.h"
#include "harnox/app/widgets/HarnoxAboutDialog.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/HarnoxIcons.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace harnox {
namespace {

using namespace std::chrono_literals;
using testing::clickEntry;
using testing::withOpenedMenu;

class HarnoxShellTest : public ::testing::Test {
protected:
    // The app is started here, so each test body finds it running and `shell` already set.
    HarnoxShellTest()
    {
        test.start();
        shell = &test.shell();
    }

    // Callers use the result without a null check, so `name` has to be the object name of an
    // existing widget of type W.
    template <class W = QWidget>
    W* part(const char* name) const
    {
        return test.find<W>(name);
    }

    QToolButton* button(const char* name) const { return part<QToolButton>(name); }

    // Rendered at a fixed size and a pixel ratio of 1.0, so that two icons can be compared pixel
    // by pixel whatever the screen's scale; QIcon itself has no equality operator.
    static QImage iconImage(const QIcon& icon) { return icon.pixmap(QSize(24, 24), 1.0).toImage(); }

    // The colour is read at the time of the call, so an expectation made after a theme change uses
    // the scheme that is current by then.
    static QImage expectedIcon(HarnoxIconKind kind)
    {
        return iconImage(harnoxIcon(kind, qColor(currentColorScheme().onSurfaceVariant)));
    }

    // An empty optional means nothing was stored under `key`, which the theme test tells apart
    // from a stored "system".
    std::optional<std::string> stored(const char* key) const { return test.frame.settings->getString(key); }

    testing::FrameTestApp test;
    // Refers to a member of `test`, so it has to stay declared after it: members are initialised
    // in the order of declaration.
    testing::FrameTestContainer& frame = test.frame;
    HarnoxShell* shell = nullptr;
};

// Row 0 is checked before any click and each later row after one more, so the rows show the state
// after 0, 1, 2 and 3 presses. Icon and tooltip name the mode the next press selects, while the
// stored value names the one in force. The third press returns to the look of row 0, but now with
// "system" stored instead of nothing.
TEST_F(HarnoxShellTest, ThemeButtonCyclesThroughTheModesNamingTheNextOne)
{
    struct Step {
        HarnoxIconKind icon;
        const char* tooltip;
        // Null when no mode has been stored yet.
        const char* storedMode;
    };
    // Nothing stored: the app follows the system, and the button offers light.
    const Step steps[] = {
        {HarnoxIconKind::sun, "Switch to light", nullptr},
        {HarnoxIconKind::moon, "Switch to dark", "light"},
        {HarnoxIconKind::autoBrightness, "Switch to system", "dark"},
        {HarnoxIconKind::sun, "Switch to light", "system"},
    };
    // Fetched once: the same button object has to survive every mode change.
    QToolButton* theme = button("themeButton");
    for (std::size_t press = 0; press < std::size(steps); ++press) {
        SCOPED_TRACE(press);
        if (press > 0) {
            QTest::mouseClick(theme, Qt::LeftButton);
        }
        EXPECT_EQ(theme->toolTip(), QString::fromUtf8(steps[press].tooltip));
        EXPECT_EQ(theme->accessibleName(), theme->toolTip());
        EXPECT_EQ(iconImage(theme->icon()), expectedIcon(steps[press].icon));
        EXPECT_EQ(stored("themeMode"), steps[press].storedMode ? std::optional<std::string>(steps[press].storedMode)
                                                              : std::nullopt);
    }
}

TEST_F(HarnoxShellTest, LanguageMenuListsEveryLanguageByItsOwnNameAndStoresTheChoice)
{
    // In menu order, which the numbers below rely on: 0 is English, 14 Japanese and 15 Korean.
    const QStringList ownNames = {"English",    "Русский", "Bahasa Indonesia", "Čeština", "Deutsch", "Español",
                                  "Français",   "Italiano", "Nederlands",      "Polski",  "Português", "Svenska",
                                  "Türkçe",     "中文",     "日本語",          "한국어"};
    QToolButton* language = button("languageButton");
    EXPECT_EQ(language->toolTip(), "Interface language");

    // Choosing the current language still stores it.
    withOpenedMenu(language, [&](QMenu& menu) {
        const QList<QAction*> entries = menu.actions();
        // Guards the indexing of `ownNames` below. A failed ASSERT leaves only this callback, and
        // the test body goes on after it.
        ASSERT_EQ(entries.size(), 16);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            SCOPED_TRACE(ownNames[i].toStdString());
            EXPECT_EQ(entries[i]->text(), ownNames[i]);
            EXPECT_EQ(entries[i]->isChecked(), i == 0);
            EXPECT_EQ(menu.actionGeometry(entries[i]).height(), 48);
        }
        clickEntry(menu, entries[0]);
    });
    EXPECT_EQ(stored("locale"), "en");
    // The choice has to reach both the settings and the running app's provider.
    EXPECT_EQ(frame.container.read(harnoxLocaleProvider), HarnoxLocale::en);

    withOpenedMenu(language, [&](QMenu& menu) { clickEntry(menu, menu.actions().at(14)); });
    EXPECT_EQ(stored("locale"), "ja");

    // Built afresh: the check mark moved, the names did not change.
    withOpenedMenu(language, [&](QMenu& menu) {
        QStringList names;
        QStringList checked;
        for (QAction* entry : menu.actions()) {
            names << entry->text();
            if (entry->isChecked()) {
                checked << entry->text();
            }
        }
        EXPECT_EQ(names, ownNames);
        EXPECT_EQ(checked, QStringList{"日本語"});
    });

    // The keyboard starts on the checked entry, which is in sight also when the
    // screen is too short for all sixteen entries (the menu then scrolls).
    for (const int current : {0, 14, 15}) {
        SCOPED_TRACE(current);
        // Set through the provider, not by a click. The index serves both lists, so
        // allHarnoxLocales and the menu must keep the same order.
        frame.container.notifier(harnoxLocaleProvider).set(allHarnoxLocales[static_cast<std::size_t>(current)]);
        withOpenedMenu(language, [&](QMenu& menu) {
            QAction* checked = menu.actions().at(current);
            EXPECT_TRUE(checked->isChecked());
            EXPECT_EQ(menu.activeAction(), checked);
            // The geometry is in the menu's own coordinates, so an entry scrolled out of sight
            // would lie outside the menu's rectangle.
            EXPECT_TRUE(menu.rect().contains(menu.actionGeometry(checked)));
            // Sixteen entries of 48 px need 768 px, so on a lower screen the menu has to stop at
            // the available height.
            EXPECT_LE(menu.height(), menu.screen()->availableGeometry().height());
        });
    }
}

// The widgets stay the same while the locale provider is set to one language after another, so
// each text must be renewed in place. The theme mode is never changed, which is why the tip offers
// the light look in all three rows.
TEST_F(HarnoxShellTest, EveryFrameTextFollowsALanguageSwitchAtOnce)
{
    struct Expected {
        HarnoxLocale locale;
        const char* themeTip;
        const char* languageTip;
        const char* about;
        const char* moreActions;
        const char* footer;
        // English has no language part in its path, the others start with theirs, such as "/de/".
        const char* feedbackPath;
    };
    const Expected languages[] = {
        {HarnoxLocale::en, "Switch to light", "Interface language", "About", "More actions",
         "Harnox — utilities for your PC · Feedback on harnox.example", "/feedback/"},
        {HarnoxLocale::de, "Zum hellen Design wechseln", "Sprache der Oberfläche", "Über", "Weitere Aktionen",
         "Harnox — Werkzeuge für Ihren PC · Feedback auf harnox.example", "/de/feedback/"},
        {HarnoxLocale::ja, "ライトテーマに切り替え", "インターフェース言語", "このアプリについて", "その他の操作",
         "Harnox — PCのためのツール · harnox.example でフィードバック", "/ja/feedback/"},
    };
    for (const Expected& expected : languages) {
        SCOPED_TRACE(expected.about);
        frame.container.notifier(harnoxLocaleProvider).set(expected.locale);
        EXPECT_EQ(button("themeButton")->toolTip(), QString::fromUtf8(expected.themeTip));
        EXPECT_EQ(button("languageButton")->toolTip(), QString::fromUtf8(expected.languageTip));
        EXPECT_EQ(button("overflowButton")->accessibleName(), QString::fromUtf8(expected.moreActions));
        withOpenedMenu(button("overflowButton"), [&](QMenu& menu) {
            ASSERT_EQ(menu.actions().size(), 1);
            EXPECT_EQ(menu.actions()[0]->text(), QString::fromUtf8(expected.about));
            EXPECT_EQ(menu.actionGeometry(menu.actions()[0]).height(), 48);
        });
        QWidget* footer = part("footer");
        EXPECT_EQ(footer->accessibleName(), QString::fromUtf8(expected.footer));
        // The tooltip is the complete address: host, the language's path, then a query whose
        // campaign is the version the header shows.
        EXPECT_EQ(footer->toolTip(),
                  QStringLiteral("https://harnox.example") + QString::fromUtf8(expected.feedbackPath) +
                      "?utm_source=pelloro&utm_medium=footer&utm_campaign=v0.1.0");
    }
    // This button gives its text to assistive tools only, through the accessible name checked
    // above.
    EXPECT_TRUE(button("overflowButton")->toolTip().isEmpty());
}

TEST_F(HarnoxShellTest, HeaderMenusOpenInsideTheWindowUnderTheirButton)
{
    // In global coordinates, as the geometry of a popup menu is, so the two can be compared
    // directly.
    const QRect window(shell->mapToGlobal(QPoint()), shell->size());
    for (const char* name : {"overflowButton", "languageButton"}) {
        SCOPED_TRACE(name);
        QToolButton* opener = button(name);
        withOpenedMenu(opener, [&](QMenu& menu) {
            const QRect menuRect = menu.geometry();
            EXPECT_LE(menuRect.right(), window.right());
            EXPECT_GE(menuRect.left(), window.left());
            // QRect::right() is the last pixel inside the rectangle, hence width() - 1: a button
            // 40 px wide starting at x = 100 ends at 139, and so must the menu.
            EXPECT_EQ(menuRect.right(), opener->mapToGlobal(QPoint(opener->width() - 1, 0)).x());
            if (std::string_view(name) == "overflowButton") { // the other is taller than this screen
                // The menu may overlap the button's last pixel row: with the button's lower edge
                // mapped to y = 48, a top of 47 still passes.
                EXPECT_GE(menuRect.top(), opener->mapToGlobal(QPoint(0, opener->height())).y() - 1);
            }
        });
    }
}

TEST_F(HarnoxShellTest, OnlyTheNameGivesWayWhenTheHeaderIsNarrow)
{
    auto* name = part<QLabel>("appName");
    auto* version = part<QLabel>("appVersion");
    EXPECT_EQ(name->text(), "Pelloro");
    EXPECT_EQ(version->text(), "v0.1.0");
    // Taken at full width, to show later that narrowing the window did not squeeze the version.
    const int versionWidth = version->width();

    // Badge, gaps, version and the three actions need about 230 of the 260.
    test.app->resize(260, 400);
    test.settle();
    // The label's own text is shortened and ends in an ellipsis character.
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_EQ(version->width(), versionWidth);
    EXPECT_EQ(version->text(), "v0.1.0");
    for (const char* action : {"themeButton", "languageButton", "overflowButton"}) {
        EXPECT_EQ(button(action)->size(), QSize(40, 40)) << action;
        EXPECT_LE(button(action)->geometry().right(), shell->width()) << action;
    }
    EXPECT_GT(name->x(), 26);
    EXPECT_GT(version->x(), name->geometry().right());

    test.app->resize(800, 400);
    test.settle();
    // The full name has to come back, so it cannot be derived from the shortened text the label
    // held before.
    EXPECT_EQ(name->text(), "Pelloro");
}

TEST_F(HarnoxShellTest, AboutDialogShowsTheIdentityAndTheYearOfTheLocalClockWhenOpened)
{
    // Noon on 15 June 2031, local time.
    frame.clock->setMillis(QDateTime(QDate(2031, 6, 15), QTime(12, 0)).toMSecsSinceEpoch());
    // value(0) gives a null action for an empty menu, which clickEntry reports as a failure, where
    // indexing would be out of range.
    withOpenedMenu(button("overflowButton"), [&](QMenu& menu) { clickEntry(menu, menu.actions().value(0)); });

    // A QPointer turns null when its object is deleted, which the last check of this test depends
    // on.
    QPointer<HarnoxAboutDialog> dialog = shell->window()->findChild<HarnoxAboutDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()); // sized by its content, no resize handle
    // Its surface is the scheme's, in the light look and after a change to dark.
    const auto surface = [&] { return dialog->grab().toImage().pixelColor(4, dialog->height() / 2).rgb(); };
    EXPECT_EQ(surface(), qColor(harnoxColorScheme(Brightness::light).surfaceContainerHigh).rgb());
    frame.container.notifier(themeModeProvider).set(ThemeMode::dark);
    // The dark look is checked after 250 ms of stepped time, by when the change must be complete.
    test.step(250ms);
    EXPECT_EQ(surface(), qColor(harnoxColorScheme(Brightness::dark).surfaceContainerHigh).rgb());
    const auto text = [&](const char* name) {
        auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
        // A missing label yields a text such as "<missing aboutName>", so the failed comparison
        // names it instead of dereferencing null.
        return label ? label->text() : QString("<missing %1>").arg(name);
    };
    EXPECT_EQ(text("aboutName"), "Pelloro");
    EXPECT_EQ(text("aboutVersion"), "0.1.0");
    EXPECT_EQ(text("aboutLegal"), "© 2031 Harnox — utilities for your PC");
    EXPECT_TRUE(text("aboutLink").contains(">https://harnox.example</a>"));
    EXPECT_TRUE(text("aboutLink").contains("underline"));
    EXPECT_EQ(text("aboutNote"), "This utility is free to use and share.");

    // The licences are shown under Qt's own details button.
    auto* licences = dialog->findChild<QPushButton*>("licencesButton");
    ASSERT_NE(licences, nullptr);
    QWidget* licenceText = dialog->findChild<QWidget*>("aboutLicences");
    EXPECT_FALSE(licenceText->isVisible());
    // Measured before the click. As the dialog's minimum and maximum size are equal, it has to
    // raise both itself to make room for the licences.
    const int closedHeight = dialog->height();
    QTest::mouseClick(licences, Qt::LeftButton);
    EXPECT_TRUE(licenceText->isVisible());
    test.settle();
    EXPECT_GT(dialog->height(), closedHeight);
    QStringList shipped;
    for (const QLabel* line : licenceText->findChildren<QLabel*>()) {
        shipped << line->text();
    }
    // The last two fragments end in a space, so whichever version follows the name is accepted.
    for (const char* part : {"Pelloro 0.1.0", "Qt ", "nlohmann-json "}) {
        EXPECT_TRUE(shipped.join('\n').contains(QLatin1String(part))) << part;
    }

    // Found by its standard role, so the lookup does not depend on the button's caption.
    auto* close = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    // The dialog leaves nothing behind once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
} // namespace harnox
