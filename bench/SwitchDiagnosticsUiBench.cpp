// The switch diagnostics' window with a full event log (10 000 events):
//   logRepaint: the event log's table painted again, as after every refresh
//   refresh:    the figures and the log brought up to date after one more event,
//               then the window's changed parts painted
#include "harnox/app/AppSpec.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "pelloro/input/SourceChoice.h"
#include "pelloro/ui/LiveInputProvider.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"
#include "harnox/ui/widgets/HarnoxTheme.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include <memory>

namespace pelloro {
namespace {

struct Window {
    Window()
    {
        harnox::HarnoxTheme::light().apply(*qApp);
        window = std::make_unique<SwitchDiagnosticsWindow>(container);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        for (std::size_t i = 0; i < SwitchDiagnostics::logCapacity; ++i) {
            event();
        }
        window->refresh();
        QApplication::processEvents();
    }

    /// One press or release at the press area, alternately.
    void event()
    {
        QWidget& area = *window->pressArea();
        const QPointF at = QRectF(area.rect()).center();
        const bool press = (_events++ % 2) == 0;
        QMouseEvent mouse(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, area.mapToGlobal(at),
                          Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        mouse.setTimestamp(_events * 7);
        QApplication::sendEvent(&area, &mouse);
    }

    harnox::state::ProviderContainer container{{
        harnox::appSpecProvider.overrideWithValue(
            harnox::AppSpec{"pelloro", "Pelloro", "0.1.0", "Harnox", "https://harnox.example", {1100, 760}, {680, 480}}),
        harnox::settingsServiceProvider.overrideWithValue(
            std::shared_ptr<harnox::SettingsService>(std::make_shared<harnox::MemorySettingsService>())),
        // No precise source: the window system's events, which the benchmark sends, time the presses.
        liveInputProvider.overrideWithValue(makeLiveInput([] { return input::SourceChoice{}; },
                                                          std::make_shared<harnox::QtTickSource>())),
    }};
    std::unique_ptr<SwitchDiagnosticsWindow> window;

private:
    std::uint64_t _events = 0;
};

void logRepaint(benchmark::State& state)
{
    Window window;
    QWidget* log = window.window->logView()->viewport();
    for (auto _ : state) {
        log->repaint();
    }
    state.counters["rows"] = window.window->logView()->model()->rowCount();
}
BENCHMARK(logRepaint)->Unit(benchmark::kMicrosecond);

void refresh(benchmark::State& state)
{
    Window window;
    for (auto _ : state) {
        window.event();
        window.window->refresh();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::processEvents();
    }
}
BENCHMARK(refresh)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelloro
