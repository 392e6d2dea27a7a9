#include "harnox/app/widgets/HarnoxBootstrap.h"

#include "harnox/app/SettingsDirectory.h"
#include "harnox/app/WindowPreparation.h"
#include "harnox/platform/ErrorLog.h"
#include "harnox/services/JsonSettingsService.h"
#include "harnox/services/MemorySettingsService.h"

#include "engine/AppBinding.h"
#include "engine/QtAppBinding.h"
#include "plugin_protocol/WindowOptions.h"

#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace harnox {
namespace {

using pelloro::engine::AppBinding;

// The root handed to the engine: owns the state container, which must outlive
// every widget that listens to it, and hosts the app root.
class RootScope final : public QWidget {
public:
    RootScope(std::unique_ptr<state::ProviderContainer> container, HomeBuilder home)
        : _container(std::move(container))
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        _app = new HarnoxApp(*_container, std::move(home), this);
        layout->addWidget(_app);
        setWindowTitle(_app->windowTitle());
    }

    ~RootScope() override
    {
        // The widgets go before the container they listen to.
        delete _app;
    }

private:
    std::unique_ptr<state::ProviderContainer> _container;
    HarnoxApp* _app = nullptr;
};

std::shared_ptr<SettingsService> openSettings(const AppSpec& identity)
{
    const std::string directory = HarnoxBootstrap::settingsDirectory(identity);
    try {
        return std::make_shared<JsonSettingsService>(directory);
    } catch (const std::exception& error) {
        // The program still starts; the user's choices then last for this run.
        logErrorLine("Settings cannot be kept in " + directory + " (" + error.what() +
                     "); using settings in memory for this run");
        return std::make_shared<MemorySettingsService>();
    }
}

void startInterface(AppSpec identity, HomeBuilder home, std::vector<state::Override> overrides)
{
    std::vector<state::Override> all;
    all.reserve(overrides.size() + 2);
    all.push_back(appSpecProvider.overrideWithValue(identity));
    all.push_back(settingsServiceProvider.overrideWithValue(openSettings(identity)));
    for (auto& override : overrides) {
        all.push_back(std::move(override));
    }
    auto container = std::make_unique<state::ProviderContainer>(std::move(all));
    pelloro::engine::setRootWidget(new RootScope(std::move(container), std::move(home)));
}

} // namespace

std::string HarnoxBootstrap::settingsDirectory(const AppSpec& identity)
{
    return harnox::settingsDirectory(SystemEnvironment(), identity.company, identity.id, systemSettingsFolderRules());
}

void HarnoxBootstrap::run(AppSpec identity, HomeBuilder home, std::vector<state::Override> overrides)
{
    AppBinding& binding = AppBinding::ensureInitialized();
    const WindowMethodCall callWindow = [&binding](std::string_view method, const nlohmann::json& args,
                                                   std::function<void(bool)> reply) {
        binding.invokeMethod(pelloro::plugins::windowManagerChannel, method, args,
                             [reply = std::move(reply)](const pelloro::engine::MethodResult& result) {
                                 reply(result.ok());
                             });
    };
    const nlohmann::json options = windowOptionsFor(identity);
    // The settings and the interface follow once the window is prepared (or its
    // preparation has failed); all of it happens before the first frame.
    auto start = std::make_shared<std::function<void()>>(
        [identity = std::move(identity), home = std::move(home), overrides = std::move(overrides)]() mutable {
            startInterface(std::move(identity), std::move(home), std::move(overrides));
        });
    prepareWindow(callWindow, options, [start] { (*start)(); });
}

} // namespace harnox
