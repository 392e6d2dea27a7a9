#include "services/JsonSettingsService.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace harnox {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// The system's file operations, each of which a test can replace.
class ScriptedFileSystem final : public SettingsFileSystem {
public:
    std::function<void(const fs::path&, std::string_view)> onWrite;
    std::function<void(const fs::path&, const fs::path&)> onReplace;

    void writeDurably(const fs::path& path, std::string_view content) override
    {
        if (onWrite) {
            onWrite(path, content);
        }
        _system->writeDurably(path, content);
    }
    void replace(const fs::path& from, const fs::path& to) override
    {
        if (onReplace) {
            onReplace(from, to);
        }
        _system->replace(from, to);
    }
    void copyOver(const fs::path& from, const fs::path& to) override { _system->copyOver(from, to); }
    void remove(const fs::path& path) override { _system->remove(path); }

private:
    std::shared_ptr<SettingsFileSystem> _system = systemSettingsFileSystem();
};

class JsonSettingsServiceTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    fs::path settingsPath() const { return folder.path() / "pelloro" / "settings.json"; }
    std::string dir() const { return folder.text("pelloro"); }
    void givenFile(std::string_view text)
    {
        fs::create_directories(settingsPath().parent_path());
        writeFile(settingsPath(), text);
    }
};

TEST_F(JsonSettingsServiceTest, NoFileGivesAnEmptyStoreAndCreatesOnlyTheFolder)
{
    const JsonSettingsService store(dir());
    EXPECT_FALSE(store.getInt("zel.threshold"));
    EXPECT_FALSE(store.getString("locale"));
    EXPECT_FALSE(store.getString("themeMode"));
    EXPECT_TRUE(fs::is_directory(settingsPath().parent_path()));
    EXPECT_FALSE(fs::exists(settingsPath()));
}

TEST_F(JsonSettingsServiceTest, BrokenFilesLoadAsAnEmptyStoreAndStayUntouched)
{
    const auto nested = [](int levels) {
        return "{\"a\":" + std::string(static_cast<std::size_t>(levels - 1), '[') + std::string(static_cast<std::size_t>(levels - 1), ']') + "}";
    };
    struct Case {
        const char* name;
        std::string text;
    };
    for (const Case& c : {
             Case{"zero bytes", ""},
             Case{"only an array", "[1, 2]"},
             Case{"only a number", "42"},
             Case{"only a text", "\"locale\""},
             Case{"null", "null"},
             Case{"not JSON", "{\"locale\": \"de\","},
             Case{"invalid UTF-8", "{\"locale\": \"d\xff\xfe\"}"},
             Case{"overlong UTF-8", "{\"locale\": \"\xc0\xaf\"}"},
             Case{"number out of range", "{\"zel.threshold\": 1e400, \"locale\": \"de\"}"},
             Case{"integer out of range", "{\"zel.threshold\": 1" + std::string(400, '0') + ", \"locale\": \"de\"}"},
             Case{"nested deeper than the limit", nested(JsonSettingsService::maxNesting + 1)},
             Case{"two values", "{\"locale\": \"de\"} {}"},
         }) {
        SCOPED_TRACE(c.name);
        givenFile(c.text);
        const JsonSettingsService store(dir());
        EXPECT_FALSE(store.getString("locale"));
        EXPECT_FALSE(store.getInt("zel.threshold"));
        EXPECT_EQ(readFile(settingsPath()), c.text);
    }

    givenFile(nested(JsonSettingsService::maxNesting) + " ");
    EXPECT_NE(JsonSettingsService::parse(readFile(settingsPath())), nlohmann::ordered_json::object())
        << "nesting up to the limit is fine";
}

TEST_F(JsonSettingsServiceTest, AFolderInTheFilesPlaceLoadsAsAnEmptyStore)
{
    fs::create_directories(settingsPath());
    const JsonSettingsService store(dir());
    EXPECT_FALSE(store.getString("locale"));
}

TEST_F(JsonSettingsServiceTest, ByteOrderMarkIsSkipped)
{
    givenFile("\xEF\xBB\xBF{\"locale\": \"ja\"}");
    const JsonSettingsService store(dir());
    EXPECT_EQ(store.getString("locale"), "ja");
}

TEST_F(JsonSettingsServiceTest, WritingKeepsUnknownMembersOrderAndLayout)
{
    givenFile(R"({"zel.threshold":300,"window":{"pos":[1,2],"empty":[],"none":{}},"ratio":300.0,"big":18446744073709551615})");
    JsonSettingsService store(dir());
    EXPECT_EQ(store.getInt("zel.threshold"), 300);
    EXPECT_FALSE(store.getString("zel.threshold"));
    EXPECT_FALSE(store.getInt("ratio")) << "a whole double is not an integer";
    EXPECT_FALSE(store.getInt("big")) << "does not fit a signed 64-bit integer";

    store.setString("themeMode", "dark").get();
    store.setInt("zel.threshold", 550).get();

    EXPECT_EQ(readFile(settingsPath()), "{\n"
                                        "  \"zel.threshold\": 550,\n"
                                        "  \"window\": {\n"
                                        "    \"pos\": [\n"
                                        "      1,\n"
                                        "      2\n"
                                        "    ],\n"
                                        "    \"empty\": [],\n"
                                        "    \"none\": {}\n"
                                        "  },\n"
                                        "  \"ratio\": 300.0,\n"
                                        "  \"big\": 18446744073709551615,\n"
                                        "  \"themeMode\": \"dark\"\n"
                                        "}");
    EXPECT_FALSE(fs::exists(settingsPath().string() + ".tmp"));

    const JsonSettingsService reloaded(dir());
    EXPECT_EQ(reloaded.getString("themeMode"), "dark");
    EXPECT_EQ(reloaded.getInt("zel.threshold"), 550);
}

TEST_F(JsonSettingsServiceTest, EmptyStoreAndTextsSerialiseExactly)
{
    EXPECT_EQ(JsonSettingsService::serialize(nlohmann::ordered_json::object()), "{}");
    givenFile("{\"locale\": 5}");
    JsonSettingsService store(dir());
    EXPECT_FALSE(store.getString("locale")) << "a member of the wrong kind is absent";
    store.setString("locale", "Fran\xC3\xA7" "ais \"q\"\n").get();
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"locale\": \"Fran\xC3\xA7" "ais \\\"q\\\"\\n\"\n}");
}

TEST_F(JsonSettingsServiceTest, QuickSettersWriteInCallOrderAndTheFileEndsWithEveryValue)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    std::mutex mutex;
    std::vector<std::string> written;
    fileSystem->onWrite = [&](const fs::path&, std::string_view content) {
        // A slow first write: later setters must wait for it, not overtake it.
        if (written.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::lock_guard lock(mutex);
        written.emplace_back(content);
    };
    JsonSettingsService store(dir(), fileSystem);
    std::vector<Completion> completions;
    completions.push_back(store.setString("themeMode", "light"));
    completions.push_back(store.setString("locale", "de"));
    for (int threshold = 300; threshold <= 900; threshold += 50) {
        completions.push_back(store.setInt("zel.threshold", threshold));
    }
    EXPECT_EQ(store.getInt("zel.threshold"), 900) << "reads see a value before it reaches the disk";
    for (auto& completion : completions) {
        completion.get();
    }

    ASSERT_EQ(written.size(), completions.size());
    EXPECT_EQ(written.front(), "{\n  \"themeMode\": \"light\"\n}");
    for (std::size_t i = 2; i < written.size(); ++i) {
        EXPECT_NE(written[i].find("\"zel.threshold\": " + std::to_string(300 + 50 * (i - 2))), std::string::npos);
    }
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"themeMode\": \"light\",\n  \"locale\": \"de\",\n  \"zel.threshold\": 900\n}");
}

TEST_F(JsonSettingsServiceTest, AFailedWriteFailsItsOwnCompletionOnlyAndIsLogged)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    std::atomic<int> writes = 0;
    fileSystem->onWrite = [&](const fs::path& path, std::string_view) {
        if (writes++ == 0) {
            throw fs::filesystem_error("cannot open for writing", path, std::make_error_code(std::errc::no_space_on_device));
        }
    };
    JsonSettingsService store(dir(), fileSystem);

    ::testing::internal::CaptureStderr();
    Completion failing = store.setString("themeMode", "dark");
    Completion following = store.setString("locale", "fr");
    EXPECT_THROW(failing.get(), fs::filesystem_error);
    EXPECT_NO_THROW(following.get());
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("settings.json"), std::string::npos) << log;
    EXPECT_EQ(store.getString("themeMode"), "dark") << "the value stays in memory";
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"themeMode\": \"dark\",\n  \"locale\": \"fr\"\n}");
}

TEST_F(JsonSettingsServiceTest, RefusedRenameFallsBackToCopyThenDelete)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    fileSystem->onReplace = [](const fs::path& from, const fs::path& to) {
        throw fs::filesystem_error("cannot rename", from, to, std::make_error_code(std::errc::cross_device_link));
    };
    givenFile("{\"locale\": \"ru\"}");
    JsonSettingsService store(dir(), fileSystem);
    store.setString("locale", "pl").get();
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"locale\": \"pl\"\n}");
    EXPECT_FALSE(fs::exists(settingsPath().string() + ".tmp"));
}

TEST_F(JsonSettingsServiceTest, FailedCopyAfterARefusedRenameFailsTheWriteAndKeepsTheOldFile)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    fileSystem->onReplace = [](const fs::path& from, const fs::path& to) {
        throw fs::filesystem_error("cannot rename", from, to, std::make_error_code(std::errc::permission_denied));
    };
    givenFile("{}");
    JsonSettingsService store(dir(), fileSystem);
    // A folder in the settings file's place: renaming and copying over it both fail.
    fs::remove(settingsPath());
    fs::create_directory(settingsPath());
    ::testing::internal::CaptureStderr();
    EXPECT_ANY_THROW(store.setString("locale", "pl").get());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_directory(settingsPath()));
    EXPECT_TRUE(fs::exists(settingsPath().string() + ".tmp"));
}

TEST_F(JsonSettingsServiceTest, DestroyingTheStoreWaitsForQueuedWrites)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    fileSystem->onWrite = [](const fs::path&, std::string_view) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    {
        JsonSettingsService store(dir(), fileSystem);
        store.setString("themeMode", "light");
        store.setString("themeMode", "dark");
        store.setInt("zel.threshold", 750);
    }
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"themeMode\": \"dark\",\n  \"zel.threshold\": 750\n}");
}

TEST_F(JsonSettingsServiceTest, FolderThatCannotBeCreatedFailsConstruction)
{
    writeFile(folder.path() / "occupied", "a file, not a folder");
    EXPECT_THROW(JsonSettingsService(folder.text("occupied")), fs::filesystem_error);
    EXPECT_THROW(JsonSettingsService(folder.text("occupied/pelloro")), fs::filesystem_error);
}

} // namespace
} // namespace harnox
