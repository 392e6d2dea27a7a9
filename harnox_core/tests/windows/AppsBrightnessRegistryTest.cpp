/*
 * Checks how the app brightness preference is read from the registry, using real values. Each case
 * writes raw bytes with a chosen type under a key in the current user's hive, then passes that
 * key's path to readAppsBrightness and compares the optional result.
 */
#include "harnox/ui/AppsBrightness.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace harnox {
namespace {

/// Real values under a key of the test's own in the current user's hive, in
/// place of the Personalize key, removed after the test.
class AppsBrightnessRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, wideKey().c_str()); }

    // Widens character by character, which is correct only while the path is plain ASCII.
    std::wstring wideKey() const { return std::wstring(keyPath.begin(), keyPath.end()); }

    void store(DWORD type, std::vector<BYTE> bytes)
    {
        // Creates the key when it is missing and replaces an earlier value along with its type, so
        // cases can follow one another without cleaning up.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, wideKey().c_str(), L"AppsUseLightTheme", type, bytes.data(),
                                  static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
    }

    // The process id keeps test processes running at the same time off each other's key.
    const std::string keyPath = "Software\\Harnox\\pelloro-brightness-test-" + std::to_string(GetCurrentProcessId());
};

std::vector<BYTE> dword(DWORD value)
{
    const auto* begin = reinterpret_cast<const BYTE*>(&value);
    return {begin, begin + sizeof(value)};
}

TEST_F(AppsBrightnessRegistryTest, ZeroIsDarkOtherNumbersLightAnythingElseNoPreference)
{
    struct Case {
        const char* name;
        DWORD type;
        std::vector<BYTE> bytes;
        std::optional<Brightness> expected;
    };
    const std::wstring zeroText = L"0";
    // The text case takes two wide characters from here, the digit and its terminator. That makes
    // 4 bytes, the size of a DWORD, so only the type tells them apart.
    const auto* text = reinterpret_cast<const BYTE*>(zeroText.c_str());
    const Case cases[] = {
        {"0", REG_DWORD, dword(0), Brightness::dark},
        {"1", REG_DWORD, dword(1), Brightness::light},
        {"2", REG_DWORD, dword(2), Brightness::light},
        {"text \"0\"", REG_SZ, {text, text + 2 * sizeof(wchar_t)}, std::nullopt},
        {"64-bit number", REG_QWORD, {0, 0, 0, 0, 0, 0, 0, 0}, std::nullopt},
        {"four raw bytes", REG_BINARY, {0, 0, 0, 0}, std::nullopt},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        store(entry.type, entry.bytes);
        EXPECT_EQ(readAppsBrightness(keyPath), entry.expected);
    }
}

TEST_F(AppsBrightnessRegistryTest, MissingValueOrKeyStatesNoPreference)
{
    // Nothing has been stored yet, so the key itself is missing; further down the key remains and
    // only its value is gone.
    EXPECT_EQ(readAppsBrightness(keyPath), std::nullopt);
    store(REG_DWORD, dword(0));
    ASSERT_EQ(RegDeleteKeyValueW(HKEY_CURRENT_USER, wideKey().c_str(), L"AppsUseLightTheme"), ERROR_SUCCESS);
    EXPECT_EQ(readAppsBrightness(keyPath), std::nullopt);
}

} // namespace
} // namespace harnox
