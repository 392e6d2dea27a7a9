/*
 * Plays one scripted mouse session into a diagnostics window and saves a picture of it, once per
 * way of timing. The same steps are either sent to the press area as Qt events or turned into raw
 * reports and pushed into the queue of a scripted source. Each picture gets its own provider
 * container, clock and window, so nothing carries over from one to the next. Input has to be
 * delivered and the window refreshed before it is grabbed.
 */
#include "DiagnosticsScreens.h"

#include "ScriptedSource.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "pelloro/platform/InputEventClock.h"
#include "harnox/platform/WallClock.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "pelloro/input/SourceChoice.h"
#include "pelloro/ui/LiveInputProvider.h"
#include "pelloro/ui/QtPointerButtons.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/SystemBrightness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace harnox;
using pelloro::input::RawReport;

/// A wall clock that the session moves along with the events it sends.
class SessionClock final : public WallClock {
public:
    std::int64_t nowMicros() const override { return micros; }
    // Starts at a fixed moment instead of the real time, so a picture does not depend on when the
    // tool runs. It is public because playWindowEvents moves it while the container holds the same
    // clock as const.
    std::int64_t micros = 1'700'000'000'000'000;
};

/// Event stamps on a clock the app cannot read: they keep their own spacing.
class NoEventClock final : public pelloro::InputEventClock {
public:
    std::optional<std::int64_t> nowMicros() const override { return std::nullopt; }
};

// Pins the brightness that the app would otherwise ask the desktop for, so the machine's own look
// has no influence on the pictures.
class FixedBrightness final : public SystemBrightness {
public:
    explicit FixedBrightness(Brightness brightness) : _brightness(brightness) {}
    Brightness brightness() const override { return _brightness; }

private:
    Brightness _brightness;
};

/// One step of the session: a press, a release or a wheel notch (up for a
/// positive angle), at a time in microseconds.
struct Step {
    enum class Kind { press, release, notch } kind;
    Qt::MouseButton button = Qt::NoButton;
    int angle = 0;
    // Counted on the session's own scale, not as wall time; playWindowEvents adds it to the
    // clock's start.
    std::int64_t atMicros = 0;
};

/// A clean left button, a bouncing middle one, the right and back buttons
/// once, a few wheel notches with one reversal. The times carry microseconds, as
/// a precise source gives them; the window system's events keep the milliseconds.
std::vector<Step> session()
{
    std::vector<Step> steps;
    std::int64_t t = 10'000'000;
    const auto click = [&](Qt::MouseButton button, std::int64_t holdMs, std::int64_t pauseMs) {
        // Depends only on the number of steps so far, so each run gives the same times. The second
        // click finds 2 steps: jitter 274, press at 10'250'274, release 79 ms later with half the
        // jitter, at 10'329'137. It stays below 1 ms and is not added to t, so even the 3 ms hold
        // keeps its press before its release.
        const std::int64_t jitter = static_cast<std::int64_t>(steps.size()) * 137 % 1000;
        steps.push_back({Step::Kind::press, button, 0, t + jitter});
        t += holdMs * 1000;
        steps.push_back({Step::Kind::release, button, 0, t + jitter / 2});
        t += pauseMs * 1000;
    };
    for (int i = 0; i < 12; ++i) {
        // Holds cycle through 70, 79, 88 and 97 ms, with 180 ms between clicks.
        click(Qt::LeftButton, 70 + (i % 4) * 9, 180);
    }
    // Two pairs: the first opens for 4 ms and closes again for just 3 ms, the second opens for 12
    // ms between two presses of ordinary length.
    click(Qt::MiddleButton, 90, 4);
    click(Qt::MiddleButton, 3, 300);
    click(Qt::MiddleButton, 85, 12);
    click(Qt::MiddleButton, 80, 400);
    click(Qt::RightButton, 95, 350);
    click(Qt::BackButton, 60, 300);
    for (const int angle : {-120, -120, -120, 120, -120, -120}) {
        // Notches come 30 ms apart and without jitter; the single positive angle, in fourth place,
        // is the reversal.
        steps.push_back({Step::Kind::notch, Qt::NoButton, angle, t});
        t += 30'000;
    }
    return steps;
}

/// Plays the session as the window system's events on the press area, the
/// clock moved along.
void playWindowEvents(QWidget& area, SessionClock& clock)
{
    // Kept apart because each step sets the clock from this base; adding to the moving value would
    // count earlier steps again.
    const std::int64_t start = clock.micros;
    const QPointF at = QRectF(area.rect()).center();
    for (const Step& step : session()) {
        // Cuts the microseconds off: 10'250'274 becomes stamp 10'250, and the clock then reads
        // start plus 10'250'000. Clock and event stamp therefore agree to the millisecond.
        const auto stamp = static_cast<std::uint64_t>(step.atMicros / 1000);
        clock.micros = start + static_cast<std::int64_t>(stamp) * 1000;
        if (step.kind == Step::Kind::notch) {
            QWheelEvent event(at, area.mapToGlobal(at), {}, {0, step.angle}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            event.setTimestamp(stamp);
            QApplication::sendEvent(&area, &event);
            continue;
        }
        const bool press = step.kind == Step::Kind::press;
        // Qt's buttons argument is the state after the event, so a release passes none. That holds
        // because the session never has two buttons down at once.
        QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, area.mapToGlobal(at),
                          step.button, press ? Qt::MouseButtons(step.button) : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(stamp);
        // sendEvent handles the event before it returns and does not take ownership, so an event
        // on the stack is enough and the clock still shows this step's time.
        QApplication::sendEvent(&area, &event);
    }
}

/// The session as a precise source's reports of a mouse, after a touchpad's click.
std::vector<RawReport> sessionReports()
{
    namespace bit = pelloro::input::buttonBit;
    // The touchpad's click ends at 9'080'000, before the session's first step at 10'000'000, so
    // the list is in time order without sorting.
    std::vector<RawReport> reports = {{.timeMicros = 9'000'000, .device = 1, .pressed = bit::left},
                                      {.timeMicros = 9'080'000, .device = 1, .released = bit::left}};
    // A report's button bits follow the order of the switches.
    const auto bitOf = [](Qt::MouseButton button) {
        const std::optional<pelloro::SwitchButton> watched = pelloro::switchButton(pelloro::pointerButtons(button));
        // The switch's position becomes its bit, so position 2 gives 4. A button that is not
        // watched gives 0, and its report goes out with no bit set.
        return static_cast<std::uint8_t>(watched ? 1u << static_cast<unsigned>(*watched) : 0u);
    };
    for (const Step& step : session()) {
        RawReport report{.timeMicros = step.atMicros, .device = 0};
        if (step.kind == Step::Kind::notch) {
            // One notch is 120 in Qt's angle units, so the wheel field gets 1 or -1.
            report.wheel = static_cast<std::int16_t>(step.angle / 120);
        } else {
            (step.kind == Step::Kind::press ? report.pressed : report.released) = bitOf(step.button);
        }
        reports.push_back(report);
    }
    return reports;
}

/// What the session is timed by.
enum class Timing { windowEvents, precise, unplugged };

bool renderOne(const QString& folder, ThemeMode mode, HarnoxLocale locale, Timing timing)
{
    auto clock = std::make_shared<SessionClock>();
    // The scripted source writes its queue's address here on start and null on stop, through a
    // reference. It must be declared before the container and the window so that it outlives both.
    pelloro::input::ReportQueue* queue = nullptr;
    const auto choose = [&queue, timing] {
        pelloro::input::SourceChoice choice;
        // With window events the choice stays as constructed, without a source, and the queue
        // pointer stays null.
        if (timing != Timing::windowEvents) {
            choice.kind = pelloro::input::SourceKind::x11Raw;
            choice.source = std::make_unique<ScriptedSource>(queue);
        }
        return choice;
    };
    state::ProviderContainer container({
        appSpecProvider.overrideWithValue(AppSpec{"pelloro", "Pelloro", "0.1.0", "Harnox", configuredHomeUrl(),
                                                  {1100, 760}, {680, 480}}),
        settingsServiceProvider.overrideWithValue(std::shared_ptr<SettingsService>(std::make_shared<MemorySettingsService>())),
        wallClockProvider.overrideWithValue(std::shared_ptr<const WallClock>(clock)),
        pelloro::inputEventClockProvider.overrideWithValue(
            std::shared_ptr<const pelloro::InputEventClock>(std::make_shared<NoEventClock>())),
        systemBrightnessProvider.overrideWithValue(std::make_shared<FixedBrightness>(Brightness::light)),
        pelloro::liveInputProvider.overrideWithValue(pelloro::makeLiveInput(choose, std::make_shared<QtTickSource>())),
    });
    container.notifier(themeModeProvider).set(mode);
    container.notifier(harnoxLocaleProvider).set(locale);
    // What the app root does for the look in force.
    const bool dark = mode == ThemeMode::dark;
    (dark ? HarnoxTheme::dark() : HarnoxTheme::light()).apply(*qApp);

    pelloro::SwitchDiagnosticsWindow window(container);
    window.resize(1000, 720);
    window.show();
    QWidget& area = *window.pressArea();
    if (timing == Timing::windowEvents) {
        playWindowEvents(area, *clock);
    } else if (queue != nullptr) {
        // The pointer rests over the press area, where the source's presses count.
        const QPointF at = QRectF(area.rect()).center();
        QEnterEvent enter(at, at, area.mapToGlobal(at));
        QApplication::sendEvent(&area, &enter);
        // The ids match the device field of the reports: 0 is the mouse that plays the session, 1
        // the touchpad. Both are made known before the first report that names them.
        queue->addDevice({0, "USB Optical Mouse"});
        queue->addDevice({1, "SynPS/2 Synaptics TouchPad"});
        queue->push(sessionReports());
        // Set after the push, so the session's reports are already queued when the source's
        // problem appears.
        if (timing == Timing::unplugged) {
            queue->setProblem(pelloro::input::SourceProblem::deviceGone);
        }
    }
    // Called by hand so the window does not depend on a timer firing before the grab; refresh
    // comes after it to show what was delivered.
    container.read(pelloro::liveInputProvider)->deliver();
    window.refresh();
    QApplication::processEvents();
    // The length is passed along, so the code need not end in a null character.
    const QString code = QString::fromLatin1(localeCode(locale).data(), qsizetype(localeCode(locale).size()));
    const QString variant = timing == Timing::precise     ? QStringLiteral("precise-")
                            : timing == Timing::unplugged ? QStringLiteral("unplugged-")
                                                          : QString();
    // The variant carries its own trailing dash and is empty for window events, which gives
    // diagnostics-dark-CODE.png beside diagnostics-precise-dark-CODE.png. Passing the four values
    // in one arg call keeps a percent sign in the folder from being taken for a placeholder.
    const QString name = QStringLiteral("%1/diagnostics-%2%3-%4.png")
                             .arg(folder, variant, dark ? QStringLiteral("dark") : QStringLiteral("light"), code);
    const bool saved = window.grab().save(name);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", name.toLocal8Bit().constData());
    return saved;
}

} // namespace

bool renderDiagnostics(const QString& folder, ThemeMode mode, HarnoxLocale locale)
{
    bool saved = true;
    for (const Timing timing : {Timing::windowEvents, Timing::precise, Timing::unplugged}) {
        // renderOne stands on the left of && so that the remaining pictures are still drawn after
        // one has failed.
        saved = renderOne(folder, mode, locale, timing) && saved;
    }
    return saved;
}
