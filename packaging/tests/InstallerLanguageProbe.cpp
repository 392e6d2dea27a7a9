// Prints the interface language that Pelloro's first start would resolve here:
// the language controller's own resolution over this process's environment, the
// registry and the user's locale, with nothing saved yet. The setup program's
// test runs it after an installation.

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocale.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"

#include <iostream>
#include <memory>

int main()
{
    harnox::AppSpec app;
    app.id = "pelloro";
    const auto settings = std::make_shared<harnox::MemorySettingsService>();
    harnox::state::ProviderContainer container(
        {harnox::settingsServiceProvider.overrideWithValue(settings), harnox::appSpecProvider.overrideWithValue(app)});
    std::cout << harnox::localeCode(container.read(harnox::harnoxLocaleProvider)) << std::endl;
    return 0;
}
