// One press on the pad end to end in the real widget tree at the default window
// size: the mouse event enters through the window, the controller records it, the
// panel and the pad take the new state, and the screen is painted offscreen.
//   pressAndGrab:    press and release, then the whole screen rendered (QWidget::grab)
//   pressAndRepaint: press and release, then only what changed repainted by Qt's
//                    own update path (the window's backing store)
//   themeFrame:      one frame of the animated change between the light and the
//                    dark look as the app root does it: the palette, the colours
//                    the style draws with and those widgets paint themselves, then
//                    repainted
#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "pelloro/logic/ZelProvider.h"
#include "harnox/platform/WallClock.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "pelloro/ui/ClickArea.h"
#include "pelloro/ui/PelloroHome.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ColorSchemeLerp.h"
#include "harnox/ui/widgets/HarnoxTheme.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace pelloro {
namespace {

/// A clock that moves 97 ms at every reading of a press, so the window of recent
/// presses stays at a realistic burst (about ten a second).
class SteppingClock final : public harnox::WallClock {
public:
    std::int64_t nowMicros() const override { return _micros; }
    void step() { _micros += 97'000; }

private:
    std::int64_t _micros = 1'700'000'000'000'000;
};

struct Screen {
    Screen()
    {
        harnox::HarnoxTheme::light().apply(*qApp);
        home = std::make_unique<PelloroHome>(container);
        home->resize(1100, 760);
        home->show();
        (void)QTest::qWaitForWindowExposed(home.get());
        QApplication::processEvents();
    }

    void press()
    {
        clock->step();
        ClickArea& pad = *home->clickArea();
        const QPoint at = pad.mapTo(home.get(), pad.rect().center());
        QTest::mousePress(home->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(home->windowHandle(), Qt::LeftButton, {}, at);
    }

    std::shared_ptr<SteppingClock> clock = std::make_shared<SteppingClock>();
    harnox::state::ProviderContainer container{{
        harnox::appSpecProvider.overrideWithValue(
            harnox::AppSpec{"pelloro", "Pelloro", "0.1.0", "Harnox", "https://harnox.example", {1100, 760}, {680, 480}}),
        harnox::settingsServiceProvider.overrideWithValue(std::make_shared<harnox::MemorySettingsService>()),
        harnox::wallClockProvider.overrideWithValue(clock),
    }};
    std::unique_ptr<PelloroHome> home;
};

void pressAndGrab(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        screen.press();
        QPixmap frame = screen.home->grab();
        benchmark::DoNotOptimize(frame);
    }
    state.counters["total"] = static_cast<double>(screen.container.read(zelProvider).stats.total());
}
BENCHMARK(pressAndGrab)->Unit(benchmark::kMicrosecond);

void pressAndRepaint(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state) {
        screen.press();
        // Delivers the pending update request: the dirty parts of the pad and the
        // panel are painted into the window's backing store and flushed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::processEvents();
    }
}
BENCHMARK(pressAndRepaint)->Unit(benchmark::kMicrosecond);

/// One step of the change from light to dark at a fraction that moves every
/// iteration, so that every frame has new colours to show.
void themeFrame(benchmark::State& state)
{
    Screen screen;
    const harnox::ColorScheme& light = harnox::harnoxColorScheme(harnox::Brightness::light);
    const harnox::ColorScheme& dark = harnox::harnoxColorScheme(harnox::Brightness::dark);
    int frame = 0;
    for (auto _ : state) {
        const double t = (1 + frame++ % 11) / 12.0;
        harnox::HarnoxTheme theme = harnox::HarnoxTheme::light();
        theme.scheme = harnox::lerpColorScheme(light, dark, t);
        theme.applyPalette(*qApp);
        // Qt hands the new palette to the widgets from its event queue; the
        // repaints they ask for then go out together.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        QApplication::processEvents();
    }
    harnox::HarnoxTheme::light().apply(*qApp);
}
BENCHMARK(themeFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelloro
