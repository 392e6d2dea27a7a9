// Renders the whole home screen, the switch diagnostics' window and the sensor check's tabs, frame included, in the light and the dark look,
// in several languages and at the default and the smallest window size, to PNG
// files for a look by eye; at the default size also the About dialog with its
// licences shown. Runs offscreen; usage: render_screens OUTPUT_FOLDER
#include "DiagnosticsScreens.h"
#include "SensorScreens.h"
#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/widgets/HarnoxAboutDialog.h"
#include "harnox/app/widgets/HarnoxApp.h"
#include "pelloro/logic/ZelProvider.h"
#include "harnox/platform/WallClock.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"
#include "harnox/state/ProviderContainer.h"
#include "pelloro/ui/PelloroHome.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/SystemBrightness.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using namespace harnox;

class StillClock final : public WallClock {
public:
    std::int64_t nowMicros() const override { return micros; }
    std::int64_t micros = 1'700'000'000'000'000;
};

class FixedBrightness final : public SystemBrightness {
public:
    Brightness brightness() const override { return Brightness::light; }
};

/// A test run in progress: a few presses of each button, the last two 180 ms
/// apart, so that every figure and the verdict show something.
void playSomePresses(state::ProviderContainer& container, StillClock& clock)
{
    using pelloro::ClickButton;
    const ClickButton presses[] = {ClickButton::left,  ClickButton::left,   ClickButton::right, ClickButton::left,
                                   ClickButton::middle, ClickButton::left, ClickButton::right, ClickButton::left};
    for (const ClickButton button : presses) {
        clock.micros += 180'000;
        container.notifier(pelloro::zelProvider).record(button);
    }
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool render(const QString& folder, ThemeMode mode, HarnoxLocale locale, QSize size)
{
    auto clock = std::make_shared<StillClock>();
    state::ProviderContainer container({
        appSpecProvider.overrideWithValue(AppSpec{"pelloro", "Pelloro", "0.1.0", "Harnox", configuredHomeUrl(),
                                                  {1100, 760}, {680, 480}}),
        settingsServiceProvider.overrideWithValue(std::make_shared<MemorySettingsService>()),
        wallClockProvider.overrideWithValue(clock),
        systemBrightnessProvider.overrideWithValue(std::make_shared<FixedBrightness>()),
    });
    container.notifier(themeModeProvider).set(mode);
    container.notifier(harnoxLocaleProvider).set(locale);

    auto app = std::make_unique<HarnoxApp>(container, pelloro::buildPelloroHome);
    app->resize(size);
    app->show();
    playSomePresses(container, *clock);
    wait(300); // the press flash and any look change are over
    const QString name = QStringLiteral("%1/home-%2-%3-%4x%5.png")
                             .arg(folder, mode == ThemeMode::dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                  QString::fromLatin1(localeCode(locale).data(), qsizetype(localeCode(locale).size())))
                             .arg(size.width())
                             .arg(size.height());
    bool saved = app->grab().save(name);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", name.toLocal8Bit().constData());
    if (size == QSize(1100, 760)) {
        // The About dialog over it, with the licences shown.
        auto* dialog = new HarnoxAboutDialog(container, app.get());
        dialog->open();
        if (auto* licences = dialog->findChild<QPushButton*>(QStringLiteral("licencesButton"))) {
            licences->click();
        }
        wait(50);
        QString aboutName = name;
        aboutName.replace(QStringLiteral("/home-"), QStringLiteral("/about-"));
        const bool aboutSaved = dialog->grab().save(aboutName);
        std::printf("%s %s\n", aboutSaved ? "wrote" : "FAILED", aboutName.toLocal8Bit().constData());
        saved = saved && aboutSaved;
        dialog->close();
    }
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(folder);
    bool allWritten = true;
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        for (const HarnoxLocale locale : {HarnoxLocale::en, HarnoxLocale::de, HarnoxLocale::ja, HarnoxLocale::ko}) {
            for (const QSize size : {QSize(1100, 760), QSize(680, 480)}) {
                allWritten = render(folder, mode, locale, size) && allWritten;
            }
            allWritten = renderDiagnostics(folder, mode, locale) && allWritten;
            allWritten = renderSensorCheck(folder, mode, locale) && allWritten;
        }
    }
    return allWritten ? 0 : 1;
}
