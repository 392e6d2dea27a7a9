/*
 * Checks how the language chosen in the installer is read from the registry and taken over at a
 * first start. The tests write real values under a product id of their own, first reading one hive
 * directly, then the user's hive with the machine's as fallback. The last test goes through the
 * locale provider and looks at the language it selects and stores.
 */
#include "harnox/platform/InstallerLanguage.h"

#include "harnox/app/AppSpec.h"
#include "harnox/app/HarnoxLocaleController.h"
#include "harnox/services/MemorySettingsService.h"
#include "support/HarnoxLocalePrinter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace harnox {
namespace {

/// One stored registry value: its type and raw bytes.
struct RawValue {
    DWORD type;
    std::vector<BYTE> bytes;
};

// The size counts the terminator only when asked: L"russian" takes (7 + 1) * 2 = 16 bytes with it
// and 14 without. Zeros inside `value` are kept, since the length comes from the string object.
RawValue text(const std::wstring& value, bool terminated = true)
{
    const auto* begin = reinterpret_cast<const BYTE*>(value.c_str());
    const std::size_t size = (value.size() + (terminated ? 1 : 0)) * sizeof(wchar_t);
    return {REG_SZ, std::vector<BYTE>(begin, begin + size)};
}

RawValue number(DWORD value)
{
    const auto* begin = reinterpret_cast<const BYTE*>(&value);
    return {REG_DWORD, std::vector<BYTE>(begin, begin + sizeof(value))};
}

/// Real registry values under a product key of its own in both hives, removed
/// after the test.
class InstallerLanguageRegistryTest : public ::testing::Test {
protected:
    // The results are ignored on purpose of no check: a hive may hold no such key or refuse the
    // deletion.
    void TearDown() override
    {
        for (HKEY hive : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            RegDeleteTreeW(hive, keyPath().c_str());
            RegDeleteKeyW(hive, keyPath().c_str());
        }
    }

    std::wstring keyPath() const { return L"Software\\Harnox\\" + std::wstring(productId.begin(), productId.end()); }

    /// Stores the installer's value in `hive`; false when the hive cannot be
    /// written (the machine's hive needs administrator rights on Windows).
    bool store(HKEY hive, const RawValue& value)
    {
        // The outcome is returned, not asserted, so a caller can skip its test when the hive
        // refuses the write.
        return RegSetKeyValueW(hive, keyPath().c_str(), L"InstallerLanguage", value.type, value.bytes.data(),
                               static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS;
    }

    // Process id and tick count together keep the key apart from those of other runs.
    const std::string productId =
        "pelloro-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
};

TEST_F(InstallerLanguageRegistryTest, ReadsShortStringValuesOnly)
{
    struct Case {
        const char* name;
        // Empty when the case stores no value at all.
        std::optional<RawValue> stored;
        std::optional<std::string> expected;
    };
    // The limit is 63 characters, however the value ends. 63 characters with a terminator and 64
    // without one both fill 128 bytes, yet only the first is accepted, so the byte count alone
    // cannot decide. The case with an inner zero passes its length of 5 explicitly, as the literal
    // would otherwise end at that zero.
    const Case cases[] = {
        {"word", text(L"russian"), "russian"},
        {"trimmed", text(L"  ja-JP \t"), "ja-JP"},
        {"only spaces", text(L"    "), ""},
        {"non-ASCII", text(L"d\u00E9\u65E5"), "d\u00E9\u65E5"},
        {"cut at a zero", text(std::wstring(L"de\0xx", 5)), "de"},
        {"63 characters", text(std::wstring(63, L'a')), std::string(63, 'a')},
        {"63 characters, stored without a terminator", text(std::wstring(63, L'b'), false), std::string(63, 'b')},
        {"64 characters", text(std::wstring(64, L'a')), std::nullopt},
        {"64 characters, stored without a terminator", text(std::wstring(64, L'c'), false), std::nullopt},
        {"200 characters", text(std::wstring(200, L'a')), std::nullopt},
        {"a number", number(7), std::nullopt},
        {"no value", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value of the case before, which the case without a value would otherwise
        // read.
        RegDeleteTreeW(HKEY_CURRENT_USER, keyPath().c_str());
        if (c.stored) {
            ASSERT_TRUE(store(HKEY_CURRENT_USER, *c.stored));
        }
        EXPECT_EQ(detail::readRegistryValue(RegistryHive::currentUser, productId), c.expected);
    }
}

TEST_F(InstallerLanguageRegistryTest, TheMachineHiveCountsOnlyWithoutAUserValue)
{
    // Doubles as the setup: on success "ko" stays in the machine's hive for all cases below.
    if (!store(HKEY_LOCAL_MACHINE, text(L"ko"))) {
        GTEST_SKIP() << "the machine hive cannot be written here";
    }
    EXPECT_EQ(detail::readRegistryValue(RegistryHive::localMachine, productId), "ko");

    struct Case {
        const char* name;
        std::optional<RawValue> user;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"no user value", std::nullopt, "ko"},
        {"user value", text(L"russian"), "russian"},
        // Present but empty after trimming: the search stops here.
        {"user value of spaces", text(L"   "), ""},
        {"user value not a string", number(1), "ko"},
        {"user value too long", text(std::wstring(64, L'a')), "ko"},
    };
    // Only the user's key is cleared between cases. A user value that is of the wrong type or too
    // long counts as absent and gives "ko", while one that is merely blank is an answer and gives
    // an empty string.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RegDeleteTreeW(HKEY_CURRENT_USER, keyPath().c_str());
        if (c.user) {
            ASSERT_TRUE(store(HKEY_CURRENT_USER, *c.user));
        }
        EXPECT_EQ(readInstallerLanguage(productId), c.expected);
    }
}

TEST_F(InstallerLanguageRegistryTest, AFirstStartTakesAndStoresTheInstallersLanguage)
{
    ASSERT_TRUE(store(HKEY_CURRENT_USER, text(L"russian")));
    // Removed from this process's environment, so a value inherited from the caller cannot take
    // part in the choice.
    SetEnvironmentVariableW(L"HARNOX_LOCALE", nullptr);
    AppSpec app;
    // The product id names the registry key, so the app finds the value stored above.
    app.id = productId;
    // Starts with no "locale" entry, which is what makes this a first start.
    const auto settings = std::make_shared<MemorySettingsService>();
    // The real sources: this process's environment, the registry and the user's locale.
    state::ProviderContainer container(
        {settingsServiceProvider.overrideWithValue(settings), appSpecProvider.overrideWithValue(app)});

    // The installer's word "russian" has to be mapped to the locale whose stored code is "ru".
    EXPECT_EQ(container.read(harnoxLocaleProvider), HarnoxLocale::ru);
    EXPECT_EQ(settings->getString("locale"), "ru");
}

} // namespace
} // namespace harnox
