#pragma once

#include "harnox/platform/Environment.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace harnox {

/// The conventions of one operating system for the settings folder.
struct SettingsFolderRules {
    char separator;              ///< '\\' on Windows, '/' elsewhere
    bool usesUserConfigHome;     ///< the XDG configuration folder before the temporary one
    std::string temporaryFolder; ///< the system's temporary folder, the last resort
    /// Where the temporary folder is shared between users: makes (or checks) the
    /// folder for `company`'s settings inside it that only this user can use, and
    /// answers it; empty when no such folder can be had safely. Unset where the
    /// temporary folder is the user's own.
    std::function<std::string(std::string_view company)> privateTemporaryFolder;
};

/// The settings folder of product `id` from maker `company`:
///   1. "HARNOX_DATA_DIR" set and not empty: that folder, then `id`;
///   2. "APPDATA" set to an absolute folder: that folder, then `company`, then `id`;
///   3. where the system has one, the user's configuration folder
///      ("XDG_CONFIG_HOME" if absolute, else "HOME" + "/.config" if "HOME" is
///      absolute), then `company`, then `id`;
///   4. the temporary folder, then `company`, then `id` (or the private folder the
///      rules give, then `id`; empty when they give none).
/// An empty or relative root counts as unset: it would put the settings under
/// whatever the working folder happens to be. Parts are joined with the
/// separator, inserted only where the left part does not already end in one;
/// empty parts are skipped.
std::string settingsDirectory(const Environment& environment, std::string_view company, std::string_view id,
                              const SettingsFolderRules& rules);

/// The rules of the system the program runs on.
SettingsFolderRules systemSettingsFolderRules();

/// Joins path parts by `rules`' separator (see settingsDirectory).
std::string joinPath(std::initializer_list<std::string_view> parts, char separator);

} // namespace harnox
