/*
 * Chooses the settings folder from environment variables and joins its parts as text, without
 * creating the folder or checking that it exists. The first rule that applies returns at once, so
 * the order of the tests is the precedence. The separator and fallbacks arrive as rules, so one
 * system's choice can be computed on another.
 */
#include "app/SettingsDirectory.h"

#include "platform/Utf8Path.h"

#include <filesystem>
#include <system_error>

namespace harnox {

std::string joinPath(std::initializer_list<std::string_view> parts, char separator)
{
    std::string joined;
    for (const std::string_view part : parts) {
        if (part.empty()) {
            continue;
        }
        // A root keeps its own separator: "/" and "a" give "/a", while "/x" and "a" give "/x/a".
        if (!joined.empty() && joined.back() != separator) {
            joined += separator;
        }
        joined += part;
    }
    return joined;
}

std::string settingsDirectory(const Environment& environment, std::string_view company, std::string_view id,
                              const SettingsFolderRules& rules)
{
    if (const auto dataDir = environment.variable("HARNOX_DATA_DIR"); dataDir && !dataDir->empty()) {
        return joinPath({*dataDir, id}, rules.separator);
    }
    // An empty value also ends the search here; joinPath skips it, which leaves a relative path
    // that starts with the company.
    if (const auto appData = environment.variable("APPDATA")) {
        return joinPath({*appData, company, id}, rules.separator);
    }
    if (rules.usesUserConfigHome) {
        if (const auto configHome = environment.variable("XDG_CONFIG_HOME"); configHome && !configHome->empty()) {
            return joinPath({*configHome, company, id}, rules.separator);
        }
        if (const auto home = environment.variable("HOME"); home && !home->empty()) {
            return joinPath({*home, ".config", company, id}, rules.separator);
        }
    }
    return joinPath({rules.temporaryFolder, company, id}, rules.separator);
}

SettingsFolderRules systemSettingsFolderRules()
{
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, and a failure
    // leaves the text empty.
    const auto temporary = std::filesystem::temp_directory_path(error);
    std::string temporaryText = error ? std::string() : utf8FromPath(temporary);
#ifdef _WIN32
    return SettingsFolderRules{'\\', false, std::move(temporaryText)};
#else
    return SettingsFolderRules{'/', true, temporaryText.empty() ? std::string("/tmp") : std::move(temporaryText)};
#endif
}

} // namespace harnox
