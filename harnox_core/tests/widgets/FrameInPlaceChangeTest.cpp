// Changes of language and look that arrive while menus and dialogs are open,
// in quick succession, or in the middle of a change: every open window ends in
// the last choice, with nothing closed, rebuilt or lost.
#include "FrameTestApp.h"
#include "WidgetTestSupport.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/widgets/HarnoxAboutDialog.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace harnox {
namespace {

using namespace std::chrono_literals;
using testing::clickEntry;
using testing::withOpenedMenu;

class FrameInPlaceChangeTest : public ::testing::Test {
protected:
    // Each test begins with the app already shown, in English, the first language of the test
    // container.
    FrameInPlaceChangeTest() { test.start(); }

    // Two changes of language within one turn of the event loop.
    void switchTwiceTo(HarnoxLocale last)
    {
        // No events are processed between the two calls, so whatever Qt queues for the first
        // change is still waiting when the second arrives. From English with ja as the last, the
        // steps are en, de, ja.
        auto& languages = test.frame.container.notifier(harnoxLocaleProvider);
        languages.set(HarnoxLocale::de);
        languages.set(last);
    }

    QToolButton* button(const char* name) const { return test.find<QToolButton>(name); }

    // The right end of `menu` is that of `opener`, whatever its entries' width.
    static void expectUnder(const QMenu& menu, const QToolButton& opener)
    {
        // QRect::right() is the last column inside the rectangle, hence width - 1 for the button:
        // one 40 px wide at x 700 ends at 739, and so must the menu.
        EXPECT_EQ(menu.geometry().right(), opener.mapToGlobal(QPoint(opener.width() - 1, 0)).x());
    }

    testing::FrameTestApp test;
};

TEST_F(FrameInPlaceChangeTest, OpenMenusFollowTwoQuickLanguageChanges)
{
    withOpenedMenu(button("languageButton"), [&](QMenu& menu) {
        switchTwiceTo(HarnoxLocale::ja);
        test.settle();
        EXPECT_TRUE(menu.isVisible());
        // Comparing the whole list shows that ja is checked and also that the marks of en and de
        // are gone.
        QStringList checked;
        for (const QAction* entry : menu.actions()) {
            if (entry->isChecked()) {
                checked << entry->objectName();
            }
        }
        EXPECT_EQ(checked, QStringList{"ja"});
        EXPECT_EQ(menu.actions().value(0)->text(), "English"); // each language keeps its own name
    });

    // A product's entry, labelled from the state of the moment; much longer in
    // the last language.
    const QString longLabel = QStringLiteral("スイッチの診断をもう一度ここで開きます");
    // The label is a function that reads the language at each call, so asking it again after a
    // switch gives the new text; a fixed string could not follow.
    test.shell().addOverflowEntry({QStringLiteral("extra"),
                                   [this, longLabel] {
                                       const HarnoxLocale now = test.frame.container.read(harnoxLocaleProvider);
                                       return now == HarnoxLocale::ja ? longLabel : QStringLiteral("Extra");
                                   },
                                   {},
                                   [] {}});
    // Back to English, so that the menu opens with the short label and its first width is the
    // narrow one.
    test.frame.container.notifier(harnoxLocaleProvider).set(HarnoxLocale::en);
    QToolButton* overflow = button("overflowButton");
    withOpenedMenu(overflow, [&](QMenu& menu) {
        const int narrow = menu.width();
        switchTwiceTo(HarnoxLocale::ja);
        test.settle();
        // An assertion, because the next lines index both entries.
        ASSERT_EQ(menu.actions().size(), 2);
        EXPECT_EQ(menu.actions()[0]->text(), "このアプリについて");
        EXPECT_EQ(menu.actions()[1]->text(), longLabel);
        EXPECT_GT(menu.width(), narrow); // the longer label widened it ...
        expectUnder(menu, *overflow);   // ... and it still ends under its button
    });
}

TEST_F(FrameInPlaceChangeTest, OpenDialogsFollowTwoQuickLanguageChangesAndKeepWhatTheyHold)
{
    // The dialog opens in 2031 and the clock moves to 2040 before the language changes. A legal
    // line that read the clock again while being translated would show 2040.
    test.frame.clock->setMillis(QDateTime(QDate(2031, 6, 15), QTime(12, 0)).toMSecsSinceEpoch());
    withOpenedMenu(button("overflowButton"), [&](QMenu& menu) { clickEntry(menu, menu.actions().value(0)); });
    QPointer<HarnoxAboutDialog> about = test.app->findChild<HarnoxAboutDialog*>();
    ASSERT_NE(about, nullptr);
    // Unfolds the licences, a state that must outlive the switch: the text stays visible and the
    // button offers to hide it, in Japanese.
    QTest::mouseClick(about->findChild<QPushButton*>("licencesButton"), Qt::LeftButton);
    // Qt's own save dialog over the same window, with a name typed in.
    QFileDialog save(test.app.get(), QStringLiteral("Save"));
    // Only Qt's own dialog is made of child widgets, such as the name field and the button box,
    // that findChild can reach.
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    // open() returns at once, unlike exec(), so the test goes on with both dialogs showing.
    save.open();
    auto* name = save.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("run.csv"));
    test.frame.clock->setMillis(QDateTime(QDate(2040, 1, 1), QTime(12, 0)).toMSecsSinceEpoch());

    switchTwiceTo(HarnoxLocale::ja);
    test.settle(); // Qt tells its widgets of a new translation through its event queue
    // translate() hands back the English source when it finds no translation. Without the
    // inequality check, a button left in English would then match its expected text.
    const auto qtText = [](const char* context, const char* english) {
        const QString translated = QCoreApplication::translate(context, english);
        EXPECT_NE(translated, QString::fromLatin1(english)) << "no Japanese for " << english;
        return translated;
    };
    const auto label = [&](const char* objectName) { return about->findChild<QLabel*>(objectName)->text(); };
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "このアプリについて");
    EXPECT_EQ(label("aboutLegal"), "© 2031 Harnox — PCのためのツール"); // the year of the opening
    EXPECT_EQ(label("aboutNote"), "このツールは無料です。ぜひ使って共有してください。");
    EXPECT_TRUE(about->findChild<QWidget*>("aboutLicences")->isVisible());
    EXPECT_EQ(about->findChild<QPushButton*>("licencesButton")->text(), qtText("QMessageBox", "Hide Details..."));
    EXPECT_EQ(about->findChild<QPushButton*>("aboutQtButton")->text(), qtText("QMessageBox", "About Qt"));
    EXPECT_EQ(about->findChild<QPushButton*>("closeButton")->text(), "閉じる");
    EXPECT_TRUE(save.isVisible());
    EXPECT_EQ(name->text(), "run.csv");
    EXPECT_EQ(save.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
              qtText("QPlatformTheme", "Cancel"));
}

TEST_F(FrameInPlaceChangeTest, OpenDialogsEndInTheLastLookOfAChangeWithinAChange)
{
    withOpenedMenu(button("overflowButton"), [&](QMenu& menu) { clickEntry(menu, menu.actions().value(0)); });
    QPointer<HarnoxAboutDialog> about = test.app->findChild<HarnoxAboutDialog*>();
    ASSERT_NE(about, nullptr);
    QFileDialog save(test.app.get());
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.open();

    auto& mode = test.frame.container.notifier(themeModeProvider);
    mode.set(ThemeMode::dark);
    test.step(96ms);
    // 96 ms is inside the 200 ms theme change, so this is a mixed scheme, and the open dialog must
    // already show it.
    const ColorScheme middle = currentColorScheme();
    EXPECT_EQ(about->findChild<QLabel*>("aboutVersion")->palette().color(QPalette::WindowText),
              qColor(middle.onSurfaceVariant));
    EXPECT_EQ(about->palette().color(QPalette::Window), qColor(middle.surfaceContainerHigh));
    mode.set(ThemeMode::light);
    // The second change starts from the mixed look, and 250 ms carries it past its end.
    test.step(250ms);

    const ColorScheme& light = harnoxColorScheme(Brightness::light);
    // Grabbing renders the dialog, so this checks what is really painted, where the palette checks
    // only read the colours set.
    const QImage painted = about->grab().toImage();
    EXPECT_EQ(painted.pixelColor(4, about->height() / 2).rgb(), qColor(light.surfaceContainerHigh).rgb());
    EXPECT_EQ(about->findChild<QLabel*>("aboutVersion")->palette().color(QPalette::WindowText),
              qColor(light.onSurfaceVariant));
    // The link's colour is written into the label's text as a #rrggbb name, so a new palette alone
    // would not change it.
    EXPECT_TRUE(about->findChild<QLabel*>("aboutLink")->text().contains(qColor(light.primary).name()));
    // The file dialog shows the application's window colour, whereas the About dialog has its own,
    // surfaceContainerHigh.
    EXPECT_EQ(save.palette().color(QPalette::Window), qColor(light.surfaceContainerLowest));
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(save.isVisible());
}

// The strongest check of all: the frame and its About dialog, changed in place
// to a language and a look, paint exactly what they paint when started in them.
TEST(FrameInPlaceChange, PaintsWhatAFrameStartedInTheNewChoicesPaints)
{
    struct Painted {
        QImage frame;
        QImage about;
        bool operator==(const Painted&) const = default;
    };
    const auto openAbout = [](testing::FrameTestApp& test) {
        auto* about = new HarnoxAboutDialog(test.frame.container, test.app.get());
        about->open();
        return about;
    };
    // Settling comes first, so that queued palette and translation events have reached the widgets
    // before either image is taken.
    const auto paint = [](testing::FrameTestApp& test, QWidget& about) {
        test.settle();
        return Painted{test.app->grab().toImage(), about.grab().toImage()};
    };
    Painted started;
    {
        // The block ends the first app before the second is made, as both would share one
        // QApplication with its palette, style and translations. The choices are set before
        // start(), so this frame never shows any other look or language.
        testing::FrameTestApp test;
        test.frame.container.notifier(themeModeProvider).set(ThemeMode::dark);
        test.frame.container.notifier(harnoxLocaleProvider).set(HarnoxLocale::ja);
        test.start();
        started = paint(test, *openAbout(test));
    }
    testing::FrameTestApp test;
    test.start();
    HarnoxAboutDialog* about = openAbout(test);
    // The images are dropped; what counts is that frame and dialog have been laid out and painted
    // once in the old language and look, so anything left over from then would show in the
    // comparison.
    paint(test, *about);
    test.frame.container.notifier(harnoxLocaleProvider).set(HarnoxLocale::de);
    test.frame.container.notifier(themeModeProvider).set(ThemeMode::dark);
    // The last language arrives 50 ms into the 200 ms theme change; the 250 ms that follow bring
    // the total to 300 and finish it.
    test.step(50ms);
    test.frame.container.notifier(harnoxLocaleProvider).set(HarnoxLocale::ja);
    test.step(250ms);
    const Painted changed = paint(test, *about);
    // Compared one by one, so a failure tells whether the frame or the dialog differs.
    EXPECT_TRUE(changed.frame == started.frame);
    EXPECT_TRUE(changed.about == started.about);
}

} // namespace
} // namespace harnox
