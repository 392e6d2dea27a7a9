/*
 * The provider's own builder throws state::MustBeOverridden, so a container must override it
 * before anything reads it.
 */
#include "harnox/services/SettingsService.h"

namespace harnox {

const state::Provider<std::shared_ptr<SettingsService>> settingsServiceProvider(
    "settingsServiceProvider",
    [](state::Ref&) -> std::shared_ptr<SettingsService> { throw state::MustBeOverridden("settingsServiceProvider"); });

} // namespace harnox
