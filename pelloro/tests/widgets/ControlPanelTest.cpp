/*
 * Presses the pad, the keys and the slider in the app's window and checks what the control panel
 * shows, in which colours, and what lands in the settings. Press times are handed to pressAt in
 * milliseconds, so gaps and rates are exact without waiting, while the slider's bubble runs on
 * ticks that the tests advance by hand. Widgets are looked up by object name once open() has built
 * the window; a threshold meant to be there from the start is written to the settings before that.
 * settle() precedes the checks that depend on a delivered palette or layout.
 */
#include "ScreenTest.h"

#include "pelloro/l10n/AppStrings.h"
#include "pelloro/ui/ScreenText.h"
#include "pelloro/ui/ThresholdSlider.h"
#include "harnox/ui/widgets/HarnoxSectionHeader.h"

#include <QPushButton>
#include <QTest>

namespace pelloro {
namespace {

using namespace std::chrono_literals;
using harnox::ColorScheme;
using testing::ScreenTest;

class ControlPanelTest : public ScreenTest {
protected:
    // Dereferences what part() finds, so it may be called only after open().
    ThresholdSlider& slider() const { return *part<ThresholdSlider>("thresholdSlider"); }
    QString bubbleText() const { return slider().bubble()->accessibleName(); }
    // Empty when nothing is stored under the key. An empty optional equals no number, so comparing
    // it with 550 also proves that a value was written.
    std::optional<std::int64_t> storedThreshold() const { return settings->getInt("zel.threshold"); }
    // Brings a widget's rectangle into the coordinates of the app window. geometry() is relative
    // to the parent, so widgets with different parents could not be compared by it.
    QRect inWindow(QWidget* widget) const { return QRect(widget->mapTo(app.get(), QPoint()), widget->size()); }
};

TEST_F(ControlPanelTest, CountersStartEmptyAndFollowPresses)
{
    open();
    EXPECT_EQ(text("totalValue"), "0");
    EXPECT_EQ(text("totalLine"), "Total: 0");
    EXPECT_EQ(part("cpsLine")->accessibleName(), "now: 0 max: 0");
    EXPECT_EQ(text("thresholdLabel"), "Threshold: 500 ms");
    EXPECT_EQ(slider().value(), 500);

    // Two left, one right and one middle press within 300 ms: the tiles must read 2, 1, 1 in the
    // order left, middle, right, and all four presses still count in the current rate.
    pressAt(0, Qt::LeftButton);
    pressAt(100, Qt::LeftButton);
    pressAt(200, Qt::RightButton);
    pressAt(300, Qt::MiddleButton);
    EXPECT_EQ(text("totalValue"), "4");
    EXPECT_EQ(text("totalLine"), "Total: 4");
    const char* const tiles[] = {"leftCount", "middleCount", "rightCount"};
    const char* const counts[] = {"2", "1", "1"};
    const char* const labels[] = {"Left", "Middle", "Right"};
    // Starts below zero so that a first tile at x = 0 passes the strict comparison.
    int previousX = -1;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(tiles[i]);
        EXPECT_EQ(text(tiles[i]), counts[i]);
        EXPECT_EQ(text((std::string(tiles[i]) + "Label").c_str()), labels[i]);
        const int x = part(tiles[i])->mapTo(app.get(), QPoint()).x();
        EXPECT_GT(x, previousX); // left, middle, right as on a mouse
        previousX = x;
    }
    EXPECT_EQ(part("cpsLine")->accessibleName(), "now: 4 max: 4");
}

TEST_F(ControlPanelTest, VerdictFollowsTheLastGapInItsColour)
{
    open();
    struct Row {
        const char* name;
        std::vector<std::int64_t> pressesMs;
        const char* interval; // none: hidden
        const char* verdict;
        // A pointer to member names the role, not a fixed colour, so the row does not depend on
        // the values of one scheme.
        harnox::Argb ColorScheme::*color;
    };
    const Row rows[] = {
        {"one press", {0}, nullptr, "Click twice to measure the interval", &ColorScheme::outline},
        {"120 ms apart", {0, 120}, "Interval: 120 ms", "Double click detected", &ColorScheme::primary},
        {"600 ms apart", {0, 600}, "Interval: 600 ms", "Too slow for a double click", &ColorScheme::outline},
        {"exactly the threshold", {0, 500}, "Interval: 500 ms", "Double click detected", &ColorScheme::primary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The times of each row start at 0 again. Without the reset, the first press of a row
        // would be measured against the last press of the row before, and "one press" would only
        // hold as the first row.
        container.notifier(zelProvider).reset();
        for (const std::int64_t at : row.pressesMs) {
            pressAt(at);
        }
        EXPECT_EQ(part("interval")->isVisible(), row.interval != nullptr);
        // With a single press the line is hidden and its text does not matter, so it is compared
        // only where a gap exists. The last row pins the limit as inclusive: a gap of 500 ms at a
        // threshold of 500 ms is still a double click.
        if (row.interval != nullptr) {
            EXPECT_EQ(text("interval"), row.interval);
        }
        EXPECT_EQ(text("verdict"), row.verdict);
        EXPECT_EQ(textColor("verdict"), role(row.color));
    }
}

TEST_F(ControlPanelTest, ColoursFollowTheThemeAtOnce)
{
    open();
    pressAt(0);
    pressAt(120);
    const harnox::ColorScheme& dark = harnox::HarnoxTheme::dark().scheme;
    // If the verdict had the dark primary colour already, the comparison after the change would
    // pass without any change, so the test stops here in that case.
    ASSERT_NE(textColor("verdict"), harnox::qColor(dark.primary));
    // What the app root does at the end of a change of theme (and, with mixed
    // colours, at every step of it); Qt hands the new palette to the widgets
    // before it paints again.
    harnox::HarnoxTheme::dark().apply(*qApp);
    settle();
    EXPECT_EQ(textColor("verdict"), harnox::qColor(dark.primary));
    EXPECT_EQ(textColor("totalValue"), harnox::qColor(dark.primary));
    EXPECT_EQ(textColor("infoText"), harnox::qColor(dark.outline));
    EXPECT_EQ(textColor("leftCount"), harnox::qColor(dark.onSurface));
    // Checks the way back as well. The look is set on the application object, which outlives this
    // test, so it ends in light.
    harnox::HarnoxTheme::light().apply(*qApp);
    settle();
    EXPECT_EQ(textColor("verdict"), harnox::qColor(harnox::HarnoxTheme::light().scheme.primary));
}

TEST_F(ControlPanelTest, AKeyMovesOneStopAndStoresIt)
{
    open();
    pressAt(0);
    pressAt(600); // too slow at 500
    slider().setFocus();
    // One stop is 50 ms, so the key takes the value from 500 to 550, in the settings, the label
    // and the slider alike.
    QTest::keyClick(&slider(), Qt::Key_Right);
    EXPECT_EQ(storedThreshold(), 550);
    EXPECT_EQ(text("thresholdLabel"), "Threshold: 550 ms");
    EXPECT_EQ(slider().value(), 550);
    EXPECT_EQ(text("verdict"), "Too slow for a double click"); // judged again only at the next press
}

TEST_F(ControlPanelTest, AChangeByKeyShowsTheBubbleForAMomentClearOfTheLabel)
{
    open();
    slider().setFocus();
    QTest::keyClick(&slider(), Qt::Key_Right);
    EXPECT_TRUE(slider().bubble()->isVisible());
    EXPECT_EQ(bubbleText(), "550");
    // The bubble must not cover the label that shows the same number; both rectangles are taken in
    // window coordinates for this.
    EXPECT_FALSE(inWindow(slider().bubble()).intersects(inWindow(part("thresholdLabel"))));
    // Pins the length of the moment from both sides: one millisecond short of it the bubble is
    // still there, and with the last millisecond it is gone.
    ticks->advance(ThresholdSlider::bubbleLinger - 1ms);
    EXPECT_TRUE(slider().bubble()->isVisible());
    ticks->advance(1ms);
    EXPECT_FALSE(slider().bubble()->isVisible());

    // Each change shows it for the whole moment again.
    QTest::keyClick(&slider(), Qt::Key_Right);
    // The second key comes halfway through the moment of the first. Half a moment and all but 1 ms
    // of another add up to more than one, so the bubble would be gone by the check if the second
    // change did not start the time afresh. The three keys together lead from 500 to 650.
    ticks->advance(ThresholdSlider::bubbleLinger / 2);
    QTest::keyClick(&slider(), Qt::Key_Right);
    ticks->advance(ThresholdSlider::bubbleLinger - 1ms);
    EXPECT_TRUE(slider().bubble()->isVisible());
    EXPECT_EQ(bubbleText(), "650");
}

TEST_F(ControlPanelTest, DraggingShowsAndStoresEveryStopReached)
{
    open();
    // Pressed on the centre of the handle, so the value stays at 500 and only the bubble appears.
    QTest::mousePress(&slider(), Qt::LeftButton, {}, slider().handleCentreAt(500));
    EXPECT_TRUE(slider().bubble()->isVisible());
    EXPECT_EQ(bubbleText(), "500");
    QTest::mouseMove(&slider(), slider().handleCentreAt(550) + QPoint(4, 0)); // near a stop lands on it
    EXPECT_EQ(storedThreshold(), 550);
    EXPECT_EQ(bubbleText(), "550");
    EXPECT_EQ(text("thresholdLabel"), "Threshold: 550 ms");
    QTest::mouseMove(&slider(), slider().handleCentreAt(600));
    EXPECT_EQ(storedThreshold(), 600);
    EXPECT_EQ(bubbleText(), "600");
    // The bubble stays as long as the handle is held, however long that is.
    ticks->advance(2 * ThresholdSlider::bubbleLinger);
    EXPECT_TRUE(slider().bubble()->isVisible());
    QTest::mouseRelease(&slider(), Qt::LeftButton, {}, slider().handleCentreAt(600));
    // Letting go hides the bubble at once: no tick has passed since the release, unlike after a
    // key, where it lingers.
    EXPECT_FALSE(slider().bubble()->isVisible());
    EXPECT_EQ(storedThreshold(), 600);
}

TEST_F(ControlPanelTest, AClickOnTheTrackMovesTheHandleThere)
{
    open();
    // Three pixels left of the stop at 800 still lands on 800. The handle starts at 500, so the
    // click jumps there and does not go stop by stop.
    QTest::mouseClick(&slider(), Qt::LeftButton, {}, slider().handleCentreAt(800) - QPoint(3, 0));
    EXPECT_EQ(storedThreshold(), 800);
    EXPECT_EQ(slider().value(), 800);
}

TEST_F(ControlPanelTest, TheFocusHaloFitsAtBothEndsOfTheTrack)
{
    open();
    // The halo's radius is 14 px around the handle.
    EXPECT_GE(slider().handleCentreAt(250).x(), 14);
    // The same room on the right, measured from the slider's edge to the handle at the track's
    // upper end, 900.
    EXPECT_GE(slider().width() - slider().handleCentreAt(900).x(), 14);
}

TEST_F(ControlPanelTest, NothingBelowTheVerdictMovesWhenTheFirstIntervalComes)
{
    for (const QSize size : {QSize(1100, 760), QSize(680, 480)}) {
        open(size);
        for (const harnox::HarnoxLocale locale : {harnox::HarnoxLocale::en, harnox::HarnoxLocale::ja}) {
            SCOPED_TRACE(std::string(harnox::localeCode(locale)) + " " + std::to_string(size.height()));
            container.notifier(harnox::harnoxLocaleProvider).set(locale);
            // Takes the interval line away again, so that each language starts from the state
            // before any gap was measured.
            container.notifier(zelProvider).reset();
            settle();
            // Measured from the verdict's own header: the tiles above may settle
            // by a pixel after a language switch.
            const auto underVerdict = [this] {
                return part("thresholdLabel")->mapTo(app.get(), QPoint()).y() -
                       part<QWidget>("doubleHeader")->mapTo(app.get(), QPoint()).y();
            };
            // Taken while the interval line is hidden. The presses at 0 and 120 then show that
            // line and change the verdict; if the panel did not hold the room for them from the
            // start, the threshold label would move down.
            const int before = underVerdict();
            pressAt(0);
            pressAt(120);
            settle();
            EXPECT_EQ(underVerdict(), before);
        }
    }
}

TEST_F(ControlPanelTest, StoredThresholdOutsideTheTrackIsShownUntilTheFirstMove)
{
    // 120 lies below the track, which begins at 250. The label tells the stored value, the handle
    // stands at the nearest end, and opening the window must not write 250 over the 120.
    settings->setInt("zel.threshold", 120);
    open();
    EXPECT_EQ(text("thresholdLabel"), "Threshold: 120 ms");
    EXPECT_EQ(slider().value(), 250);
    EXPECT_EQ(storedThreshold(), 120);

    slider().setFocus();
    // The step starts from where the handle stands, not from the stored value: 250 + 50 = 300, and
    // not 120 + 50.
    QTest::keyClick(&slider(), Qt::Key_Right);
    EXPECT_EQ(storedThreshold(), 300);
    EXPECT_EQ(text("thresholdLabel"), "Threshold: 300 ms");
}

TEST_F(ControlPanelTest, ResetEmptiesTheRunAndKeepsTheThreshold)
{
    // Differs from the 500 shown when nothing is stored, so a reset that put the threshold back as
    // well would be noticed.
    settings->setInt("zel.threshold", 650);
    open();
    for (const std::int64_t at : {0, 100, 200}) {
        pressAt(at);
    }
    QTest::mouseClick(part<QPushButton>("resetButton"), Qt::LeftButton);
    EXPECT_EQ(text("totalValue"), "0");
    for (const char* tile : {"leftCount", "middleCount", "rightCount"}) {
        EXPECT_EQ(text(tile), "0") << tile;
    }
    EXPECT_EQ(part("cpsLine")->accessibleName(), "now: 0 max: 0");
    // The pad tells screen readers the count as its value, which has to go back to zero with the
    // visible figures.
    EXPECT_EQ(spoken(pad(), QAccessible::Value), "0");
    EXPECT_EQ(text("verdict"), "Click twice to measure the interval");
    EXPECT_EQ(text("thresholdLabel"), "Threshold: 650 ms");
    EXPECT_EQ(slider().value(), 650);

    // Always enabled, also with nothing to reset.
    EXPECT_TRUE(part<QPushButton>("resetButton")->isEnabled());
}

TEST_F(ControlPanelTest, EveryTextFollowsTheLanguageAtOnce)
{
    open();
    pressAt(0);
    pressAt(120);
    const auto title = [this](const char* name) { return part<harnox::HarnoxSectionHeader>(name)->title(); };
    // The window opens in English, so English comes last: this way each of the three steps is a
    // real change.
    for (const harnox::HarnoxLocale locale :
         {harnox::HarnoxLocale::de, harnox::HarnoxLocale::ja, harnox::HarnoxLocale::en}) {
        SCOPED_TRACE(std::string(harnox::localeCode(locale)));
        container.notifier(harnox::harnoxLocaleProvider).set(locale);
        // The arguments below follow from the state: two presses 120 ms apart give a total of 2, a
        // rate of 2 and an interval of 120, with the threshold at 500.
        const AppStrings& s = appStringsFor(locale);
        EXPECT_EQ(title("clicksHeader"), qText(s.clicksHeader()));
        EXPECT_EQ(title("cpsHeader"), qText(s.cpsHeader()));
        EXPECT_EQ(title("doubleHeader"), qText(s.doubleHeader()));
        EXPECT_EQ(text("totalLine"), qText(s.totalLine(2)));
        EXPECT_EQ(text("leftCountLabel"), qText(s.leftChip()));
        EXPECT_EQ(text("middleCountLabel"), qText(s.middleChip()));
        EXPECT_EQ(text("rightCountLabel"), qText(s.rightChip()));
        EXPECT_EQ(part("cpsLine")->accessibleName(), qText(s.cpsNow(2)) + " " + qText(s.cpsMax(2)));
        EXPECT_EQ(text("interval"), qText(s.doubleInterval(120)));
        EXPECT_EQ(text("verdict"), qText(s.doubleDetected()));
        EXPECT_EQ(text("thresholdLabel"), qText(s.thresholdLabel(500)));
        EXPECT_EQ(slider().accessibleName(), qText(s.thresholdLabel(500)));
        EXPECT_EQ(text("infoText"), qText(s.infoText()));
        EXPECT_EQ(part<QPushButton>("resetButton")->text(), qText(s.resetButton()));
    }
    // The loop compares the panel with the app's own tables and could not notice a table that
    // returns the wrong language. A few texts written out here pin that down.
    container.notifier(harnox::harnoxLocaleProvider).set(harnox::HarnoxLocale::de);
    EXPECT_EQ(title("clicksHeader"), "Klicks");
    EXPECT_EQ(text("thresholdLabel"), "Schwelle: 500 ms");
    container.notifier(harnox::harnoxLocaleProvider).set(harnox::HarnoxLocale::ja);
    EXPECT_EQ(text("thresholdLabel"), QString::fromUtf8("しきい値: 500 ミリ秒"));
}

} // namespace
} // namespace pelloro
