#include "app/HarnoxLocaleController.h"

#include "services/SettingsService.h"

namespace harnox {

// Provisional: the full resolution (environment, saved choice, installer, system
// locale) replaces this.
HarnoxLocale HarnoxLocaleController::build()
{
    return HarnoxLocale::en;
}

Completion HarnoxLocaleController::set(HarnoxLocale locale)
{
    setState(locale);
    return ref().read(settingsServiceProvider)->setString("locale", std::string(localeCode(locale)));
}

const state::NotifierProvider<HarnoxLocaleController> harnoxLocaleProvider("harnoxLocaleProvider");

} // namespace harnox
