// Prints the interface language that Pelloro's first start would resolve here:
// the language controller's own resolution over this process's environment, the
// registry and the user's locale, with nothing saved yet. The setup program's
// test runs it after an installation.

#include "app/AppSpec.h"
#include "app/HarnoxLocale.h"
#include "app/HarnoxLocaleController.h"
#include "services/MemorySettingsService.h"
#include "services/SettingsService.h"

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
