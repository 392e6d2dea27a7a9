#pragma once

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocale.h"
#include "harnox/app/LocaleSources.h"
#include "harnox/platform/Environment.h"
#include "harnox/services/SettingsFileSystem.h"

namespace harnox {

/// The interface language for a run of the program without its interface (a
/// command carried out on the command line), found as the interface's first
/// resolution finds it (`resolveLocaleFrom`): HARNOX_LOCALE, the choice saved
/// in the settings file of `identity`'s settings folder, the installer's value,
/// the system locale. Nothing is saved and no folder is made.
HarnoxLocale commandLineLocale(const AppSpec& identity, const LocaleSources& sources, const Environment& environment,
                               SettingsFileSystem& files);

/// The same with the operating system's sources and files.
HarnoxLocale commandLineLocale(const AppSpec& identity);

} // namespace harnox
