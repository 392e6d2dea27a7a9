#include "ScreenTest.h"

#include "pelloro/logic/SwitchDiagnostics.h"
#include "pelloro/logic/SwitchDiagnosticsProvider.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsEntry.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"

#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QTableView>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <chrono>
#include <memory>
#include <thread>

namespace pelloro {
namespace {

/// The platform's input event clock in milliseconds, as events are stamped.
std::uint64_t eventClockMillis()
{
    return static_cast<std::uint64_t>(*systemInputEventClock()->nowMicros() / 1000);
}

/// Queues a mouse event for `target` stamped `stampMillis`, at the target's
/// centre; it is handled when the UI thread next gets to its event queue.
void queueMouse(QWidget& target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                std::uint64_t stampMillis)
{
    const QPointF at = QRectF(target.rect()).center();
    auto event = std::make_unique<QMouseEvent>(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
    event->setTimestamp(stampMillis);
    QCoreApplication::postEvent(&target, event.release());
}

/// Keeps the UI thread from its events until the event clock reaches `stampMillis`.
void busyUntil(std::uint64_t stampMillis)
{
    while (eventClockMillis() < stampMillis) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

/// A wall clock that moves with QTest's event stamps, so that events QTest
/// sends are handled the moment they happen and keep QTest's spacing.
class QTestWallClock final : public harnox::WallClock {
public:
    std::int64_t nowMicros() const override { return 1'700'000'000'000'000 + std::int64_t{QTest::lastMouseTimestamp} * 1000; }
};

/// The home screen in a state container of its own, in English, with the app's
/// real wall clock and the platform's event clock, or both on QTest's stamps,
/// the interface's timers on a tick source that moves only when told, and no
/// precise source: the window system's events time the presses.
class DiagnosticsScreen : public ::testing::Test {
protected:
    /// Opens the screen; `qtestClocks` puts both clocks on QTest's stamps.
    void open(bool qtestClocks = false)
    {
        std::vector<harnox::state::Override> overrides{
            harnox::appSpecProvider.overrideWithValue(harnox::AppSpec{
                "pelloro", "Pelloro", "0.1.0", "Harnox", "https://harnox.example", {1100, 760}, {680, 480}}),
            harnox::settingsServiceProvider.overrideWithValue(std::shared_ptr<harnox::SettingsService>(settings)),
            harnox::harnoxLocaleProvider.overrideWith([]() -> std::unique_ptr<harnox::HarnoxLocaleController> {
                return std::make_unique<harnox::testing::FixedLocaleController<harnox::HarnoxLocale::en>>();
            }),
            harnox::tickSourceProvider.overrideWithValue(std::shared_ptr<harnox::TickSource>(ticks)),
            liveInputProvider.overrideWithValue(makeLiveInput(input::testing::fakeSourceChooser(source), ticks)),
        };
        if (qtestClocks) {
            overrides.push_back(inputEventClockProvider.overrideWithValue(
                std::shared_ptr<const InputEventClock>(std::make_shared<testing::QTestEventClock>())));
            overrides.push_back(harnox::wallClockProvider.overrideWithValue(
                std::shared_ptr<const harnox::WallClock>(std::make_shared<QTestWallClock>())));
        }
        overrides.push_back(harnox::systemBrightnessProvider.overrideWithValue(
            std::shared_ptr<harnox::SystemBrightness>(std::make_shared<harnox::testing::FakeSystemBrightness>())));
        container = std::make_unique<harnox::state::ProviderContainer>(std::move(overrides));
        app = std::make_unique<harnox::HarnoxApp>(*container, buildPelloroHome);
        home = qobject_cast<PelloroHome*>(app->home());
        ASSERT_NE(home, nullptr);
        app->resize(1100, 760);
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }

    void TearDown() override
    {
        app.reset();
        home = nullptr;
        container.reset();
    }

    QMenu& overflowMenu() const
    {
        auto* menu = home->findChild<QMenu*>(QStringLiteral("overflowMenu"));
        EXPECT_NE(menu, nullptr);
        emit menu->aboutToShow();
        return *menu;
    }
    SwitchDiagnosticsWindow* window() const { return home->findChild<SwitchDiagnosticsWindow*>(); }

    std::shared_ptr<harnox::MemorySettingsService> settings = std::make_shared<harnox::MemorySettingsService>();
    std::shared_ptr<harnox::testing::ManualTickSource> ticks = std::make_shared<harnox::testing::ManualTickSource>();
    std::shared_ptr<input::testing::FakeSourceProbe> source = [] {
        auto probe = std::make_shared<input::testing::FakeSourceProbe>();
        probe->startSucceeds = false;
        probe->problemOnFailure = input::SourceProblem::unavailable;
        return probe;
    }();
    std::unique_ptr<harnox::state::ProviderContainer> container;
    std::unique_ptr<harnox::HarnoxApp> app;
    PelloroHome* home = nullptr;
};

TEST_F(DiagnosticsScreen, PressesHandledLateByABusyUiThreadKeepTheirTrueSpacing)
{
    if (!systemInputEventClock()->nowMicros()) {
        GTEST_SKIP() << "the clock of the platform's input events cannot be read here";
    }
    open();
    SwitchDiagnosticsWindow& window = openSwitchDiagnostics(*container, *home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget& area = *window.pressArea();
    QWidget& pad = *home->clickArea();

    const std::uint64_t t0 = eventClockMillis();
    // The test screen's pad: two presses 7 ms apart.
    queueMouse(pad, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, t0);
    queueMouse(pad, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, t0 + 2);
    queueMouse(pad, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, t0 + 7);
    queueMouse(pad, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, t0 + 9);
    // The diagnostics: left bounces 5 ms after its release, right comes back
    // 200 ms after its release.
    queueMouse(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, t0 + 20);
    queueMouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, t0 + 95);
    queueMouse(area, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, t0 + 100);
    queueMouse(area, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, t0 + 180);
    queueMouse(area, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, t0 + 30);
    queueMouse(area, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, t0 + 110);
    queueMouse(area, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, t0 + 310);
    queueMouse(area, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, t0 + 390);

    // The UI thread is busy (a long repaint, a loaded machine) until well after
    // the last event, then handles them all in one go.
    busyUntil(t0 + 450);
    QCoreApplication::sendPostedEvents();

    const auto gap = container->read(zelProvider).stats.lastGapMs();
    ASSERT_TRUE(gap);
    EXPECT_NEAR(static_cast<double>(*gap), 7.0, 2.0);

    const ButtonReport left = window.diagnostics().button(SwitchButton::left);
    const ButtonReport right = window.diagnostics().button(SwitchButton::right);
    EXPECT_EQ(left.chatter, 1);
    ASSERT_TRUE(left.shortestBounceMicros);
    EXPECT_NEAR(static_cast<double>(*left.shortestBounceMicros), 5'000.0, 2'000.0);
    EXPECT_NEAR(static_cast<double>(left.medianHoldMicros.value_or(0)), 77'500.0, 2'000.0);
    EXPECT_EQ(right.chatter, 0);
    EXPECT_NEAR(static_cast<double>(right.shortestGapMicros.value_or(0)), 200'000.0, 2'000.0);
}

TEST_F(DiagnosticsScreen, OpensFromTheOverflowMenuAfterAboutAndByItsShortcut)
{
    open();
    const QList<QAction*> actions = overflowMenu().actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->objectName(), QStringLiteral("about"));
    EXPECT_EQ(actions[2]->objectName(), QStringLiteral("sensorCheck"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Switch diagnostics…"));
    EXPECT_EQ(actions[1]->shortcut(), switchDiagnosticsShortcut());
    EXPECT_EQ(window(), nullptr) << "made on first use";
    actions[1]->trigger();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->isWindow()) << "a window of its own, beside the test screen";
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Switch diagnostics"));
    EXPECT_EQ(window()->pressArea()->accessibleName(), QStringLiteral("Press area"));

    window()->close();
    app->activateWindow();
    QTest::keyClick(app.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(home->findChildren<SwitchDiagnosticsWindow*>().size(), 1);
}

TEST_F(DiagnosticsScreen, ShowsVerdictsKeepsTheBounceWindowAndExportsWithoutTouchingTheTestScreen)
{
    open(true);
    SwitchDiagnosticsWindow& diagnostics = openSwitchDiagnostics(*container, *home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&diagnostics));
    QWindow* handle = diagnostics.windowHandle();
    const QPoint centre = diagnostics.pressArea()->mapTo(&diagnostics, diagnostics.pressArea()->rect().center());
    // Through the window as the platform delivers them; QTest spaces its events
    // 500 ms apart after each release, so this is a clean switch...
    QTest::mouseClick(handle, Qt::LeftButton, {}, centre);
    QTest::mouseClick(handle, Qt::LeftButton, {}, centre);
    // ...and a press straight after a release of the middle button a bounce.
    QTest::mouseClick(handle, Qt::MiddleButton, {}, centre);
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 3;
    QTest::mousePress(handle, Qt::MiddleButton, {}, centre, 1);
    QTest::mouseRelease(handle, Qt::MiddleButton, {}, centre);
    diagnostics.refresh();

    const auto label = [&](const char* name) { return diagnostics.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
    EXPECT_EQ(label("verdict-left"), QStringLiteral("Left: No chatter in 2 presses"));
    EXPECT_EQ(label("chatter-middle"), QStringLiteral("1"));
    EXPECT_TRUE(label("verdict-middle").startsWith(QStringLiteral("Middle: 1 bounce, shortest ")));
    EXPECT_TRUE(label("verdict-middle").endsWith(QStringLiteral(" ms: this switch is failing")));
    EXPECT_EQ(label("verdict-back"), QStringLiteral("Back: Not pressed yet"));
    EXPECT_EQ(diagnostics.logView()->model()->rowCount(), 8);
    EXPECT_EQ(container->read(zelProvider).stats.total(), 0) << "the test screen's figures are untouched";

    diagnostics.findChild<QSlider*>(QStringLiteral("bounceWindow"))->setValue(23);
    EXPECT_EQ(diagnostics.diagnostics().bounceWindowMs(), 25);
    EXPECT_EQ(settings->getInt("diag.bounceWindow"), 25);

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("Schalter 測定.json"));
    EXPECT_TRUE(diagnostics.exportTo(saved));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(label("exportStatus").startsWith(QStringLiteral("Saved to ")));
    const QString refused = folder.filePath(QStringLiteral("missing/log.csv"));
    EXPECT_FALSE(diagnostics.exportTo(refused));
    EXPECT_FALSE(QFileInfo::exists(refused));
    EXPECT_TRUE(label("exportStatus").startsWith(QStringLiteral("Could not save ")));
    EXPECT_TRUE(label("exportStatus").endsWith(QStringLiteral("Nothing was written.")));
}

TEST_F(DiagnosticsScreen, FiguresCatchUpAtTheNextRefreshAndNotWhileClosed)
{
    open(true);
    SwitchDiagnosticsWindow& diagnostics = openSwitchDiagnostics(*container, *home);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&diagnostics));
    const auto presses = [&] { return diagnostics.findChild<QLabel*>(QStringLiteral("presses-left"))->text(); };
    QWidget& area = *diagnostics.pressArea();
    QTest::mouseClick(&area, Qt::LeftButton, {}, area.rect().center());
    EXPECT_EQ(diagnostics.diagnostics().button(SwitchButton::left).presses, 1) << "recorded as it comes";
    EXPECT_EQ(presses(), QStringLiteral("0")) << "shown at the next refresh";
    ticks->advance(SwitchDiagnosticsWindow::refreshInterval);
    EXPECT_EQ(presses(), QStringLiteral("1"));
    EXPECT_EQ(diagnostics.logView()->model()->rowCount(), 2);

    // Closed, it does not refresh; opened again, it shows the run at once.
    diagnostics.close();
    container->read(switchDiagnosticsProvider)->press(SwitchDiagnosticsRuns::windowEvents, SwitchButton::left,
                                                      9'000'000'000);
    ticks->advance(10 * SwitchDiagnosticsWindow::refreshInterval);
    EXPECT_EQ(presses(), QStringLiteral("1"));
    openSwitchDiagnostics(*container, *home);
    EXPECT_EQ(presses(), QStringLiteral("2"));
}

TEST_F(DiagnosticsScreen, WheelTurnsBecomeNotchesAndATurnBackIsAReversal)
{
    open(true);
    SwitchDiagnosticsWindow& diagnostics = openSwitchDiagnostics(*container, *home);
    QWidget& area = *diagnostics.pressArea();
    const auto turn = [&](QPoint angle, bool inverted, int afterMs) {
        QTest::lastMouseTimestamp += afterMs;
        const QPointF at = QRectF(area.rect()).center();
        QWheelEvent event(at, area.mapToGlobal(at), {}, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          inverted);
        event.setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
        QApplication::sendEvent(&area, &event);
    };
    // A fine-grained wheel: three thirds of a notch make one.
    turn({0, -40}, false, 10);
    turn({0, -40}, false, 10);
    turn({0, -40}, false, 10);
    // Natural scrolling reports the content's direction: this is the wheel
    // turning up again, 20 ms after the last notch.
    turn({0, -120}, true, 20);
    // A tilt to the left, well after.
    turn({120, 0}, false, 400);
    const WheelReport wheel = diagnostics.diagnostics().wheel();
    EXPECT_EQ(wheel.down, 1);
    EXPECT_EQ(wheel.up, 1);
    EXPECT_EQ(wheel.left, 1);
    EXPECT_EQ(wheel.reversals, 1);
}

} // namespace
} // namespace pelloro
