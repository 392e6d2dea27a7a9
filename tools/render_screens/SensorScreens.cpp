/*
 * Feeds a made-up stream of mouse and touchpad reports to the sensor window and saves a picture of
 * each of its three tabs. The reports are pushed into the scripted source's queue and delivered
 * once, after the window is shown; the tabs are then selected, refreshed and grabbed in turn, so
 * they share the same data.
 */
#include "SensorScreens.h"

#include "ScriptedSource.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/SystemBrightness.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/ui/LiveInputProvider.h"
#include "pelloro/ui/sensor/CpiPage.h"
#include "pelloro/ui/sensor/SensorCheckWindow.h"

#include <QApplication>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace harnox;
using pelloro::input::RawReport;

class FixedBrightness final : public SystemBrightness {
public:
    Brightness brightness() const override { return Brightness::light; }
};

/// A mouse at 1000 Hz with a little jitter, a missed report now and then and a
/// bunch of two, in two bursts; a touchpad at 125 Hz; then six CPI passes.
std::vector<RawReport> session()
{
    std::vector<RawReport> reports;
    std::int64_t t = 1'000'000;
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < 2500; ++i) {
            // Added to a copy of t, so it shifts one report by at most 40 microseconds and does
            // not build up.
            const std::int64_t jitter = static_cast<std::int64_t>(std::lround(std::sin(i * 0.7) * 40));
            // Reports 399, 799 and so on come 2 ms after the one before; reports 0, 517, 1034 and
            // so on after only 150 microseconds. Two neighbours' jitter can close that gap by 80
            // at most, so the order holds.
            t += i % 400 == 399 ? 2000 : i % 517 == 0 ? 150 : 1000;
            reports.push_back({.timeMicros = t + jitter, .device = 0, .dx = i % 2 ? -3 : 3, .dy = 1});
        }
        t += 300'000;
    }
    for (int i = 0; i < 200; ++i) {
        // These times run from 1'000'000 to 2'592'000, inside the mouse's first burst, although
        // they are appended after both bursts.
        reports.push_back({.timeMicros = 1'000'000 + i * 8000, .device = 1, .dx = 1});
    }
    for (int pass = 0; pass < 6; ++pass) {
        // Even passes go right, odd ones back left, each between a left press and its release.
        const int way = pass % 2 == 0 ? 1 : -1;
        reports.push_back({.timeMicros = t += 1000, .device = 0, .pressed = pelloro::input::buttonBit::left});
        for (int i = 0; i < 400; ++i) {
            // Steps of 7, 8 and 9 counts take turns, and the pass number shifts where they begin.
            // Pass 0 adds up to 3199 counts, pass 1 to -3200 and pass 2 to 3201, so the passes
            // differ slightly. The comparison gives dy 1 on every 25th report, 16 counts a pass.
            reports.push_back(
                {.timeMicros = t += 1000, .device = 0, .dx = way * (8 + (i + pass) % 3 - 1), .dy = i % 25 == 0});
        }
        reports.push_back({.timeMicros = t += 1000, .device = 0, .released = pelloro::input::buttonBit::left});
    }
    // Needed because the touchpad's reports lie in the middle of the mouse's time span. No two
    // mouse reports share a time, so presses and releases keep their place around the movement.
    std::sort(reports.begin(), reports.end(),
              [](const RawReport& a, const RawReport& b) { return a.timeMicros < b.timeMicros; });
    return reports;
}

} // namespace

bool renderSensorCheck(const QString& folder, ThemeMode mode, HarnoxLocale locale)
{
    // Filled and cleared by the scripted source through a reference, so it has to outlive the
    // container and the window declared below.
    pelloro::input::ReportQueue* queue = nullptr;
    const auto choose = [&] {
        pelloro::input::SourceChoice choice;
        choice.kind = pelloro::input::SourceKind::x11Raw;
        choice.deviceAccessWouldHelp = true;
        choice.source = std::make_unique<ScriptedSource>(queue);
        return choice;
    };
    state::ProviderContainer container({
        appSpecProvider.overrideWithValue(AppSpec{"pelloro", "Pelloro", "0.1.0", "Harnox", configuredHomeUrl(),
                                                  {1100, 760}, {680, 480}}),
        settingsServiceProvider.overrideWithValue(
            std::shared_ptr<SettingsService>(std::make_shared<MemorySettingsService>())),
        systemBrightnessProvider.overrideWithValue(std::make_shared<FixedBrightness>()),
        pelloro::liveInputProvider.overrideWithValue(
            pelloro::makeLiveInput(choose, std::make_shared<harnox::QtTickSource>())),
    });
    container.notifier(themeModeProvider).set(mode);
    container.notifier(harnoxLocaleProvider).set(locale);
    const bool dark = mode == ThemeMode::dark;
    (dark ? HarnoxTheme::dark() : HarnoxTheme::light()).apply(*qApp);

    pelloro::SensorCheckWindow window(container);
    window.resize(680, 480);
    window.show();
    if (queue != nullptr) {
        queue->addDevice({0, "USB Optical Mouse"});
        queue->addDevice({1, "SynPS/2 Synaptics TouchPad"});
        queue->push(session());
    }
    container.read(pelloro::liveInputProvider)->deliver();
    QApplication::processEvents();
    const QString code = QString::fromLatin1(localeCode(locale).data(), qsizetype(localeCode(locale).size()));
    const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
    bool saved = true;
    // Must follow the order of the window's tabs, since the index picks both the page and the file
    // name.
    const char* tabs[] = {"rate", "cpi", "source"};
    for (int tab = 0; tab < 3; ++tab) {
        window.tabs()->setCurrentIndex(tab);
        window.refresh();
        // A figure that needs more room asks for a new layout, which the next
        // turns of the event loop carry out.
        for (int turn = 0; turn < 3; ++turn) {
            QApplication::processEvents();
        }
        const QString name = QStringLiteral("%1/sensor-%2-%3-%4.png").arg(folder, QLatin1String(tabs[tab]), look, code);
        const bool written = window.grab().save(name);
        std::printf("%s %s\n", written ? "wrote" : "FAILED", name.toLocal8Bit().constData());
        // A failed file is remembered but does not stop the loop, so the other tabs are still
        // written.
        saved = saved && written;
    }
    return saved;
}
