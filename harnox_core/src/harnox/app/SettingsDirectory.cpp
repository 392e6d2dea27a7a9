/*
 * Works out the settings folder as text by trying one root after another and returning at the
 * first usable one, so the order of the tests is the order of precedence. The environment is read
 * through the object passed in, and the code here touches no disk itself; only the callback in the
 * rules may do so.
 */
#include "harnox/app/SettingsDirectory.h"

namespace harnox {
namespace {

// With a backslash separator, "C:\Users" and "//server/share" pass, while "C:data" and "\data"
// fail because both still depend on the current folder or drive.
bool isAbsoluteFolder(std::string_view path, char separator)
{
    if (separator == '/') {
        return path.starts_with('/');
    }
    // A drive with its root (C:\, C:/) or a network share (\\server\share).
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        return true;
    }
    const bool driveLetter = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return driveLetter && path[1] == ':' && isSeparator(path[2]);
}

// The value of `name` when it names an absolute folder; unset, empty and
// relative values all count as unset.
std::optional<std::string> absoluteFolder(const Environment& environment, std::string_view name, char separator)
{
    auto value = environment.variable(name);
    if (!value || !isAbsoluteFolder(*value, separator)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string joinPath(std::initializer_list<std::string_view> parts, char separator)
{
    std::string joined;
    for (const std::string_view part : parts) {
        if (part.empty()) {
            continue;
        }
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
    // Unlike the roots below, this one may be relative and gets no company part: "data" with id
    // "app" gives "data/app" where the separator is a slash.
    if (const auto dataDir = environment.variable("HARNOX_DATA_DIR"); dataDir && !dataDir->empty()) {
        return joinPath({*dataDir, id}, rules.separator);
    }
    if (const auto appData = absoluteFolder(environment, "APPDATA", rules.separator)) {
        return joinPath({*appData, company, id}, rules.separator);
    }
    if (rules.usesUserConfigHome) {
        if (const auto configHome = absoluteFolder(environment, "XDG_CONFIG_HOME", rules.separator)) {
            return joinPath({*configHome, company, id}, rules.separator);
        }
        if (const auto home = absoluteFolder(environment, "HOME", rules.separator)) {
            return joinPath({*home, ".config", company, id}, rules.separator);
        }
    }
    if (rules.privateTemporaryFolder) {
        const std::string folder = rules.privateTemporaryFolder(company);
        // joinPath skips empty parts, so without this test a refused folder would leave the bare
        // id, a path relative to the working folder. Callers must expect the empty result.
        return folder.empty() ? std::string() : joinPath({folder, id}, rules.separator);
    }
    return joinPath({rules.temporaryFolder, company, id}, rules.separator);
}

} // namespace harnox
