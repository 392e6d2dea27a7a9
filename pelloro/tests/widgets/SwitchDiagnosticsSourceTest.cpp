#include "ScreenTest.h"

#include "pelloro/input/ReportQueue.h"
#include "pelloro/logic/SwitchDiagnosticsProvider.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsEntry.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"

#include <QComboBox>
#include <QTableView>

#include <vector>

namespace pelloro {
namespace {

using input::RawReport;
namespace bit = input::buttonBit;

/// The switch diagnostics with the app's precise source a fake that the test
/// feeds, its clock at `sourceNow` when the window opens.
class DiagnosticsSourceTest : public testing::ScreenTest {
protected:
    static constexpr std::int64_t sourceNow = 2'000'000;
    /// Where the source's times lie on the app's clock (the fake wall clock's start).
    static constexpr std::int64_t onAppClock(std::int64_t sourceMicros)
    {
        return startMs * 1000 - sourceNow + sourceMicros;
    }

    SwitchDiagnosticsWindow& openWindow()
    {
        source->nowMicros = sourceNow;
        open();
        SwitchDiagnosticsWindow& window = openSwitchDiagnostics(container, *home);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    void setProblem(input::SourceProblem problem)
    {
        source->queue->setProblem(problem);
        container.read(liveInputProvider)->deliver();
    }

    /// Moves the pointer to the centre of `widget` through its window, as the
    /// platform does (from a corner of the window: a move to where the pointer
    /// already is moves nothing).
    static void pointTo(QWidget& widget)
    {
        QWindow* window = widget.window()->windowHandle();
        QTest::mouseMove(window, QPoint(1, 1));
        QTest::mouseMove(window, widget.mapTo(widget.window(), widget.rect().center()));
    }
    /// A click at the press area's centre through its window.
    static void clickArea(SwitchDiagnosticsWindow& window)
    {
        QWidget& area = *window.pressArea();
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, area.mapTo(&window, area.rect().center()));
    }

    static QString label(QWidget& window, const char* name)
    {
        auto* found = window.findChild<QLabel*>(QString::fromLatin1(name));
        return found == nullptr ? QStringLiteral("<no %1>").arg(QString::fromLatin1(name))
               : found->isVisibleTo(&window) ? found->text()
                                             : QStringLiteral("<hidden>");
    }
    static QComboBox& devices(QWidget& window) { return *window.findChild<QComboBox*>(QStringLiteral("deviceChoice")); }
    static std::int64_t presses(const SwitchDiagnostics& run)
    {
        std::int64_t all = 0;
        for (const SwitchButton button : allSwitchButtons) {
            all += run.button(button).presses;
        }
        return all;
    }
};

TEST_F(DiagnosticsSourceTest, APressFromTheSourceCountsWithItsTimeAndABounceShowsToTheMicrosecond)
{
    SwitchDiagnosticsWindow& window = openWindow();
    EXPECT_EQ(source->starts, 1) << "the window reads the source while it is open";
    EXPECT_EQ(window.timing(), SwitchTiming::precise);
    EXPECT_EQ(label(window, "sourceLine"), QStringLiteral("X11 raw events: time of arrival at Pelloro"));
    EXPECT_EQ(label(window, "sourceProblem"), QStringLiteral("<hidden>"));
    EXPECT_EQ(devices(window).currentIndex(), -1) << "no mouse before its first press";

    pointTo(*window.pressArea());
    ASSERT_TRUE(window.pressArea()->pointerInside());
    feed({{.timeMicros = 5'000'000, .device = 4, .pressed = bit::left},
          {.timeMicros = 5'081'000, .device = 4, .released = bit::left},
          {.timeMicros = 5'084'217, .device = 4, .pressed = bit::left},
          {.timeMicros = 5'160'000, .device = 4, .released = bit::left}},
         {{4, "Virtual core pointer"}, {5, "USB Optical Mouse"}});
    // Window-system stamps are whole milliseconds: they could not tell 3.217 ms from 3 or 4.
    feed({{.timeMicros = 6'000'000, .device = 5, .pressed = bit::right},
          {.timeMicros = 6'090'000, .device = 5, .released = bit::right},
          {.timeMicros = 6'093'217, .device = 5, .pressed = bit::right},
          {.timeMicros = 6'170'000, .device = 5, .released = bit::right}});
    window.refresh();

    const ButtonReport right = window.diagnostics().button(SwitchButton::right);
    EXPECT_EQ(right.chatter, 1);
    EXPECT_EQ(right.shortestBounceMicros, 3'217);
    EXPECT_EQ(window.diagnostics().log().oldest(0).timeMicros, onAppClock(6'000'000));
    EXPECT_EQ(label(window, "verdict-right"),
              QStringLiteral("Right: 1 bounce, shortest 3.2 ms: this switch is failing"));
    EXPECT_EQ(label(window, "verdict-left"), QStringLiteral("Left: Not pressed yet")) << "the other mouse's run";
    EXPECT_EQ(devices(window).currentText(), QStringLiteral("USB Optical Mouse")) << "the latest mouse is shown";
    ASSERT_EQ(devices(window).count(), 2);
    EXPECT_EQ(spoken(devices(window), QAccessible::Description), QStringLiteral("USB Optical Mouse"));

    devices(window).setCurrentIndex(devices(window).findText(QStringLiteral("Virtual core pointer")));
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).chatter, 1);
    EXPECT_EQ(window.logView()->model()->rowCount(), 4);

    // Closed and opened again, the source starts afresh with other numbers: the
    // mouse's run goes on under its name.
    window.close();
    EXPECT_EQ(source->stops, 1);
    openSwitchDiagnostics(container, *home);
    EXPECT_EQ(source->starts, 2);
    pointTo(*window.pressArea());
    feed({{.timeMicros = 9'000'000, .device = 0, .pressed = bit::right}}, {{0, "USB Optical Mouse"}});
    window.refresh();
    EXPECT_EQ(devices(window).currentText(), QStringLiteral("Virtual core pointer")) << "the pick stays";
    ASSERT_EQ(devices(window).count(), 2);
    devices(window).setCurrentIndex(devices(window).findText(QStringLiteral("USB Optical Mouse")));
    EXPECT_EQ(window.diagnostics().button(SwitchButton::right).presses, 3);
}

TEST_F(DiagnosticsSourceTest, APressIsCountedOnceAndOnlyOverThePressArea)
{
    SwitchDiagnosticsWindow& window = openWindow();
    const auto& runs = *container.read(switchDiagnosticsProvider);
    pointTo(*window.pressArea());
    // One press as both paths see it: the window system's event, and the source's report.
    clickArea(window);
    feed({{.timeMicros = 3'000'000, .device = 0, .pressed = bit::left},
          {.timeMicros = 3'070'000, .device = 0, .released = bit::left}},
         {{0, "USB Optical Mouse"}});
    EXPECT_EQ(presses(runs.run(SwitchDiagnosticsRuns::windowEvents)), 0);
    EXPECT_EQ(presses(window.diagnostics()), 1);

    // On the window's own controls, and with the pointer elsewhere, presses do not count.
    pointTo(*window.logView());
    EXPECT_FALSE(window.pressArea()->pointerInside());
    feed({{.timeMicros = 4'000'000, .device = 0, .pressed = bit::left},
          {.timeMicros = 4'060'000, .device = 0, .released = bit::left},
          {.timeMicros = 4'100'000, .device = 0, .wheel = 1}});
    EXPECT_EQ(presses(window.diagnostics()), 1);
    EXPECT_EQ(window.diagnostics().wheel().up, 0);
    EXPECT_EQ(container.read(zelProvider).stats.total(), 0) << "the test screen's figures are untouched";
}

TEST_F(DiagnosticsSourceTest, AnUnpluggedMouseHandsThePressesToTheWindowSystemWithoutLosingItsRun)
{
    SwitchDiagnosticsWindow& window = openWindow();
    pointTo(*window.pressArea());
    feed({{.timeMicros = 3'000'000, .device = 0, .pressed = bit::left | bit::right}}, {{0, "USB Optical Mouse"}});
    // The last report read before the mouse went away comes with the news, and counts.
    source->queue->push(RawReport{.timeMicros = 3'070'000, .device = 0, .released = bit::left});
    setProblem(input::SourceProblem::deviceGone);
    window.refresh();
    EXPECT_EQ(window.timing(), SwitchTiming::sourceUnplugged);
    EXPECT_EQ(label(window, "sourceLine"), QStringLiteral("Window-system events: times in whole milliseconds"));
    EXPECT_EQ(label(window, "sourceProblem"),
              QStringLiteral("The mouse was unplugged: until it is back, the window system times the presses."));
    clickArea(window);
    window.refresh();
    EXPECT_EQ(devices(window).currentText(), QStringLiteral("Any mouse, through the window system"));
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).presses, 1);
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).releases, 1);

    // Back again: the source times the presses, and the mouse's run is where it was.
    setProblem(input::SourceProblem::none);
    feed({{.timeMicros = 8'000'000, .device = 0, .released = bit::right}});
    window.refresh();
    EXPECT_EQ(window.timing(), SwitchTiming::precise);
    EXPECT_EQ(label(window, "sourceProblem"), QStringLiteral("<hidden>"));
    devices(window).setCurrentIndex(devices(window).findText(QStringLiteral("USB Optical Mouse")));
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).releases, 1);
    EXPECT_EQ(window.diagnostics().button(SwitchButton::right).presses, 1);
    EXPECT_EQ(window.diagnostics().button(SwitchButton::right).releases, 0)
        << "held while the window system timed the presses, its release is not measured against its press";
}

TEST_F(DiagnosticsSourceTest, TheWindowSystemTimesThePressesWhenNoSourceReadsOrNoneSeesTheWindow)
{
    // No source at all.
    source->startSucceeds = false;
    SwitchDiagnosticsWindow& window = openWindow();
    EXPECT_EQ(window.timing(), SwitchTiming::noSource);
    EXPECT_EQ(label(window, "sourceLine"), QStringLiteral("Window-system events: times in whole milliseconds"));
    EXPECT_EQ(label(window, "sourceProblem"), QStringLiteral("<hidden>"));
    EXPECT_FALSE(devices(window).isVisibleTo(&window)) << "the window system cannot tell mice apart";
    clickArea(window);
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).presses, 1);

    // A source that delivers none of the presses made over the area is blind to it.
    window.close();
    source->startSucceeds = true;
    openSwitchDiagnostics(container, *home);
    EXPECT_EQ(window.timing(), SwitchTiming::precise);
    for (int press = 0; press < SwitchDiagnosticsWindow::blindAfterPresses; ++press) {
        clickArea(window);
    }
    window.refresh();
    EXPECT_EQ(window.timing(), SwitchTiming::sourceBlind);
    EXPECT_EQ(label(window, "sourceProblem"), QStringLiteral("The raw source does not see presses in this window: "
                                                             "the window system times them instead."));
    clickArea(window);
    EXPECT_EQ(window.diagnostics().button(SwitchButton::left).presses, 2);

    // XWayland's raw events never come over a Wayland window (this test's windows are none of X11's).
    window.close();
    source->limitedToXWindows = true;
    openSwitchDiagnostics(container, *home);
    EXPECT_EQ(window.timing(), SwitchTiming::sourceBlind);
}

} // namespace
} // namespace pelloro
