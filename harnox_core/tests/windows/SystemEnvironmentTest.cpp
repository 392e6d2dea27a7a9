/*
 * Checks on Windows that the environment lookup ignores case, returns UTF-8, and copes with empty,
 * long and missing variables.
 */
#include "harnox/platform/Environment.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace harnox {
namespace {

/// Sets variables for one test and removes them afterwards.
class ScopedVariables {
public:
    void set(const wchar_t* name, const wchar_t* value)
    {
        // A failed assertion leaves only this helper, not the calling test, and the name is then
        // not recorded for removal.
        ASSERT_TRUE(SetEnvironmentVariableW(name, value));
        _names.emplace_back(name);
    }
    ~ScopedVariables()
    {
        for (const std::wstring& name : _names) {
            // A null value deletes the variable, so nothing leaks into later tests in the same
            // process.
            SetEnvironmentVariableW(name.c_str(), nullptr);
        }
    }

private:
    std::vector<std::wstring> _names;
};

TEST(SystemEnvironment, MatchesNamesWithoutRegardToCaseAndGivesUtf8)
{
    ScopedVariables variables;
    variables.set(L"Harnox_Probe_Locale", L"d\u00E9-\u65E5\u672C");
    variables.set(L"HARNOX_PROBE_EMPTY", L"");
    // Longer than the first buffer the lookup tries.
    const std::wstring longValue(300, L'x');
    variables.set(L"HARNOX_PROBE_LONG", longValue.c_str());

    const SystemEnvironment environment;
    EXPECT_EQ(environment.variable("HARNOX_PROBE_LOCALE"), "d\u00E9-\u65E5\u672C");
    EXPECT_EQ(environment.variable("harnox_probe_locale"), "d\u00E9-\u65E5\u672C");
    // A variable set to nothing must come back as an empty string, distinct from the nullopt of a
    // missing one.
    EXPECT_EQ(environment.variable("HARNOX_PROBE_EMPTY"), "");
    EXPECT_EQ(environment.variable("HARNOX_PROBE_LONG"), std::string(300, 'x'));
    EXPECT_EQ(environment.variable("HARNOX_PROBE_MISSING"), std::nullopt);
}

} // namespace
} // namespace harnox
