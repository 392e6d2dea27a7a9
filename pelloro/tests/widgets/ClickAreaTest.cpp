/*
 * Drives the click pad in an open window with mouse, touch and hand-made events, and checks the
 * counts, the flash, the colours, the spoken values and the repaints. No test waits for real time:
 * advancing the ticks runs the flash, the fade and the refresh, while a separate clock decides how
 * old a press is. Because the two move independently, a test can let presses age without a refresh
 * happening. Painting and accessible text are read only after pending events had their turn, or
 * through a grab that renders at once.
 */
#include "PaintCounter.h"
#include "ScreenTest.h"

#include "pelloro/ui/PadFlash.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace pelloro {
namespace {

using namespace std::chrono_literals;
using harnox::ColorScheme;
using testing::PaintCounter;
using testing::ScreenTest;

constexpr auto flash = PadFlash::duration;

class ClickAreaTest : public ScreenTest {
protected:
    void SetUp() override { open(); }

    /// A press and release with several buttons in one event, as a pen touching
    /// down with its barrel button held reports it. Sent to the pad directly: the
    /// window's delivery takes any press with more than one button for a button
    /// added to an earlier press.
    void pressTogether(Qt::MouseButtons buttons, Qt::MouseButton reported)
    {
        const QPointF at = pad().rect().center();
        const QPointF global = pad().mapToGlobal(at);
        // The event names one changed button but carries all the held ones, so the pad has to
        // choose from the whole set, not from the reported button.
        QMouseEvent press(QEvent::MouseButtonPress, at, global, reported, buttons, {});
        QApplication::sendEvent(&pad(), &press);
        Qt::MouseButtons held = buttons;
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (held.testFlag(button)) {
                // A release event lists the buttons still down, without the one released, so the
                // flag goes first. For left and right together, left is released with right held,
                // then right with none.
                held.setFlag(button, false);
                QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, held, {});
                QApplication::sendEvent(&pad(), &release);
            }
        }
    }
};

TEST_F(ClickAreaTest, EachNewPressCountsOneButtonByPriorityAndFlashes)
{
    QWindow* window = app->windowHandle();
    // QTest sends these events to the window, so the pad's centre is needed in window coordinates.
    const QPoint centre = inWindow(pad(), pad().rect().center());
    QPointingDevice* touchScreen = QTest::createTouchDevice();
    struct Row {
        const char* name;
        std::function<void()> act;
        std::int64_t left, right, middle;
        bool flashes;
    };
    // Where several buttons are down in one event, left wins over right and right over middle,
    // whichever was reported. A button added during a press counts nothing, so left then right
    // gives 1, 0, 0.
    const Row rows[] = {
        {"left", [&] { clickPad(Qt::LeftButton); }, 1, 0, 0, true},
        {"right", [&] { clickPad(Qt::RightButton); }, 0, 1, 0, true},
        {"middle", [&] { clickPad(Qt::MiddleButton); }, 0, 0, 1, true},
        {"right pressed while left is held",
         [&] {
             QTest::mousePress(window, Qt::LeftButton, {}, centre);
             QTest::mousePress(window, Qt::RightButton, {}, centre);
             QTest::mouseRelease(window, Qt::RightButton, {}, centre);
             QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
         },
         1, 0, 0, true},
        {"left and right in one event", [&] { pressTogether(Qt::LeftButton | Qt::RightButton, Qt::RightButton); }, 1, 0,
         0, true},
        {"right and middle in one event", [&] { pressTogether(Qt::RightButton | Qt::MiddleButton, Qt::MiddleButton); },
         0, 1, 0, true},
        {"back", [&] { clickPad(Qt::BackButton); }, 0, 0, 0, false},
        {"forward", [&] { clickPad(Qt::ForwardButton); }, 0, 0, 0, false},
        {"left in the margin", [&] { clickPad(Qt::LeftButton, QPoint(ClickArea::margin - 2, 100)); }, 0, 0, 0, false},
        {"left just inside the panel", [&] { clickPad(Qt::LeftButton, QPoint(ClickArea::margin + 1, 100)); }, 1, 0, 0,
         true},
        // Qt hands the second press of a quick pair over as a double-click event.
        {"quick double click", [&] { QTest::mouseDClick(window, Qt::LeftButton, {}, centre); }, 2, 0, 0, true},
        {"touch contact",
         [&] {
             QTest::touchEvent(window, touchScreen).press(0, centre);
             QTest::touchEvent(window, touchScreen).release(0, centre);
         },
         1, 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows expect absolute counts, so those of the row before must not carry over.
        container.notifier(zelProvider).reset();
        ticks->advance(flash); // the last row's flash is over
        ASSERT_FALSE(pad().pressed());
        // The spy is made after the earlier flash has ended, so that its closing signal is not
        // taken for this row's first one.
        QSignalSpy flashes(&pad(), &ClickArea::pressedChanged);
        row.act();
        EXPECT_EQ(stats().countOf(ClickButton::left), row.left);
        EXPECT_EQ(stats().countOf(ClickButton::right), row.right);
        EXPECT_EQ(stats().countOf(ClickButton::middle), row.middle);
        // The emptiness check comes first because rows without a flash leave no signal to look at.
        // Where there is one, the first must announce pressed, not released.
        EXPECT_EQ(!flashes.isEmpty() && flashes.first().first().toBool(), row.flashes);
    }
}

TEST_F(ClickAreaTest, FlashEndsNinetyMillisecondsAfterTheFirstOfOverlappingPresses)
{
    QSignalSpy switched(&pad(), &ClickArea::pressedChanged);
    clickPad(Qt::LeftButton);
    ticks->advance(50ms);
    clickPad(Qt::RightButton);
    // With a flash of 90 ms this step is 39 ms and stops at 89 ms. The second press, made at 50
    // ms, would on its own last until 140 ms, which the final advance reaches.
    ticks->advance(flash - 50ms - 1ms);
    EXPECT_TRUE(pad().pressed()) << "1 ms before the first press's end";
    ticks->advance(1ms);
    EXPECT_FALSE(pad().pressed()) << "the first press's end; the second's does not stretch the flash";
    // The second press's end finds the flash off and does not touch it.
    ticks->advance(50ms);
    // One signal on and one off: neither the second press nor its end may emit another.
    ASSERT_EQ(switched.size(), 2);
    EXPECT_TRUE(switched[0].first().toBool());
    EXPECT_FALSE(switched[1].first().toBool());
}

TEST_F(ClickAreaTest, APadGoneBeforeItsFlashEndsLeavesNothingBehind)
{
    clickPad(Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, which proves that the pad really went
    // with the window.
    QPointer<ClickArea> gone(&pad());
    app.reset();
    home = nullptr;
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(ticks->waiting(), 0u) << "its flash's end and its refresh went with it";
    // Going past the flash's end would run any callback still aimed at the destroyed pad.
    ticks->advance(2 * flash);
}

TEST_F(ClickAreaTest, PressShowsInTheFirstFrameAndFadesBack)
{
    const QPoint inFill = pad().panelRect().topLeft().toPoint() + QPoint(30, 30);
    // Grabbing renders the pad on the spot, so the colour is that of the current moment, without
    // waiting for a paint event.
    const auto shown = [&] { return pad().grab().toImage().pixelColor(inFill); };
    const QColor resting = role(&ColorScheme::surfaceContainerLow);
    const QColor pressedLook = role(&ColorScheme::primaryContainer);
    EXPECT_EQ(shown(), resting);

    clickPad(Qt::LeftButton);
    // No time has passed: the press is on screen at once.
    EXPECT_EQ(shown(), pressedLook);
    ticks->advance(flash);
    EXPECT_EQ(shown(), pressedLook) << "the fade starts when the flash ends";
    // The fade takes as long as the flash. Half of it must give a colour between the two, so a
    // sudden switch would fail here, and the second half must end exactly on the resting colour.
    ticks->advance(flash / 2);
    const QColor halfway = shown();
    EXPECT_NE(halfway, pressedLook);
    EXPECT_NE(halfway, resting);
    ticks->advance(flash / 2);
    EXPECT_EQ(shown(), resting);
}

TEST_F(ClickAreaTest, BurstCountsEveryPressAndTheScreenCatchesUp)
{
    // A chattering switch: a thousand presses a millisecond apart, with the window
    // resized halfway through.
    for (int press = 0; press < 1000; ++press) {
        if (press == 500) {
            app->resize(900, 640);
        }
        // Every third press is a right one: 2, 5, 8 up to 998 makes 333, and the other 667 are
        // left.
        pressAt(press, press % 3 == 2 ? Qt::RightButton : Qt::LeftButton);
    }
    EXPECT_EQ(stats().total(), 1000);
    EXPECT_EQ(stats().countOf(ClickButton::right), 333);
    // Updates still queued by the burst run here, before the screen's texts are compared with the
    // counts.
    QApplication::processEvents();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&pad())->text(QAccessible::Value), QString::number(pad().figure()));
    EXPECT_EQ(text("totalValue"), "1000");
    EXPECT_EQ(text("rightCount"), "333");
}

TEST_F(ClickAreaTest, FigureFallsBackOnTheTimerWhilePanelKeepsItsValue)
{
    // All three presses lie within 600 ms, so one second covers them and both the current and the
    // highest figure are 3.
    for (const std::int64_t at : {0, 300, 600}) {
        pressAt(at);
    }
    EXPECT_EQ(spoken(pad(), QAccessible::Value), "3");
    EXPECT_EQ(part("cpsLine")->accessibleName(), "now: 3 max: 3");

    auto* panel = part<ControlPanel>("controlPanel");
    ticks->advance(2 * flash); // the flash and its fade are over
    // Paints still pending must happen before the counters start, or they would be counted as
    // caused by the steps below.
    settle();
    PaintCounter padPaints(pad());
    PaintCounter panelPaints(*panel);
    // The presses have aged out of the last second; until the next tick nothing
    // is painted.
    clock->setMillis(startMs + 1700);
    // At 1700 ms even the last press, made at 600, is 1100 ms old. Only the clock has moved, so no
    // refresh has run yet.
    settle();
    EXPECT_EQ(padPaints.paints, 0);
    ticks->advance(ClickArea::refreshInterval);
    settle();
    EXPECT_GE(padPaints.paints, 1) << "the tick repaints the pad";
    EXPECT_EQ(spoken(pad(), QAccessible::Value), "0");
    // The tick concerns the pad alone: the panel is not repainted and still says 3 while the pad
    // already says 0.
    EXPECT_EQ(panelPaints.paints, 0);
    EXPECT_EQ(part("cpsLine")->accessibleName(), "now: 3 max: 3");

    // A tick with the figure unchanged paints nothing.
    const int paints = padPaints.paints;
    // The figure stays 0 over this tick, so the paint count must not move.
    ticks->advance(ClickArea::refreshInterval);
    settle();
    EXPECT_EQ(padPaints.paints, paints);

    // The refresh runs only while the pad can be seen; hiding its screen has to stop it.
    EXPECT_TRUE(pad().refreshing());
    home->hide();
    EXPECT_FALSE(pad().refreshing());
}

} // namespace
} // namespace pelloro
