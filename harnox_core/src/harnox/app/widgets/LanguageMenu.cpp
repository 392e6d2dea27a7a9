#include "harnox/app/widgets/LanguageMenu.h"

#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/app/HarnoxShellStrings.h"
#include "harnox/ui/widgets/QtText.h"

namespace harnox {

LanguageMenu::LanguageMenu(state::ProviderContainer& container, QWidget* parent)
    : QMenu(parent), _container(container)
{
    setObjectName(QStringLiteral("languageMenu"));
    // Built afresh at every opening, so the check mark is always the current one.
    connect(this, &QMenu::aboutToShow, this, &LanguageMenu::_build);
}

void LanguageMenu::_build()
{
    clear();
    const HarnoxLocale current = _container.read(harnoxLocaleProvider);
    for (const HarnoxLocale locale : allHarnoxLocales) {
        QAction* action = addAction(qString(harnoxLanguageName(locale)));
        action->setObjectName(qString(localeCode(locale)));
        action->setCheckable(true);
        action->setChecked(locale == current);
        // Also the current language is chosen (and stored) again.
        connect(action, &QAction::triggered, this,
                [this, locale] { _container.notifier(harnoxLocaleProvider).set(locale); });
    }
}

void LanguageMenu::markCurrent(HarnoxLocale locale)
{
    const QString code = qString(localeCode(locale));
    for (QAction* action : actions()) {
        action->setChecked(action->objectName() == code);
    }
}

} // namespace harnox
