/*
 * Supplies the build's home page address and an identity provider that throws until it is
 * overridden.
 */
#include "harnox/app/AppSpec.h"

#include "harnox/app/BuildSettings.h"

namespace harnox {

std::string configuredHomeUrl()
{
    return HARNOX_CONFIGURED_HOME_URL;
}

const state::Provider<AppSpec> appSpecProvider("appSpecProvider", [](state::Ref&) -> AppSpec {
    throw state::MustBeOverridden("appSpecProvider");
});

} // namespace harnox
