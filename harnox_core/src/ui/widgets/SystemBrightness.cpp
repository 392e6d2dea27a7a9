/*
 * Supplies the SystemBrightness through a provider whose factory makes a PortalSystemBrightness
 * and reads no other provider.
 */
#include "ui/widgets/SystemBrightness.h"

#include "ui/widgets/PortalSystemBrightness.h"

namespace harnox {

const state::Provider<std::shared_ptr<SystemBrightness>> systemBrightnessProvider(
    "systemBrightnessProvider",
    [](state::Ref&) -> std::shared_ptr<SystemBrightness> { return std::make_shared<PortalSystemBrightness>(); });

} // namespace harnox
