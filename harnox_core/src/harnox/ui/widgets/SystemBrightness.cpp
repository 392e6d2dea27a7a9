/*
 * Defines the provider whose callback creates the brightness source of the current platform.
 */
#include "harnox/ui/widgets/SystemBrightness.h"

namespace harnox {

const state::Provider<std::shared_ptr<SystemBrightness>> systemBrightnessProvider(
    "systemBrightnessProvider",
    [](state::Ref&) { return createPlatformSystemBrightness(); });

} // namespace harnox
