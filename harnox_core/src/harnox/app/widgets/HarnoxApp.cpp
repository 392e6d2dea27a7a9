#include "harnox/app/widgets/HarnoxApp.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "harnox/ui/ColorSchemeLerp.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/HarnoxTheme.h"
#include "harnox/ui/widgets/QtText.h"
#include "harnox/ui/widgets/SystemBrightness.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace harnox {
namespace {

using namespace std::chrono_literals;

// Length of the animated change between the light and the dark look, and the
// time between two of its frames.
constexpr TickSource::Duration themeChange = 200ms;
constexpr TickSource::Duration frameInterval = 16ms;

} // namespace

struct HarnoxApp::Parts {
    Parts(state::ProviderContainer& owner, HomeBuilder homeBuilder)
        : container(owner), builder(std::move(homeBuilder))
    {
    }

    state::ProviderContainer& container;
    HomeBuilder builder;
    QVBoxLayout* layout = nullptr;
    QPointer<QWidget> home;
    std::shared_ptr<SystemBrightness> system;
    std::shared_ptr<TickSource> ticks;
    Ticker frames;
    TickSource::Duration started{0};
    bool focusPlaced = false;
    ColorScheme from;
    ColorScheme to;
    std::unique_ptr<QTranslator> translator;
    state::Subscription specSubscription;
    state::Subscription localeSubscription;
    state::Subscription themeModeSubscription;

    Brightness targetBrightness()
    {
        switch (container.read(themeModeProvider)) {
        case ThemeMode::light:
            return Brightness::light;
        case ThemeMode::dark:
            return Brightness::dark;
        case ThemeMode::system:
            break;
        }
        return system ? system->brightness() : Brightness::light;
    }

    // Makes `scheme` the look in force: given to the application's style and
    // palette, from which every widget of every window takes its colours (the
    // style draws from the scheme at paint time, and widgets read the roles the
    // palette lacks through currentColorScheme), so every step of an animated
    // change is a repaint, with no restyling of the widgets. Published in the
    // container too, for readers outside the widgets.
    void show(const ColorScheme& scheme, bool settled)
    {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            HarnoxTheme theme = scheme.brightness == Brightness::dark ? HarnoxTheme::dark() : HarnoxTheme::light();
            theme.scheme = scheme;
            if (settled) {
                theme.apply(*app);
            } else {
                theme.applyPalette(*app);
            }
        }
        container.notifier(activeColorSchemeProvider).show(scheme);
    }

    // Moves to the look the theme mode (and in "system" mode the system's
    // preference) asks for; with `animate`, over 200 ms through mixed schemes.
    void updateLook(bool animate)
    {
        const ColorScheme& target = harnoxColorScheme(targetBrightness());
        if (frames.isActive() && to == target) {
            return;
        }
        const ColorScheme current = currentColorScheme();
        frames.stop();
        to = target;
        if (!animate || current == target) {
            show(target, true);
            return;
        }
        // A change during a change starts from the colours shown at that moment.
        from = current;
        started = ticks->now();
        frames = ticks->every(frameInterval, [this] { step(); });
    }

    // One frame of the change: the mix for the time that has passed, however
    // late the frame comes; the last one settles on the target.
    void step()
    {
        const double t = std::min(1.0, double((ticks->now() - started).count()) / double(themeChange.count()));
        const bool done = t >= 1.0;
        show(done ? to : lerpColorScheme(from, to, t), done);
        if (done) {
            frames.stop();
        }
    }

    void applyLanguage(HarnoxLocale locale)
    {
        const QLocale qtLocale(qString(localeCode(locale)));
        QLocale::setDefault(qtLocale);
        // Qt's own texts (standard buttons, dialogs) in the same language, where
        // Qt has them; a language variant (pt_BR, zh_CN) serves its language.
        auto next = std::make_unique<QTranslator>();
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const bool loaded = next->load(qtLocale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
        translator.reset();
        if (loaded) {
            translator = std::move(next);
            QCoreApplication::installTranslator(translator.get());
        }
    }
};

HarnoxApp::HarnoxApp(state::ProviderContainer& container, HomeBuilder home, QWidget* parent)
    : QWidget(parent), _parts(std::make_unique<Parts>(container, std::move(home)))
{
    Parts& parts = *_parts;
    setWindowTitle(qString(container.read(appSpecProvider).name));
    setAutoFillBackground(true);
    // A click on an empty spot takes the focus back to the root.
    setFocusPolicy(Qt::ClickFocus);

    parts.system = container.read(systemBrightnessProvider);
    if (parts.system) {
        connect(parts.system.get(), &SystemBrightness::changed, this, [this] {
            if (_parts->container.read(themeModeProvider) == ThemeMode::system) {
                _parts->updateLook(true);
            }
        });
    }
    parts.ticks = container.read(tickSourceProvider);

    // The language entry's first resolution happens here, before the first screen.
    parts.applyLanguage(container.read(harnoxLocaleProvider));
    parts.updateLook(false);

    parts.layout = new QVBoxLayout(this);
    parts.layout->setContentsMargins(0, 0, 0, 0);
    parts.layout->setSpacing(0);
    if (parts.builder) {
        parts.home = parts.builder(parts.container, this);
    }
    if (parts.home != nullptr) {
        parts.layout->addWidget(parts.home);
    }

    parts.specSubscription = container.listen(appSpecProvider, [this] {
        setWindowTitle(qString(_parts->container.read(appSpecProvider).name));
    });
    // Every screen and window follows a new language in place, through the texts'
    // entries it watches; Qt's own widgets follow the translator installed here.
    // Nothing is rebuilt, so nothing open is lost.
    parts.localeSubscription = container.listen(harnoxLocaleProvider, [this] {
        _parts->applyLanguage(_parts->container.read(harnoxLocaleProvider));
    });
    parts.themeModeSubscription = container.listen(themeModeProvider, [this] { _parts->updateLook(true); });
}

HarnoxApp::~HarnoxApp()
{
    _parts->frames.stop();
}

void HarnoxApp::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (_parts->focusPlaced) {
        return;
    }
    _parts->focusPlaced = true;
    // The window starts with the focus on a control a screen reader can name: the
    // one the home screen marks, else the first the Tab key reaches. No ring
    // shows until the user moves the focus with the keyboard. Placed when first
    // shown: a window that is given the root only later (the engine's view)
    // would otherwise move the focus again.
    QWidget* first = nullptr;
    for (QWidget* candidate : findChildren<QWidget*>()) {
        if (candidate->property(startFocusProperty).toBool()) {
            first = candidate;
            break;
        }
    }
    if (first == nullptr) {
        first = this;
        do {
            first = first->nextInFocusChain();
        } while (first != this && (!isAncestorOf(first) || !first->isVisibleTo(this) ||
                                   (first->focusPolicy() & Qt::TabFocus) != Qt::TabFocus));
    }
    first->setFocus(Qt::OtherFocusReason);
}

QWidget* HarnoxApp::home() const
{
    return _parts->home;
}

} // namespace harnox
