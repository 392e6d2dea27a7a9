/*
 * Sets real variables of the process and reads them back through SystemEnvironment: the lookup
 * ignores case, tells an empty variable from a missing one and prefers an exact spelling. Each
 * test owns a ScopedVariables that unsets its names at the end.
 */
#include "harnox/platform/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace harnox {
namespace {

/// Sets variables for one test and removes them afterwards.
class ScopedVariables {
public:
    void set(const char* name, const char* value)
    {
        // A failed ASSERT leaves the method here, so only names that were really set are recorded.
        ASSERT_EQ(setenv(name, value, 1), 0);
        _names.emplace_back(name);
    }
    // The names are unset, not restored, so a variable that existed before the test would be lost.
    ~ScopedVariables()
    {
        for (const std::string& name : _names) {
            unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::string> _names;
};

TEST(SystemEnvironment, MatchesNamesWithoutRegardToCase)
{
    ScopedVariables variables;
    variables.set("Harnox_Probe_Locale", "d\u00E9");
    variables.set("HARNOX_PROBE_EMPTY", "");

    const SystemEnvironment environment;
    EXPECT_EQ(environment.variable("HARNOX_PROBE_LOCALE"), "d\u00E9");
    EXPECT_EQ(environment.variable("harnox_probe_locale"), "d\u00E9");
    EXPECT_EQ(environment.variable("HARNOX_PROBE_EMPTY"), "");
    EXPECT_EQ(environment.variable("HARNOX_PROBE_MISSING"), std::nullopt);
    // A name is matched whole, not as a prefix.
    EXPECT_EQ(environment.variable("HARNOX_PROBE"), std::nullopt);
}

TEST(SystemEnvironment, PrefersTheExactSpellingWhenNamesDifferOnlyInCase)
{
    ScopedVariables variables;
    variables.set("harnox_probe_twice", "lower");
    variables.set("HARNOX_PROBE_TWICE", "upper");

    // Asking for both spellings rules out an answer that merely depends on which variable comes
    // first.
    EXPECT_EQ(SystemEnvironment().variable("HARNOX_PROBE_TWICE"), "upper");
    EXPECT_EQ(SystemEnvironment().variable("harnox_probe_twice"), "lower");
}

} // namespace
} // namespace harnox
