// The app library's entry, called by the engine once the runner has started it.
// It hands the product's identity and its one screen to the shared start-up
// sequence; the command-line arguments are not used.
#include "PelloroIdentity.h"
#include "harnox/app/widgets/HarnoxBootstrap.h"
#include "pelloro/ui/PelloroHome.h"

#include "engine/AppBinding.h"

#include <cstdint>

extern "C" ENGINE_APP_ENTRY void EngineAppMain(std::int32_t /*argc*/, const char* const* /*argv*/)
{
    harnox::HarnoxBootstrap::run(pelloro::pelloroIdentity(), pelloro::buildPelloroHome);
}
