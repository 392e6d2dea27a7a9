/*
 * Checks which language commandLineLocale picks from the environment, the settings file, the
 * installer and the system, and that the call leaves nothing on disk. Each case builds its own
 * temporary data folder, plants a settings file there if it has one, and passes fakes for the
 * other sources. The fake installer reader counts its reads, so a needless look at the installer
 * fails a case even when the language is right.
 */
#include "harnox/app/CommandLineLocale.h"

#include "support/FakeLocaleSources.h"
#include "support/HarnoxLocalePrinter.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace harnox {
namespace {

using testing::FakeEnvironment;
using testing::FakeInstallerLanguageReader;
using testing::FakeSystemLocale;

const AppSpec identity{.id = "pelloro",
                       .name = "Pelloro",
                       .version = "0.1.0",
                       .company = "Harnox",
                       .homeUrl = "https://harnox.example",
                       .defaultSize = {1100, 760},
                       .minSize = {680, 480}};

TEST(CommandLineLocale, ResolvesAsTheInterfaceDoesAndSavesNothing)
{
    struct Case {
        const char* name;
        std::optional<std::string> environment;
        std::optional<std::string> settingsFile;
        std::optional<std::string> installer;
        std::optional<std::string> system;
        HarnoxLocale expected;
        bool installerRead;
    };
    // A source that is present but unusable passes the choice on: in the broken file case "xx"
    // names no language and the file is not JSON, so the installer is asked, has nothing, and
    // pt_BR.UTF-8 gives pt.
    const Case cases[] = {
        {"the environment first", "ja", R"({"locale": "de"})", "fr", "ko_KR", HarnoxLocale::ja, false},
        {"then the saved choice", std::nullopt, R"({"locale": "de"})", "fr", "ko_KR", HarnoxLocale::de, false},
        {"then the installer's", std::nullopt, std::nullopt, "fr", "ko_KR", HarnoxLocale::fr, true},
        {"a saved choice of another kind", std::nullopt, R"({"locale": 7})", std::nullopt, "ko_KR", HarnoxLocale::ko, true},
        {"a broken file", "xx", "{ not json", std::nullopt, "pt_BR.UTF-8", HarnoxLocale::pt, true},
        {"nothing at all", std::nullopt, std::nullopt, std::nullopt, std::nullopt, HarnoxLocale::en, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        harnox::testing::TemporaryFolder folder;
        std::map<std::string, std::string, std::less<>> variables{{"HARNOX_DATA_DIR", folder.text()}};
        if (testCase.environment) {
            variables.emplace("HARNOX_LOCALE", *testCase.environment);
        }
        const auto environment = std::make_shared<FakeEnvironment>(variables);
        const auto installer = std::make_shared<FakeInstallerLanguageReader>(testCase.installer);
        const LocaleSources sources{environment, installer, std::make_shared<FakeSystemLocale>(testCase.system)};
        const auto settings = folder.path() / "pelloro" / "settings.json";
        if (testCase.settingsFile) {
            std::filesystem::create_directories(settings.parent_path());
            // The unnamed stream is destroyed at the end of the statement, which flushes and
            // closes the file before it is read below.
            std::ofstream(settings) << *testCase.settingsFile;
        }

        EXPECT_EQ(commandLineLocale(identity, sources, *environment, *systemSettingsFileSystem()), testCase.expected);
        EXPECT_EQ(installer->reads, testCase.installerRead ? 1 : 0);
        // In a case without a settings file nothing above has made this folder, so finding it
        // would mean the call did.
        EXPECT_EQ(std::filesystem::exists(settings.parent_path()), testCase.settingsFile.has_value())
            << "no settings folder is made";
    }
}

} // namespace
} // namespace harnox
