#pragma once

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "input/FakeInputSource.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/logic/ZelProvider.h"
#include "pelloro/platform/InputEventClock.h"
#include "harnox/platform/WallClock.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "support/FakeSystemBrightness.h"
#include "support/FakeWallClock.h"
#include "support/FixedLocaleController.h"
#include "support/ManualTickSource.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "pelloro/ui/ClickArea.h"
#include "pelloro/ui/ControlPanel.h"
#include "pelloro/ui/LiveInputProvider.h"
#include "pelloro/ui/PelloroHome.h"
#include "harnox/app/widgets/HarnoxApp.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/SystemBrightness.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <memory>
#include <vector>

namespace pelloro::testing {

/// The clock of input events as QTest stamps them: every event it sends is
/// handled the moment it happens, so presses take the fake wall clock's time.
class QTestEventClock final : public InputEventClock {
public:
    std::optional<std::int64_t> nowMicros() const override { return std::int64_t{QTest::lastMouseTimestamp} * 1000; }
};

/// The test screen in a state container of its own: an in-memory settings store, a
/// wall clock and a tick source for the interface's timers that move only when
/// told, English as the first language and the light look. `open` builds and
/// shows the app's root with the home screen in it, as the program does; settings
/// stored before are what the test controller starts from.
class ScreenTest : public ::testing::Test {
protected:
    static constexpr std::int64_t startMs = 1'000'000;

    void open(QSize size = {1100, 760})
    {
        app = std::make_unique<harnox::HarnoxApp>(container, buildPelloroHome);
        home = qobject_cast<PelloroHome*>(app->home());
        ASSERT_NE(home, nullptr);
        app->resize(size);
        app->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.get()));
    }

    template <class W = QLabel>
    W* part(const char* name) const
    {
        auto* found = home->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString text(const char* name) const { return part<QLabel>(name)->text(); }
    QColor textColor(const char* name) const { return part<QLabel>(name)->palette().color(QPalette::WindowText); }
    /// A role of the scheme the interface shows now.
    static QColor role(harnox::Argb harnox::ColorScheme::*member)
    {
        return harnox::qColor(harnox::currentColorScheme().*member);
    }

    /// Lets the posted events run (layouts, repaints): no time passes.
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
    }

    ClickArea& pad() const { return *home->clickArea(); }

    /// What a screen reader reads of `widget`.
    static QString spoken(QWidget& widget, QAccessible::Text kind)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
        return accessible != nullptr ? accessible->text(kind) : QStringLiteral("<not accessible>");
    }
    ClickStats stats() const { return container.read(zelProvider).stats; }

    /// Where `local` of `widget` lies in the window, for events sent through it.
    QPoint inWindow(QWidget& widget, QPoint local) const { return widget.mapTo(app.get(), local); }

    /// A press and release of `button` at the pad's centre (or `local`), through
    /// the window as the platform delivers them.
    void clickPad(Qt::MouseButton button, std::optional<QPoint> local = std::nullopt)
    {
        const QPoint at = inWindow(pad(), local.value_or(pad().rect().center()));
        QTest::mouseClick(app->windowHandle(), button, {}, at);
    }

    /// What the precise source's thread hands over, delivered as the event loop does.
    void feed(const std::vector<input::RawReport>& reports, std::vector<input::DeviceInfo> devices = {})
    {
        ASSERT_NE(source->queue, nullptr) << "the source is not running";
        for (input::DeviceInfo& device : devices) {
            source->queue->addDevice(std::move(device));
        }
        source->queue->push(reports);
        container.read(liveInputProvider)->deliver();
    }

    void pressAt(std::int64_t offsetMs, Qt::MouseButton button = Qt::LeftButton)
    {
        clock->setMillis(startMs + offsetMs);
        clickPad(button);
    }

    std::shared_ptr<harnox::MemorySettingsService> settings = std::make_shared<harnox::MemorySettingsService>();
    std::shared_ptr<harnox::testing::FakeWallClock> clock =
        std::make_shared<harnox::testing::FakeWallClock>(startMs * 1000);
    std::shared_ptr<harnox::testing::FakeSystemBrightness> system =
        std::make_shared<harnox::testing::FakeSystemBrightness>();
    std::shared_ptr<harnox::testing::ManualTickSource> ticks = std::make_shared<harnox::testing::ManualTickSource>();
    /// The precise source of the app: a fake that the test feeds.
    std::shared_ptr<input::testing::FakeSourceProbe> source = std::make_shared<input::testing::FakeSourceProbe>();
    mutable harnox::state::ProviderContainer container{{
        liveInputProvider.overrideWithValue(makeLiveInput(input::testing::fakeSourceChooser(source), ticks)),
        harnox::appSpecProvider.overrideWithValue(harnox::AppSpec{
            "pelloro", "Pelloro", "0.1.0", "Harnox", "https://harnox.example", {1100, 760}, {680, 480}}),
        harnox::settingsServiceProvider.overrideWithValue(settings),
        harnox::wallClockProvider.overrideWithValue(clock),
        harnox::tickSourceProvider.overrideWithValue(std::shared_ptr<harnox::TickSource>(ticks)),
        inputEventClockProvider.overrideWithValue(
            std::shared_ptr<const InputEventClock>(std::make_shared<QTestEventClock>())),
        harnox::systemBrightnessProvider.overrideWithValue(std::shared_ptr<harnox::SystemBrightness>(system)),
        harnox::harnoxLocaleProvider.overrideWith([]() -> std::unique_ptr<harnox::HarnoxLocaleController> {
            return std::make_unique<harnox::testing::FixedLocaleController<harnox::HarnoxLocale::en>>();
        }),
    }};
    std::unique_ptr<harnox::HarnoxApp> app;
    /// The home screen inside `app`.
    PelloroHome* home = nullptr;
};

} // namespace pelloro::testing
