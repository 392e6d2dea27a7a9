/*
 * Exercises the locale controller inside a provider container: how it resolves the first language,
 * when it saves that language, and what set does when a write succeeds or fails. The fixture wires
 * a settings store, an app identity and fake locale sources into the container, and keeps pointers
 * to the store and the installer reader so that tests can inspect them afterwards. The store's
 * switches must be turned on before the action whose write they should affect.
 */
#include "harnox/app/HarnoxLocaleController.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/LocaleSources.h"
#include "harnox/services/MemorySettingsService.h"
#include "support/FakeLocaleSources.h"
#include "support/HarnoxLocalePrinter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace harnox {
namespace {

using testing::FakeEnvironment;
using testing::FakeInstallerLanguageReader;
using testing::FakeSystemLocale;

/// An in-memory store that records every write and can hold writes back or fail them.
class RecordingSettings final : public SettingsService {
public:
    std::optional<std::string> getString(std::string_view key) const override { return _values.getString(key); }
    std::optional<std::int64_t> getInt(std::string_view key) const override { return _values.getInt(key); }
    // The value is stored before any switch is looked at, so a write reported as failed or still
    // pending can nevertheless be read back here.
    Completion setString(std::string_view key, std::string value) override
    {
        // Recorded first, because the next line moves the value away.
        writes.emplace_back(key, value);
        _values.setString(key, std::move(value));
        if (onWrite) {
            onWrite();
        }
        if (failWrites) {
            return failedCompletion(std::make_exception_ptr(std::runtime_error("disk full")));
        }
        if (holdWrites) {
            // Never finishes while the test runs.
            return held.emplace_back().get_future().share();
        }
        return completedCompletion();
    }
    Completion setInt(std::string_view key, std::int64_t value) override { return _values.setInt(key, value); }

    std::vector<std::pair<std::string, std::string>> writes;
    std::function<void()> onWrite;
    bool failWrites = false;
    bool holdWrites = false;
    // Owns the promises of held writes. Destroying one would make its future ready with a broken
    // promise error instead of leaving it pending.
    std::vector<std::promise<void>> held;

private:
    MemorySettingsService _values;
};

// Filled by position in the tests: environment, installer, system.
struct Sources {
    std::optional<std::string> environment;
    std::optional<std::string> installer;
    std::optional<std::string> system;
};

/// A container with a settings store, the product's identity and fake locale sources.
class LocaleControllerTest : public ::testing::Test {
protected:
    // Takes the store that settings points at when called, so a test that swaps the store must do
    // so first. The installer reader is replaced on each call, so reads from an earlier container
    // are not counted again.
    std::unique_ptr<state::ProviderContainer> start(const Sources& sources)
    {
        std::map<std::string, std::string, std::less<>> variables;
        if (sources.environment) {
            variables.emplace("HARNOX_LOCALE", *sources.environment);
        }
        installer = std::make_shared<FakeInstallerLanguageReader>(sources.installer);
        AppSpec app;
        app.id = "pelloro";
        std::vector<state::Override> overrides;
        overrides.push_back(settingsServiceProvider.overrideWithValue(settings));
        overrides.push_back(appSpecProvider.overrideWithValue(app));
        overrides.push_back(localeSourcesProvider.overrideWithValue(LocaleSources{
            std::make_shared<FakeEnvironment>(std::move(variables)),
            installer,
            std::make_shared<FakeSystemLocale>(sources.system),
        }));
        return std::make_unique<state::ProviderContainer>(std::move(overrides));
    }

    std::shared_ptr<RecordingSettings> settings = std::make_shared<RecordingSettings>();
    std::shared_ptr<FakeInstallerLanguageReader> installer;
};

TEST_F(LocaleControllerTest, FirstResolutionStoresOnlyWhenNothingWasSaved)
{
    struct Case {
        const char* name;
        std::optional<std::string> saved;
        Sources sources;
        HarnoxLocale expected;
        int installerReads;
        std::optional<std::string> savedAfterwards;
        std::size_t writes;
    };
    const auto none = std::nullopt;
    // In the cases with a saved text, recognised or not, the installer stays unread and the store
    // unwritten. Without one, the installer is read once even if the variable decides: at a first
    // start "de" wins over "ja", yet the reader counts 1 and "de" is written.
    const Case cases[] = {
        {"variable over a saved choice", "fr", {"de", "ja", "ko_KR"}, HarnoxLocale::de, 0, "fr", 0},
        {"variable at a first start", none, {"de", "ja", "ko_KR"}, HarnoxLocale::de, 1, "de", 1},
        {"installer at a first start", none, {none, "russian", "ja_JP"}, HarnoxLocale::ru, 1, "ru", 1},
        {"user hive only spaces", none, {none, "", "ja_JP"}, HarnoxLocale::ja, 1, "ja", 1},
        {"nothing recognised at a first start", none, {"xx", none, "nb_NO"}, HarnoxLocale::en, 1, "en", 1},
        {"saved choice, same as resolved", "ko", {none, "ja", "de_DE"}, HarnoxLocale::ko, 0, "ko", 0},
        // The unrecognised text stays until the user picks a language.
        {"saved unrecognised", "xx", {none, "ja", "de_DE.UTF-8"}, HarnoxLocale::de, 0, "xx", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A first start writes to the store, so sharing one between cases would turn the next case
        // into one with a saved choice.
        settings = std::make_shared<RecordingSettings>();
        if (c.saved) {
            settings->setString("locale", *c.saved);
            // Preparing the case was itself recorded; only the controller's writes should count.
            settings->writes.clear();
        }
        auto container = start(c.sources);

        EXPECT_EQ(container->read(harnoxLocaleProvider), c.expected);
        EXPECT_EQ(installer->reads, c.installerReads);
        if (c.installerReads > 0) {
            EXPECT_EQ(installer->lastProductId, "pelloro");
        }
        EXPECT_EQ(settings->getString("locale"), c.savedAfterwards);
        EXPECT_EQ(settings->writes.size(), c.writes);
    }
}

// With the write held, its completion never becomes ready, so a resolution that waited for it
// would hang in the read. The one held promise shows that the write was started.
TEST_F(LocaleControllerTest, FirstResolutionDoesNotWaitForItsWrite)
{
    settings->holdWrites = true;
    auto container = start({"ja", std::nullopt, std::nullopt});

    EXPECT_EQ(container->read(harnoxLocaleProvider), HarnoxLocale::ja);
    ASSERT_EQ(settings->held.size(), 1u);
}

TEST_F(LocaleControllerTest, AFailedFirstWriteLeavesTheResolvedLanguageInEffect)
{
    settings->failWrites = true;
    auto container = start({std::nullopt, "ko", std::nullopt});

    EXPECT_EQ(container->read(harnoxLocaleProvider), HarnoxLocale::ko);
}

// Both callbacks read the locale back. The write callback seeing ja during the first set shows
// that the new language was published before the store was asked to save it.
TEST_F(LocaleControllerTest, SetPublishesBeforeWritingAndWritesEvenWhenUnchanged)
{
    // A recognised saved choice keeps the start from writing, so later records come from set
    // alone.
    settings->setString("locale", "en");
    settings->writes.clear();
    auto container = start({});
    std::vector<HarnoxLocale> published;
    auto subscription =
        container->listen(harnoxLocaleProvider, [&] { published.push_back(container->read(harnoxLocaleProvider)); });
    std::vector<HarnoxLocale> currentAtWrite;
    settings->onWrite = [&] { currentAtWrite.push_back(container->read(harnoxLocaleProvider)); };

    auto& controller = container->notifier(harnoxLocaleProvider);
    controller.set(HarnoxLocale::ja).get();
    // The language is already ja, yet this call must publish and write again, hence two entries in
    // each list below.
    controller.set(HarnoxLocale::ja).get();

    EXPECT_EQ(published, (std::vector<HarnoxLocale>{HarnoxLocale::ja, HarnoxLocale::ja}));
    EXPECT_EQ(currentAtWrite, (std::vector<HarnoxLocale>{HarnoxLocale::ja, HarnoxLocale::ja}));
    const std::pair<std::string, std::string> ja{"locale", "ja"};
    EXPECT_EQ(settings->writes, (std::vector<std::pair<std::string, std::string>>{ja, ja}));
}

TEST_F(LocaleControllerTest, AFailedWriteFailsSetButKeepsTheChoice)
{
    settings->setString("locale", "en");
    auto container = start({});
    // Switched on after the choice is seeded, so the failure belongs to set.
    settings->failWrites = true;

    const Completion completion = container->notifier(harnoxLocaleProvider).set(HarnoxLocale::tr);

    // The error travels in the completion: set itself returns normally and only get throws.
    EXPECT_THROW(completion.get(), std::runtime_error);
    EXPECT_EQ(container->read(harnoxLocaleProvider), HarnoxLocale::tr);
}

} // namespace
} // namespace harnox
