#include "harnox/app/HarnoxLocaleController.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/LocaleSources.h"
#include "harnox/platform/ErrorLog.h"
#include "harnox/services/SettingsService.h"

#include <exception>
#include <string>

namespace harnox {
namespace {

constexpr std::string_view settingsKey = localeSettingsKey;

} // namespace

HarnoxLocale HarnoxLocaleController::build()
{
    const std::shared_ptr<SettingsService> settings = ref().watch(settingsServiceProvider);
    const LocaleSources sources = ref().read(localeSourcesProvider);

    const std::optional<std::string> saved = settings->getString(settingsKey);
    const HarnoxLocale locale = resolveLocaleFrom(sources, saved, ref().read(appSpecProvider).id);
    if (!saved) {
        // Remember the first resolution. The write runs in the background and is
        // not waited for (the store logs a failed write); the language is in
        // effect either way.
        try {
            settings->setString(settingsKey, std::string(localeCode(locale)));
        } catch (const std::exception& error) {
            logErrorLine(std::string("Could not store the interface language: ") + error.what());
        }
    }
    return locale;
}

Completion HarnoxLocaleController::set(HarnoxLocale locale)
{
    // Published first, so the interface changes language before the write ends;
    // a failed write leaves the choice in effect for this run.
    setState(locale);
    try {
        return ref().read(settingsServiceProvider)->setString(settingsKey, std::string(localeCode(locale)));
    } catch (const std::exception& error) {
        logErrorLine(std::string("Could not store the interface language: ") + error.what());
        return failedCompletion(std::current_exception());
    }
}

const state::NotifierProvider<HarnoxLocaleController> harnoxLocaleProvider("harnoxLocaleProvider");

} // namespace harnox
