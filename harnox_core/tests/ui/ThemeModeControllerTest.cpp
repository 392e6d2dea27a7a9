/*
 * Tests the light/dark/system choice: its text names, how a stored value becomes the starting
 * mode, and how a change is published and written. A small harness puts a settings store into a
 * fresh provider container, and the tests then act through the controller and look at the
 * container and the store. The store has to be prepared before the container starts, because the
 * starting mode is taken from it. A second store with failing writes shows the order of publishing
 * and writing.
 */
#include "harnox/ui/ThemeModeController.h"

#include "harnox/services/MemorySettingsService.h"
#include "harnox/services/SettingsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace harnox {
namespace {

TEST(ThemeMode, NamesParseBackExactlyAndNothingElseParses)
{
    for (const ThemeMode mode : allThemeModes) {
        EXPECT_EQ(parseThemeMode(themeModeName(mode)), mode);
    }
    // The spellings are fixed as well as the round trip, since these words are what ends up in the
    // settings.
    EXPECT_EQ(themeModeName(ThemeMode::system), "system");
    EXPECT_EQ(themeModeName(ThemeMode::light), "light");
    EXPECT_EQ(themeModeName(ThemeMode::dark), "dark");
    // Matching ignores neither case nor spaces, and a number in text form is no mode either.
    for (const char* text : {"Dark", "LIGHT", " dark", "dark ", "", "2", "auto"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseThemeMode(text).has_value());
    }
}

// Fill or replace the settings first, then call start(). The other two methods use the container
// without a check, so they are valid only after that.
struct Harness {
    std::shared_ptr<SettingsService> settings = std::make_shared<MemorySettingsService>();
    std::unique_ptr<state::ProviderContainer> container;

    state::ProviderContainer& start()
    {
        container = std::make_unique<state::ProviderContainer>(
            std::vector<state::Override>{settingsServiceProvider.overrideWithValue(settings)});
        return *container;
    }
    ThemeModeController& controller() { return container->notifier(themeModeProvider); }
    ThemeMode mode() { return container->read(themeModeProvider); }
};

TEST(ThemeModeController, StartsWithTheStoredModeOnlyWhenItIsExactlyLightOrDark)
{
    struct Case {
        const char* name;
        std::function<void(SettingsService&)> store;
        ThemeMode mode;
    };
    for (const Case& c : {
             Case{"nothing stored", [](SettingsService&) {}, ThemeMode::system},
             Case{"light", [](SettingsService& s) { s.setString("themeMode", "light"); }, ThemeMode::light},
             Case{"dark", [](SettingsService& s) { s.setString("themeMode", "dark"); }, ThemeMode::dark},
             Case{"system", [](SettingsService& s) { s.setString("themeMode", "system"); }, ThemeMode::system},
             Case{"capitalised", [](SettingsService& s) { s.setString("themeMode", "Dark"); }, ThemeMode::system},
             Case{"unknown text", [](SettingsService& s) { s.setString("themeMode", "sepia"); }, ThemeMode::system},
             Case{"a number", [](SettingsService& s) { s.setInt("themeMode", 2); }, ThemeMode::system},
         }) {
        SCOPED_TRACE(c.name);
        Harness harness;
        // Written before the container exists, so that the controller finds the value when it is
        // first built.
        c.store(*harness.settings);
        harness.start();
        // The integer 2 is stored under the same key but must not be taken as a position in the
        // list of modes; it counts as nothing stored.
        EXPECT_EQ(harness.mode(), c.mode);
    }
}

TEST(ThemeModeController, ThreeTogglesFromSystemGoLightDarkSystemAndStoreEach)
{
    Harness harness;
    harness.start();
    std::vector<ThemeMode> published;
    // Reads the mode back inside the listener, so the list holds what a reader sees at the moment
    // of the notification.
    auto subscription = harness.container->listen(themeModeProvider, [&] { published.push_back(harness.mode()); });
    std::vector<std::string> stored;

    for (int press = 0; press < 3; ++press) {
        const Completion write = harness.controller().toggle();
        // Waits for the write and would rethrow its error, so the store is looked at only once the
        // value is there.
        EXPECT_NO_THROW(write.get());
        // The fallback matches no mode name, so a missing value stands out in the failure message.
        stored.push_back(harness.settings->getString("themeMode").value_or("<absent>"));
    }

    EXPECT_EQ(published, (std::vector<ThemeMode>{ThemeMode::light, ThemeMode::dark, ThemeMode::system}));
    // Returning to system is stored as a word of its own; the key is not removed.
    EXPECT_EQ(stored, (std::vector<std::string>{"light", "dark", "system"}));
}

// A store whose writes fail, and which records the mode the app already showed
// when each write began.
class FailingSettings final : public SettingsService {
public:
    // Must be set before the first text write: calling an empty std::function throws
    // std::bad_function_call.
    std::function<ThemeMode()> currentMode;
    std::vector<ThemeMode> modeAtWrite;

    // With nothing to read, the controller starts at system.
    std::optional<std::string> getString(std::string_view) const override { return std::nullopt; }
    std::optional<std::int64_t> getInt(std::string_view) const override { return std::nullopt; }
    Completion setString(std::string_view, std::string) override
    {
        modeAtWrite.push_back(currentMode());
        // The error travels inside the completion instead of being thrown here, so the caller sees
        // it only on get().
        return failedCompletion(std::make_exception_ptr(std::runtime_error("disk full")));
    }
    Completion setInt(std::string_view, std::int64_t) override { return completedCompletion(); }
};

TEST(ThemeModeController, SetPublishesBeforeWritingAndAFailedWriteKeepsTheMode)
{
    auto failing = std::make_shared<FailingSettings>();
    Harness harness;
    harness.settings = failing;
    harness.start();
    // Can be set after start() because only a write calls it. The read goes back into the
    // container while the controller's set() is still running.
    failing->currentMode = [&] { return harness.mode(); };

    const Completion write = harness.controller().set(ThemeMode::dark);

    // A single entry, already dark: the new mode was visible before the write began, and the write
    // was tried once.
    EXPECT_EQ(failing->modeAtWrite, std::vector<ThemeMode>{ThemeMode::dark});
    EXPECT_THROW(write.get(), std::runtime_error);
    EXPECT_EQ(harness.mode(), ThemeMode::dark);
    // Dark moves on to system, so the cycle continues from the mode on show even though the store
    // never accepted it. This completion also carries an error, which is left unread.
    harness.controller().toggle();
    EXPECT_EQ(harness.mode(), ThemeMode::system);
}

} // namespace
} // namespace harnox
