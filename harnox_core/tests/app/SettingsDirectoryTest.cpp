/*
 * Checks where the settings folder is placed for a given environment and a given set of platform
 * rules. The rules are passed in as data, so Windows and Linux paths can be tested on one system.
 * A data folder variable comes first, then APPDATA, then on Linux the XDG folder and the home
 * folder, and last a temporary folder. Each test fills a table of cases and hands it to one shared
 * loop.
 */
#include "harnox/app/SettingsDirectory.h"

#include <gtest/gtest.h>

#include <map>

namespace harnox {
namespace {

class FixedEnvironment final : public Environment {
public:
    explicit FixedEnvironment(std::map<std::string, std::string> values) : _values(std::move(values)) {}
    std::optional<std::string> variable(std::string_view name) const override
    {
        const auto found = _values.find(std::string(name));
        // A variable set to an empty text is returned as present, so the rule that empty counts as
        // unset is left to settingsDirectory, where the tests want to see it.
        return found == _values.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<std::string, std::string> _values;
};

struct Case {
    const char* name;
    std::map<std::string, std::string> environment;
    // Held by reference, so the rules must outlive the cases; the tests declare them before the
    // table.
    const SettingsFolderRules& rules;
    std::string expected;
};

template <std::size_t N>
void expectFolders(const Case (&cases)[N])
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(settingsDirectory(FixedEnvironment(c.environment), "Harnox", "pelloro", c.rules), c.expected);
    }
}

TEST(SettingsDirectory, FollowsTheEnvironmentInOrder)
{
    // The temporary folder ends in a separator here, and the expected path shows that it is not
    // doubled.
    const SettingsFolderRules windows{'\\', false, "C:\\Temp\\", nullptr};
    // The function's answer already stands for the maker level, so "Harnox" leads to
    // /tmp/Harnox-7/pelloro with no further Harnox folder below it.
    const SettingsFolderRules linux{'/', true, "/tmp", [](std::string_view company) { return "/tmp/" + std::string(company) + "-7"; }};
    // An empty answer makes the whole result empty; there is no fallback to the plain /tmp.
    const SettingsFolderRules linuxRefused{'/', true, "/tmp", [](std::string_view) { return std::string(); }};
    const Case cases[] = {
        {"data dir wins, no maker level", {{"HARNOX_DATA_DIR", "D:\\data"}, {"APPDATA", "C:\\AppData"}}, windows, "D:\\data\\pelloro"},
        {"data dir ending in a separator", {{"HARNOX_DATA_DIR", "D:\\data\\"}}, windows, "D:\\data\\pelloro"},
        {"empty data dir counts as unset", {{"HARNOX_DATA_DIR", ""}, {"APPDATA", "C:\\AppData"}}, windows, "C:\\AppData\\Harnox\\pelloro"},
        {"network share", {{"APPDATA", "\\\\server\\profiles\\u"}}, windows, "\\\\server\\profiles\\u\\Harnox\\pelloro"},
        {"no APPDATA: temporary folder", {}, windows, "C:\\Temp\\Harnox\\pelloro"},
        {"Linux data dir", {{"HARNOX_DATA_DIR", "/srv/x"}}, linux, "/srv/x/pelloro"},
        {"Linux APPDATA still honoured", {{"APPDATA", "/a"}, {"XDG_CONFIG_HOME", "/c"}}, linux, "/a/Harnox/pelloro"},
        {"XDG configuration folder", {{"XDG_CONFIG_HOME", "/home/u/cfg"}, {"HOME", "/home/u"}}, linux, "/home/u/cfg/Harnox/pelloro"},
        {"empty XDG folder: home", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/u"}}, linux, "/home/u/.config/Harnox/pelloro"},
        {"no home at all: private temporary folder", {}, linux, "/tmp/Harnox-7/pelloro"},
        {"private temporary folder refused", {}, linuxRefused, ""},
    };
    expectFolders(cases);
}

TEST(SettingsDirectory, EmptyOrRelativeRootsCountAsUnset)
{
    const SettingsFolderRules windows{'\\', false, "C:\\Temp", nullptr};
    const SettingsFolderRules linux{'/', true, "/tmp", [](std::string_view) { return std::string("/tmp/private"); }};
    // On Windows a root must not depend on a current drive or folder: C:Roaming and \Roaming both
    // do and are passed over. Forward slashes in APPDATA are kept, and only the added parts use
    // the backslash.
    const Case cases[] = {
        {"empty APPDATA", {{"APPDATA", ""}}, windows, "C:\\Temp\\Harnox\\pelloro"},
        {"relative APPDATA", {{"APPDATA", "Roaming"}}, windows, "C:\\Temp\\Harnox\\pelloro"},
        {"APPDATA relative to a drive", {{"APPDATA", "C:Roaming"}}, windows, "C:\\Temp\\Harnox\\pelloro"},
        {"APPDATA relative to the drive's root", {{"APPDATA", "\\Roaming"}}, windows, "C:\\Temp\\Harnox\\pelloro"},
        {"APPDATA with forward slashes", {{"APPDATA", "C:/Users/u"}}, windows, "C:/Users/u\\Harnox\\pelloro"},
        {"Linux relative APPDATA", {{"APPDATA", "a"}, {"XDG_CONFIG_HOME", "/c"}}, linux, "/c/Harnox/pelloro"},
        {"relative XDG folder", {{"XDG_CONFIG_HOME", "rel/cfg"}, {"HOME", "/home/u"}}, linux, "/home/u/.config/Harnox/pelloro"},
        {"relative home", {{"XDG_CONFIG_HOME", "rel/cfg"}, {"HOME", "u"}}, linux, "/tmp/private/pelloro"},
    };
    expectFolders(cases);
}

} // namespace
} // namespace harnox
