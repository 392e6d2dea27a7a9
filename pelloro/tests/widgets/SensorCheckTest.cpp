/*
 * Drives the sensor check window with made-up mouse reports and reads the results from its labels.
 * Reports go into the fake source's queue, a delivery carries them to the window's run, and
 * `refresh` writes the figures into the labels, so most tests call `feed` and `refresh` before
 * they compare. The queue exists only while the source runs, which is why reports can be fed only
 * after the window has opened. The last test leaves out both shortcuts and lets the manual tick
 * source do the timing.
 */
#include "ScreenTest.h"

#include "pelloro/input/ReportQueue.h"
#include "pelloro/ui/sensor/CpiPage.h"
#include "pelloro/ui/sensor/SensorCheckEntry.h"
#include "pelloro/ui/sensor/SensorCheckWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <vector>

namespace pelloro {
namespace {

using input::RawReport;

class SensorCheckTest : public testing::ScreenTest {
protected:
    // Uses EXPECT rather than ASSERT because GoogleTest's fatal assertions return without a value
    // and so do not compile in a function that returns one.
    SensorCheckWindow& openWindow()
    {
        open();
        SensorCheckWindow& window = openSensorCheck(container, *home);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window;
    }

    /// `count` reports of `device` at `hz`, alternating right and left.
    static std::vector<RawReport> steady(input::DeviceIndex device, int hz, int count, std::int64_t startMicros)
    {
        std::vector<RawReport> reports;
        for (int i = 0; i < count; ++i) {
            // Multiplying before dividing keeps the spacing exact: at 500 Hz, report 3 lies 3 *
            // 1,000,000 / 500 = 6,000 microseconds after the start. The product is an int, which
            // holds for i up to 2147.
            reports.push_back({.timeMicros = startMicros + i * 1'000'000 / hz, .device = device, .dx = i % 2 ? -1 : 1});
        }
        return reports;
    }

    // A missing label gives a marker text with its name, so the comparison fails readably instead
    // of dereferencing null.
    static QString label(QWidget& window, const char* name)
    {
        auto* found = window.findChild<QLabel*>(QString::fromLatin1(name));
        return found != nullptr ? found->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
};

TEST_F(SensorCheckTest, OpensFromTheMenuAfterTheDiagnosticsAndMeasuresAtOnce)
{
    open();
    auto* menu = home->findChild<QMenu*>(QStringLiteral("overflowMenu"));
    ASSERT_NE(menu, nullptr);
    // Sends the signal that a menu gives just before it pops up, without opening a popup that
    // would take over the input.
    emit menu->aboutToShow();
    const QList<QAction*> actions = menu->actions();
    // Must be fatal, since the lines below index up to actions[2].
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[1]->objectName(), QStringLiteral("switchDiagnostics"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Sensor check…"));
    EXPECT_EQ(actions[2]->shortcut(), sensorCheckShortcut());
    EXPECT_EQ(source->starts, 0) << "nothing is read before the window opens";
    actions[2]->trigger();

    auto* window = home->findChild<SensorCheckWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sensor check"));
    EXPECT_EQ(source->starts, 1);
    EXPECT_EQ(label(*window, "sourceLine"), QStringLiteral("X11 raw events: time of arrival at Pelloro"));

    // 400 reports at 1000 Hz lie 1,000,000 / 1000 = 1,000 microseconds apart, which the median
    // shows as 1.000 ms.
    feed(steady(0, 1000, 400, 5'000'000), {{0, "Virtual core XTEST pointer"}});
    window->refresh();
    auto* rate = window->findChild<QLabel*>(QStringLiteral("reportRate"));
    EXPECT_EQ(rate->text(), QStringLiteral("1000 Hz"));
    EXPECT_EQ(spoken(*rate, QAccessible::Name), QStringLiteral("Report rate"));
    EXPECT_EQ(spoken(*rate, QAccessible::Description), QStringLiteral("1000 Hz"));
    EXPECT_EQ(label(*window, "nominalRate"), QStringLiteral("1000 Hz"));
    EXPECT_EQ(label(*window, "medianInterval"), QStringLiteral("1.000 ms"));
    auto* devices = window->findChild<QListWidget*>(QStringLiteral("deviceList"));
    ASSERT_EQ(devices->count(), 1);
    EXPECT_EQ(devices->currentItem()->text(), QStringLiteral("Virtual core XTEST pointer"));

    // Closed, it lets the source go; opened again by its keys, it measures afresh.
    window->close();
    // The window is hidden by the close, not deleted: the pointers `window` and `rate` are used
    // again after it is reopened.
    EXPECT_EQ(source->stops, 1);
    app->activateWindow();
    QTest::keyClick(app.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(source->starts, 2);
    EXPECT_EQ(rate->text(), QStringLiteral("—"));
    // Still a single window, so the shortcut brought back the first one instead of building a
    // second.
    EXPECT_EQ(home->findChildren<SensorCheckWindow*>().size(), 1);
}

TEST_F(SensorCheckTest, FollowsTheBusiestDeviceUntilOneIsPickedAndHoldsItsFiguresWhenStopped)
{
    SensorCheckWindow& window = openWindow();
    feed(steady(0, 500, 300, 1'000'000), {{0, "Touchpad"}, {1, "Gaming mouse"}});
    // Device 1 leads both in reports, 400 to 300, and in rate, 1000 Hz to 500 Hz, so the list
    // moves to it without a pick.
    feed(steady(1, 1000, 400, 2'000'000));
    window.refresh();
    auto* devices = window.findChild<QListWidget*>(QStringLiteral("deviceList"));
    ASSERT_EQ(devices->count(), 2);
    EXPECT_EQ(devices->currentItem()->text(), QStringLiteral("Gaming mouse"));
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("1000 Hz"));

    devices->setCurrentRow(0); // as the user's click or arrow key does
    window.refresh();
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("500 Hz"));
    // Raises device 1 to 700 reports against 300, which would move the selection if the pick did
    // not hold it.
    feed(steady(1, 1000, 300, 3'000'000));
    window.refresh();
    EXPECT_EQ(devices->currentItem()->text(), QStringLiteral("Touchpad")) << "the user's pick stays";

    auto* startStop = window.findChild<QPushButton*>(QStringLiteral("startStop"));
    EXPECT_EQ(startStop->text(), QStringLiteral("Stop"));
    startStop->click();
    // `feed` fails the test when there is no queue, so Stop has to keep the source running and
    // merely leave its reports out. Had they counted, 125 Hz reports would have disturbed the 500
    // Hz figure.
    feed(steady(0, 125, 100, 9'000'000));
    window.refresh();
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("500 Hz")) << "held while stopped";
    EXPECT_EQ(label(window, "guidance"), QStringLiteral("Stopped: press Start to measure again."));
    startStop->click();
    window.refresh();
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("—")) << "Start measures afresh";
    EXPECT_EQ(startStop->text(), QStringLiteral("Stop"));
}

TEST_F(SensorCheckTest, CpiPassesGiveCountsPerInchOverTheChosenDistance)
{
    SensorCheckWindow& window = openWindow();
    window.tabs()->setCurrentWidget(window.cpiPage());
    auto* distance = window.findChild<QComboBox*>(QStringLiteral("distance"));
    distance->setCurrentIndex(distance->findText(QStringLiteral("4 in")));
    // findText gives -1 for a text that is not in the list, and setting that index clears the
    // choice; the test ends here rather than measure over no distance.
    ASSERT_GE(distance->currentIndex(), 0);

    std::vector<RawReport> passes;
    std::int64_t t = 1'000'000;
    for (int i = 0; i < 6; ++i) {
        // Passes go right and left in turn, as a hand moves a mouse along a ruler and back.
        const int way = i % 2 == 0 ? 1 : -1;
        // Holding the left button marks a pass: the press opens it and the release after the last
        // step closes it.
        passes.push_back({.timeMicros = t, .device = 0, .pressed = input::buttonBit::left});
        for (int step = 0; step < 400; ++step) {
            // Each pass adds up to 400 * 8 = 3200 counts along the ruler, and 3200 / 4 in = 800
            // CPI. Every twentieth step also moves one count sideways: 20 counts over 4 in give
            // the drift of 5 CPI.
            passes.push_back({.timeMicros = t += 1000, .device = 0, .dx = 8 * way, .dy = step % 20 == 0 ? 1 : 0});
        }
        passes.push_back({.timeMicros = t += 1000, .device = 0, .released = input::buttonBit::left});
    }
    feed(passes, {{0, "Mouse"}});
    window.refresh();
    EXPECT_EQ(label(window, "cpi"), QStringLiteral("800 CPI"));
    // All six passes have the same length, so the lowest and the highest figure are equal.
    EXPECT_EQ(label(window, "cpiSpread"), QStringLiteral("800–800 CPI"));
    EXPECT_EQ(label(window, "cpiDrift"), QStringLiteral("5 CPI"));
    EXPECT_EQ(label(window, "cpiFirmness"), QStringLiteral("A firm figure from 6 passes."));
    EXPECT_EQ(label(window, "cpiDevice"), QStringLiteral("Device: Mouse"));
    EXPECT_EQ(window.findChild<QTableWidget*>(QStringLiteral("passes"))->rowCount(), 6);

    // The same passes over 10 cm.
    distance->setCurrentIndex(distance->findText(QStringLiteral("10 cm")));
    // 10 cm are 3.937 in, and 3200 / 3.937 is about 812.8, shown as 813. No `refresh` comes in
    // between: choosing a distance has to recompute the stored passes at once.
    EXPECT_EQ(label(window, "cpi"), QStringLiteral("813 CPI"));
}

TEST_F(SensorCheckTest, SaysWhatStandsInTheWayInOneSentenceAndHowToGetTheKernelsTimes)
{
    // Set before the window opens, because the button that explains the access is expected as soon
    // as the window is shown.
    source->deviceAccessWouldHelp = true;
    SensorCheckWindow& window = openWindow();
    auto* howTo = window.findChild<QPushButton*>(QStringLiteral("sourceHowTo"));
    ASSERT_TRUE(howTo->isVisible());
    howTo->click();
    EXPECT_EQ(window.tabs()->currentWidget()->objectName(), QStringLiteral("sourcePage"));
    // The one command, shown on two lines, read and copied as one.
    const QString command = QString::fromUtf8(input::deviceAccessCommand.data(),
                                              static_cast<qsizetype>(input::deviceAccessCommand.size()));
    auto* shown = window.findChild<QLabel*>(QStringLiteral("accessCommand"));
    // text() returns a copy, so replacing the line break here does not change the label.
    EXPECT_EQ(shown->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), command);
    EXPECT_EQ(spoken(*shown, QAccessible::Description), command);
    window.findChild<QPushButton*>(QStringLiteral("copyCommand"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), command);
    EXPECT_TRUE(
        label(window, "inputGroupNote").startsWith(QStringLiteral("Joining the “input” group is not suggested")));

    source->queue->countLost(3);
    source->queue->setProblem(input::SourceProblem::deviceGone);
    // The loss and the problem are only noted in the queue; they reach the window with a delivery,
    // which `feed` would otherwise make.
    container.read(liveInputProvider)->deliver();
    window.refresh();
    EXPECT_EQ(label(window, "problemLine"),
              QStringLiteral("The mouse was unplugged: plug it in again to go on measuring."));
    EXPECT_EQ(label(window, "status"), QStringLiteral("3 reports were lost before Pelloro could read them."));

    // No source at all: the source line says so.
    window.close();
    // Changed between close and show, because closing lets the source go and showing the window
    // tries to start it again.
    source->startSucceeds = false;
    window.show();
    window.refresh();
    EXPECT_EQ(label(window, "sourceLine"), QStringLiteral("No raw input source is available on this system."));
    EXPECT_EQ(label(window, "problemLine"), QStringLiteral("Pelloro may not read the input devices."));
}

TEST_F(SensorCheckTest, ExportsWholeOrNotAtAllAndShowsARecordingUntilStartReturnsToTheLiveSource)
{
    SensorCheckWindow& window = openWindow();
    feed(steady(0, 1000, 400, 5'000'000), {{0, "USB Optical Mouse"}});
    window.refresh();
    QTemporaryDir folder;
    // The space and the non-ASCII letters check that the name survives saving, reopening and being
    // shown in the source line.
    const QString saved = folder.filePath(QStringLiteral("Sensor 測定.json"));
    EXPECT_TRUE(window.exportTo(saved));
    EXPECT_TRUE(label(window, "status").startsWith(QStringLiteral("Saved to ")));
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString refused = folder.filePath(QStringLiteral("missing/sensor.csv"));
    EXPECT_FALSE(window.exportTo(refused));
    EXPECT_FALSE(QFileInfo::exists(refused));
    EXPECT_TRUE(label(window, "status").endsWith(QStringLiteral("Nothing was written.")));

    // A file that is no recording leaves the live run as it was.
    QFile notes(folder.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a recording\n");
    notes.close();
    EXPECT_FALSE(window.openRecording(notes.fileName()));
    EXPECT_TRUE(label(window, "status").contains(QStringLiteral(" is not a recording: ")));
    window.refresh();
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("1000 Hz"));

    // The export, opened again: analysed as if it came live, with what its times mean.
    feed(steady(0, 500, 400, 9'000'000));
    // The live run has just been fed at 500 Hz and gets 125 Hz below, so a rate that stays at 1000
    // Hz after the refresh is that of the recording.
    EXPECT_TRUE(window.openRecording(saved));
    EXPECT_EQ(label(window, "sourceLine"), QStringLiteral("Recording Sensor 測定.json: the times stored in the file"));
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("1000 Hz"));
    feed(steady(0, 125, 400, 20'000'000));
    window.refresh();
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("1000 Hz")) << "the live source does not reach a recording";
    auto* startStop = window.findChild<QPushButton*>(QStringLiteral("startStop"));
    EXPECT_EQ(startStop->text(), QStringLiteral("Start"));
    // Start leaves the recording and begins an empty live run, so the rate goes back to a dash.
    startStop->click();
    EXPECT_EQ(label(window, "sourceLine"), QStringLiteral("X11 raw events: time of arrival at Pelloro"));
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("—"));
}

TEST_F(SensorCheckTest, TheKeyboardReachesEveryControlInReadingOrderAndEachHasAName)
{
    // Brings up the button that explains the access, which is the first stop of the expected
    // order.
    source->deviceAccessWouldHelp = true;
    SensorCheckWindow& window = openWindow();
    feed(steady(0, 1000, 400, 5'000'000), {{0, "USB Optical Mouse"}});
    window.refresh();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.findChild<QPushButton*>(QStringLiteral("sourceHowTo"))->setFocus();
    QStringList order;
    // The loop normally ends when the focus returns to the first widget; the limit of 12 only
    // stops a Tab order that never comes back to it.
    for (int step = 0; step < 12; ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (!order.isEmpty() && focused->objectName() == order.front()) {
            break;
        }
        order << focused->objectName();
        EXPECT_FALSE(spoken(*focused, QAccessible::Name).isEmpty()) << focused->objectName().toStdString();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Qt itself gives the name qt_tabwidget_tabbar to the tab bar inside a QTabWidget.
    const QStringList expected = {QStringLiteral("sourceHowTo"), QStringLiteral("qt_tabwidget_tabbar"),
                                  QStringLiteral("deviceList"),
                                  QStringLiteral("startStop"),   QStringLiteral("clearButton"),
                                  QStringLiteral("openButton"),  QStringLiteral("exportButton")};
    EXPECT_EQ(order, expected) << order.join(QLatin1Char(',')).toStdString();
}

TEST_F(SensorCheckTest, ReportsGatherBeforeTheyAreShownAndTheFiguresFollowAtTheirOwnPaceWhileOpen)
{
    using std::chrono::milliseconds;
    SensorCheckWindow& window = openWindow();
    // The queue is filled directly because `feed` would deliver at once and bypass the timer under
    // test.
    source->queue->addDevice({0, "Mouse"});
    source->queue->push(steady(0, 1000, 400, 5'000'000));
    QCoreApplication::sendPostedEvents(); // the source's thread asks the interface thread
    ticks->advance(milliseconds(liveDeliveryMs - 1));
    EXPECT_EQ(window.run().devices().size(), 0u) << "still gathering";
    ticks->advance(milliseconds(1));
    ASSERT_EQ(window.run().devices().size(), 1u);
    // While reports keep coming, the next delivery follows on the same timer
    // without the source's thread asking again.
    source->queue->push(steady(0, 1000, 4, 5'400'000));
    ticks->advance(milliseconds(liveDeliveryMs));
    // The four later reports start at 5,400,000, one step after the last of the first 400, and the
    // total is 400 + 4 = 404.
    EXPECT_EQ(window.run().analysis().figures(0)->reports, 404u);

    // The graphs follow at every frame, the figures at every sixth.
    for (int frame = 1; frame < SensorCheckWindow::figuresEveryFrames; ++frame) {
        ticks->advance(SensorCheckWindow::refreshInterval);
    }
    // The loop starts at 1 and so stops one frame short of the update; the single step after it
    // completes the count.
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("—"));
    ticks->advance(SensorCheckWindow::refreshInterval);
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("1000 Hz"));

    // Closed, it neither reads nor redraws.
    window.close();
    // With the queue gone, nothing can be fed any more. A full round of frames then passes, and
    // the label has to keep its last figure.
    EXPECT_EQ(source->queue, nullptr);
    ticks->advance(SensorCheckWindow::refreshInterval * SensorCheckWindow::figuresEveryFrames);
    EXPECT_EQ(label(window, "reportRate"), QStringLiteral("1000 Hz"));
}

} // namespace
} // namespace pelloro
