/*
 * Checks that the installer language is taken from the user's registry hive and that the machine's
 * hive is read only when the user's has no value. A callback stands in for the registry and logs
 * which hive is asked for.
 */
#include "harnox/platform/InstallerLanguage.h"

#include <gtest/gtest.h>

#include <vector>

namespace harnox {
namespace {

TEST(ReadInstallerLanguage, ConsultsTheMachineHiveOnlyWhenTheUserHiveHasNoValue)
{
    struct Case {
        const char* name;
        std::optional<std::string> user;
        std::optional<std::string> machine;
        std::optional<std::string> expected;
        bool machineRead;
    };
    // An empty user value is still a value: it is returned as it is, and the machine's "ja" is not
    // looked at.
    const Case cases[] = {
        {"user value", "ru", "ja", "ru", false},
        {"empty user value stops the search", "", "ja", "", false},
        {"no user value", std::nullopt, "ko", "ko", true},
        {"neither", std::nullopt, std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RegistryHive> read;
        const auto answer = detail::readInstallerLanguage([&](RegistryHive hive) {
            read.push_back(hive);
            return hive == RegistryHive::currentUser ? c.user : c.machine;
        });
        EXPECT_EQ(answer, c.expected);
        // Comparing whole lists also fixes the order and rules out a repeated read.
        std::vector<RegistryHive> expectedReads{RegistryHive::currentUser};
        if (c.machineRead) {
            expectedReads.push_back(RegistryHive::localMachine);
        }
        EXPECT_EQ(read, expectedReads);
    }
}

} // namespace
} // namespace harnox
