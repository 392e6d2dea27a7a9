#include "harnox/app/widgets/HarnoxApp.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/widgets/QtTranslation.h"
#include "harnox/app/widgets/ThemeTransition.h"
#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/ThemeModeController.h"
#include "harnox/ui/widgets/QtText.h"
#include "harnox/ui/widgets/SystemBrightness.h"

#include <QPointer>
#include <QVBoxLayout>

namespace harnox {

struct HarnoxApp::Parts {
    Parts(state::ProviderContainer& owner, HomeBuilder homeBuilder)
        : container(owner), builder(std::move(homeBuilder)), look(owner.read(tickSourceProvider))
    {
    }

    state::ProviderContainer& container;
    HomeBuilder builder;
    QPointer<QWidget> home;
    std::shared_ptr<SystemBrightness> system;
    ThemeTransition look;
    QtTranslation qtTexts;
    bool focusPlaced = false;
    state::Subscription specSubscription;
    state::Subscription localeSubscription;
    state::Subscription themeModeSubscription;

    // The look the theme mode asks for; in "system" mode, the system's preference.
    const ColorScheme& targetScheme()
    {
        switch (container.read(themeModeProvider)) {
        case ThemeMode::light:
            return harnoxColorScheme(Brightness::light);
        case ThemeMode::dark:
            return harnoxColorScheme(Brightness::dark);
        case ThemeMode::system:
            break;
        }
        return harnoxColorScheme(system ? system->brightness() : Brightness::light);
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
                _parts->look.moveTo(_parts->targetScheme(), true);
            }
        });
    }

    // The language entry's first resolution happens here, before the first screen.
    parts.qtTexts.apply(container.read(harnoxLocaleProvider));
    parts.look.moveTo(parts.targetScheme(), false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (parts.builder) {
        parts.home = parts.builder(parts.container, this);
    }
    if (parts.home != nullptr) {
        layout->addWidget(parts.home);
    }

    parts.specSubscription = container.listen(appSpecProvider, [this] {
        setWindowTitle(qString(_parts->container.read(appSpecProvider).name));
    });
    // Every screen and window follows a new language in place, through the texts'
    // entries it watches; Qt's own widgets follow the translator installed here.
    // Nothing is rebuilt, so nothing open is lost.
    parts.localeSubscription = container.listen(harnoxLocaleProvider, [this] {
        _parts->qtTexts.apply(_parts->container.read(harnoxLocaleProvider));
    });
    parts.themeModeSubscription =
        container.listen(themeModeProvider, [this] { _parts->look.moveTo(_parts->targetScheme(), true); });
}

HarnoxApp::~HarnoxApp() = default;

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
