// The app library's entry, called by the engine once the runner has started it.
// It hands the product's identity and its one screen to the shared start-up
// sequence; the command-line arguments are not used.
#include "app/widgets/HarnoxBootstrap.h"
#include "ui/PelloroHome.h"

#include "engine/AppBinding.h"

#include <cstdint>

namespace {

harnox::AppSpec pelloroSpec()
{
    return harnox::AppSpec{
        .id = "pelloro",
        .name = "Pelloro",
        .version = "0.1.0",
        .company = "Harnox",
        .homeUrl = harnox::configuredHomeUrl(),
        .defaultSize = {1100, 760},
        .minSize = {680, 480},
    };
}

} // namespace

extern "C" ENGINE_APP_ENTRY void EngineAppMain(std::int32_t /*argc*/, const char* const* /*argv*/)
{
    harnox::HarnoxBootstrap::run(pelloroSpec(), pelloro::buildPelloroHome);
}
