#include "DiagnosticsScreens.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "pelloro/platform/InputEventClock.h"
#include "harnox/platform/WallClock.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"
#include "pelloro/ui/diagnostics/SwitchDiagnosticsWindow.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/SystemBrightness.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdio>
#include <memory>

namespace {

using namespace harnox;

/// A wall clock that the session moves along with the events it sends.
class SessionClock final : public WallClock {
public:
    std::int64_t nowMicros() const override { return micros; }
    std::int64_t micros = 1'700'000'000'000'000;
};

/// Event stamps on a clock the app cannot read: they keep their own spacing.
class NoEventClock final : public pelloro::InputEventClock {
public:
    std::optional<std::int64_t> nowMicros() const override { return std::nullopt; }
};

class FixedBrightness final : public SystemBrightness {
public:
    explicit FixedBrightness(Brightness brightness) : _brightness(brightness) {}
    Brightness brightness() const override { return _brightness; }

private:
    Brightness _brightness;
};

void mouse(QWidget& area, QEvent::Type type, Qt::MouseButton button, std::uint64_t stampMillis)
{
    const QPointF at = QRectF(area.rect()).center();
    QMouseEvent event(type, at, area.mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    event.setTimestamp(stampMillis);
    QApplication::sendEvent(&area, &event);
}

void wheel(QWidget& area, int angle, std::uint64_t stampMillis)
{
    const QPointF at = QRectF(area.rect()).center();
    QWheelEvent event(at, area.mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(stampMillis);
    QApplication::sendEvent(&area, &event);
}

void playSession(QWidget& area, SessionClock& clock)
{
    std::uint64_t t = 10'000;
    const std::int64_t start = clock.micros;
    const auto at = [&] {
        clock.micros = start + static_cast<std::int64_t>(t) * 1000;
        return t;
    };
    const auto click = [&](Qt::MouseButton button, std::uint64_t hold, std::uint64_t pause) {
        mouse(area, QEvent::MouseButtonPress, button, at());
        t += hold;
        mouse(area, QEvent::MouseButtonRelease, button, at());
        t += pause;
    };
    for (int i = 0; i < 12; ++i) {
        click(Qt::LeftButton, 70 + static_cast<std::uint64_t>(i % 4) * 9, 180);
    }
    click(Qt::MiddleButton, 90, 4);
    click(Qt::MiddleButton, 3, 300);
    click(Qt::MiddleButton, 85, 12);
    click(Qt::MiddleButton, 80, 400);
    click(Qt::RightButton, 95, 350);
    click(Qt::BackButton, 60, 300);
    for (const int angle : {-120, -120, -120, 120, -120, -120}) {
        wheel(area, angle, at());
        t += 30;
    }
}

} // namespace

bool renderDiagnostics(const QString& folder, ThemeMode mode, HarnoxLocale locale)
{
    auto clock = std::make_shared<SessionClock>();
    state::ProviderContainer container({
        appSpecProvider.overrideWithValue(AppSpec{"pelloro", "Pelloro", "0.1.0", "Harnox", configuredHomeUrl(),
                                                  {1100, 760}, {680, 480}}),
        settingsServiceProvider.overrideWithValue(std::shared_ptr<SettingsService>(std::make_shared<MemorySettingsService>())),
        wallClockProvider.overrideWithValue(std::shared_ptr<const WallClock>(clock)),
        pelloro::inputEventClockProvider.overrideWithValue(
            std::shared_ptr<const pelloro::InputEventClock>(std::make_shared<NoEventClock>())),
        systemBrightnessProvider.overrideWithValue(std::make_shared<FixedBrightness>(Brightness::light)),
    });
    container.notifier(themeModeProvider).set(mode);
    container.notifier(harnoxLocaleProvider).set(locale);
    // What the app root does for the look in force.
    const bool dark = mode == ThemeMode::dark;
    (dark ? HarnoxTheme::dark() : HarnoxTheme::light()).apply(*qApp);

    pelloro::SwitchDiagnosticsWindow window(container);
    window.resize(1000, 720);
    window.show();
    playSession(*window.pressArea(), *clock);
    window.refresh();
    QApplication::processEvents();
    const QString code = QString::fromLatin1(localeCode(locale).data(), qsizetype(localeCode(locale).size()));
    const QString name = QStringLiteral("%1/diagnostics-%2-%3.png")
                             .arg(folder, mode == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light"), code);
    const bool saved = window.grab().save(name);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", name.toLocal8Bit().constData());
    return saved;
}
