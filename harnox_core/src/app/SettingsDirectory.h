#pragma once

#include "platform/Environment.h"

#include <string>
#include <string_view>

namespace harnox {

/// The conventions of one operating system for the settings folder.
struct SettingsFolderRules {
    char separator;                  ///< '\\' on Windows, '/' elsewhere
    bool usesUserConfigHome;         ///< the XDG configuration folder before the temporary one
    std::string temporaryFolder;     ///< the system's temporary folder, the last resort
};

/// The settings folder of product `id` from maker `company`:
///   1. "HARNOX_DATA_DIR" set and not empty: that folder, then `id`;
///   2. "APPDATA" set (even empty): that folder, then `company`, then `id`;
///   3. where the system has one, the user's configuration folder
///      ("XDG_CONFIG_HOME" if set and not empty, else "HOME" + "/.config"),
///      then `company`, then `id`;
///   4. the temporary folder, then `company`, then `id`.
/// Parts are joined with the separator, inserted only where the left part does
/// not already end in one; empty parts are skipped.
std::string settingsDirectory(const Environment& environment, std::string_view company, std::string_view id,
                              const SettingsFolderRules& rules);

/// The rules of the system the program runs on.
SettingsFolderRules systemSettingsFolderRules();

/// Joins path parts by `rules`' separator (see settingsDirectory).
std::string joinPath(std::initializer_list<std::string_view> parts, char separator);

} // namespace harnox
