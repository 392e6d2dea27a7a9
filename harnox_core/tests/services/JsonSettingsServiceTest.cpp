/*
 * Drives JsonSettingsService through real files in a temporary folder and compares the exact text
 * it leaves there. Setters change the value in memory at once and return a completion for the
 * write, so the tests call get() or destroy the store before they read the file. Where a test
 * needs a slow disk, a failing write or a refused rename, it passes in a ScriptedFileSystem, whose
 * hooks run ahead of the system's own operations. A second store on the same folder checks that
 * what was written can be loaded again.
 */
#include "harnox/services/JsonSettingsService.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Replaces the whole content of the file; the stream is closed on return, so the next reader sees
// all of it.
void writeFile(const fs::path& path, std::string_view text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// The system's file operations, each of which a test can replace.
class ScriptedFileSystem final : public SettingsFileSystem {
public:
    // onWrite and onReplace run before the real operation, so one that throws prevents it and one
    // that sleeps delays it. The tests set the hooks before they build the store, because its
    // writes go on in the background.
    std::function<void(const fs::path&, std::string_view)> onWrite;
    std::function<void(const fs::path&, const fs::path&)> onReplace;
    std::function<bool(std::uint64_t)> onProcessIsRunning;

    SettingsFileContent readRegularFile(const fs::path& path, std::size_t limit) override
    {
        return _system->readRegularFile(path, limit);
    }
    void createDurably(const fs::path& path, std::string_view content) override
    {
        if (onWrite) {
            onWrite(path, content);
        }
        _system->createDurably(path, content);
    }
    void replace(const fs::path& from, const fs::path& to) override
    {
        if (onReplace) {
            onReplace(from, to);
        }
        _system->replace(from, to);
    }
    // Copying and removing have no hook and go straight to the system, so the fallback after a
    // refused rename works on real files.
    void copyOver(const fs::path& from, const fs::path& to) override { _system->copyOver(from, to); }
    void remove(const fs::path& path) override { _system->remove(path); }
    std::uint64_t processId() override { return _system->processId(); }
    bool processIsRunning(std::uint64_t id) override
    {
        // This hook gives the answer itself instead of running ahead of the system, so a test can
        // declare any process id running or finished.
        return onProcessIsRunning ? onProcessIsRunning(id) : _system->processIsRunning(id);
    }

private:
    std::shared_ptr<SettingsFileSystem> _system = systemSettingsFileSystem();
};

class JsonSettingsServiceTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    fs::path settingsPath() const { return folder.path() / "pelloro" / "settings.json"; }
    std::string dir() const { return folder.text("pelloro"); }
    // Called before the store is built, so that the file is there to be loaded.
    void givenFile(std::string_view text)
    {
        fs::create_directories(settingsPath().parent_path());
        writeFile(settingsPath(), text);
    }
    // The suffix is joined to the full file name as text, giving settings.json.broken; joining it
    // with / would name something below settings.json.
    fs::path besideSettings(std::string_view suffix) const { return settingsPath().string() + std::string(suffix); }
    // The temporary files in the settings folder.
    std::vector<std::string> temporaries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(settingsPath().parent_path())) {
            // extension() looks at the last dot only, so settings.json.77.1.tmp counts as well as
            // settings.json.tmp.
            if (entry.path().extension() == ".tmp") {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }
};

TEST_F(JsonSettingsServiceTest, NoFileGivesAnEmptyStoreAndCreatesOnlyTheFolder)
{
    const JsonSettingsService store(dir());
    EXPECT_FALSE(store.getInt("zel.threshold"));
    EXPECT_FALSE(store.getString("locale"));
    EXPECT_FALSE(store.getString("themeMode"));
    // The constructor already makes the folder, while the file waits for the first write.
    EXPECT_TRUE(fs::is_directory(settingsPath().parent_path()));
    EXPECT_FALSE(fs::exists(settingsPath()));
}

TEST_F(JsonSettingsServiceTest, EveryMemberThatCanBeKeptSurvivesAndBrokenFilesAreKeptBeside)
{
    // The outer object counts as one level, so only levels - 1 arrays are added: 3 levels give
    // {"deep": [[]]}.
    const auto nested = [](std::string_view before, int levels) {
        const auto count = static_cast<std::size_t>(levels - 1);
        return "{" + std::string(before) + "\"deep\": " + std::string(count, '[') + std::string(count, ']') + "}";
    };
    const std::string tooDeep = nested("\"locale\": \"de\", ", SettingsDocument::maxNesting + 1);
    // The padding alone is as long as the limit, so the text around it takes the file past it.
    const std::string oversized =
        "{\"locale\": \"de\", \"pad\": \"" + std::string(JsonSettingsService::maxFileSize, 'x') + "\"}";
    struct Case {
        const char* name;
        std::string text;
        std::optional<std::string> locale; // what the store reads
        // Left empty where there is nothing to look for; an empty text is found in any string, so
        // the check then passes.
        std::string keptAsIs;               // an odd member the next write keeps word for word
        bool keptBeside;                    // a broken file, kept as settings.json.broken
    };
    // In the case nested too deep, substr(17, size - 18) skips the 17 characters of {"locale":
    // "de", and its space, and drops the closing brace, which leaves just the "deep" member. The
    // case with zeros gives its length, 16 characters of JSON plus 3 zeros = 19, because a string
    // built without it would stop at the first zero.
    const Case cases[] = {
        {"lone surrogate", R"({"locale": "de", "themeMode": "dark", "x": "\ud800"})", "de", R"("x": "\ud800")", false},
        {"surrogate in a key", R"({"\udc00": 1, "locale": "de"})", "de", R"("\udc00": 1)", false},
        {"number beyond a double", R"({"x": -1e400, "locale": "de"})", "de", R"("x": -1e400)", false},
        {"integer beyond a double", "{\"x\": 1" + std::string(400, '0') + ", \"locale\": \"de\"}", "de",
         "\"x\": 1" + std::string(400, '0'), false},
        {"nested deeper than the limit", tooDeep, "de", tooDeep.substr(17, tooDeep.size() - 18), false},
        {"nested up to the limit", nested("\"locale\": \"de\", ", SettingsDocument::maxNesting), "de", "", false},
        {"odd value under a known key", R"({"locale": "\ud800", "themeMode": "dark"})", std::nullopt, "", false},
        {"byte-order mark", "\xEF\xBB\xBF{\"locale\": \"ja\"}", "ja", "", false},
        {"zeros after the object (a crash's padding)", std::string("{\"locale\": \"de\"}\0\0\0", 19), "de", "", false},
        {"zero bytes", "", std::nullopt, "", false},
        {"only an array", "[1, 2]", std::nullopt, "", true},
        {"only a number", "42", std::nullopt, "", true},
        {"null", "null", std::nullopt, "", true},
        {"not JSON", "{\"locale\": \"de\",", std::nullopt, "", true},
        {"trailing comma", "{\"locale\": \"de\",}", std::nullopt, "", true},
        {"invalid UTF-8", "{\"locale\": \"d\xff\xfe\"}", std::nullopt, "", true},
        {"overlong UTF-8", "{\"locale\": \"\xc0\xaf\"}", std::nullopt, "", true},
        {"two values", "{\"locale\": \"de\"} {}", std::nullopt, "", true},
        {"larger than the limit", oversized, std::nullopt, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a new folder keeps the .broken file of one case from being taken for that
        // of the next.
        fs::remove_all(settingsPath().parent_path());
        givenFile(c.text);
        {
            JsonSettingsService store(dir());
            EXPECT_EQ(store.getString("locale"), c.locale);
            EXPECT_EQ(readFile(settingsPath()), c.text) << "loading never changes the file";
            // Writes back the value that was read, or "en" when there was none, so the reload
            // below can expect the same for each case.
            store.setString("locale", store.getString("locale").value_or("en")).get();
            // After this second write, the .broken file must still hold the original text and not
            // the result of the first write.
            store.setInt("zel.threshold", 450).get();
        }
        // The store has been destroyed at the end of the block, so no write is still under way.
        const std::string written = readFile(settingsPath());
        EXPECT_NE(written.find(c.keptAsIs), std::string::npos) << written.substr(0, 200);
        EXPECT_EQ(fs::exists(besideSettings(".broken")), c.keptBeside);
        if (c.keptBeside) {
            EXPECT_EQ(readFile(besideSettings(".broken")), c.text);
        }
        const JsonSettingsService reloaded(dir());
        EXPECT_EQ(reloaded.getString("locale"), c.locale.value_or("en"));
        EXPECT_EQ(reloaded.getInt("zel.threshold"), 450);
    }
}

TEST_F(JsonSettingsServiceTest, WritingKeepsUnknownMembersOrderAndLayout)
{
    // The input is compact and mixes known and unknown members, so lost order, dropped members or
    // reformatted numbers would all show in the output.
    givenFile(R"({"zel.threshold":300,"window":{"pos":[1,2],"empty":[],"none":{}},"ratio":300.0,"big":18446744073709551615})");
    JsonSettingsService store(dir());
    EXPECT_EQ(store.getInt("zel.threshold"), 300);
    EXPECT_FALSE(store.getString("zel.threshold"));
    EXPECT_FALSE(store.getInt("ratio")) << "a whole double is not an integer";
    // The value is 2^64 - 1, while the largest signed 64-bit integer is 9223372036854775807.
    EXPECT_FALSE(store.getInt("big")) << "does not fit a signed 64-bit integer";

    store.setString("themeMode", "dark").get();
    store.setInt("zel.threshold", 550).get();

    // A member that is set again keeps its place, and a new one goes to the end. Numbers stay as
    // they were written, so 300.0 does not become 300. The text is indented by two spaces and has
    // no final line break.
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
    EXPECT_TRUE(temporaries().empty());

    const JsonSettingsService reloaded(dir());
    EXPECT_EQ(reloaded.getString("themeMode"), "dark");
    EXPECT_EQ(reloaded.getInt("zel.threshold"), 550);
}

TEST_F(JsonSettingsServiceTest, EmptyStoreAndTextsSerialiseExactly)
{
    EXPECT_EQ(SettingsDocument().text(), "{}");
    givenFile("{\"locale\": 5}");
    JsonSettingsService store(dir());
    EXPECT_FALSE(store.getString("locale")) << "a member of the wrong kind is absent";
    // The literal is split after \xA7 because a hex escape takes in every hex digit that follows
    // and would swallow the "a" of "ais".
    store.setString("locale", "Fran\xC3\xA7" "ais \"q\"\n").get();
    // The two UTF-8 bytes of the accented letter are written as they are; only the quotes and the
    // line break are escaped.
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
    // The first write may still be asleep in the hook, so the value has to come from memory.
    EXPECT_EQ(store.getInt("zel.threshold"), 900) << "reads see a value before it reaches the disk";
    for (auto& completion : completions) {
        completion.get();
    }

    // While the store lives, each setter gets a write of its own: 2 texts and 13 thresholds make
    // 15, with none merged.
    ASSERT_EQ(written.size(), completions.size());
    EXPECT_EQ(written.front(), "{\n  \"themeMode\": \"light\"\n}");
    for (std::size_t i = 2; i < written.size(); ++i) {
        // Entries 0 and 1 are the two texts, so entry 2 must hold 300 and entry 14 must hold 300 +
        // 50 * 12 = 900.
        EXPECT_NE(written[i].find("\"zel.threshold\": " + std::to_string(300 + 50 * (i - 2))), std::string::npos);
    }
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"themeMode\": \"light\",\n  \"locale\": \"de\",\n  \"zel.threshold\": 900\n}");
}

TEST_F(JsonSettingsServiceTest, AFailedWriteFailsItsOwnCompletionOnlyAndIsLogged)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    std::atomic<int> writes = 0;
    fileSystem->onWrite = [&](const fs::path& path, std::string_view) {
        // Only the first write throws, and it does so before a temporary file is created.
        if (writes++ == 0) {
            throw fs::filesystem_error("cannot open for writing", path, std::make_error_code(std::errc::no_space_on_device));
        }
    };
    JsonSettingsService store(dir(), fileSystem);

    ::testing::internal::CaptureStderr();
    Completion failing = store.setString("themeMode", "dark");
    // Queued before the first result is collected, so an error that leaked into the queue would
    // show up here.
    Completion following = store.setString("locale", "fr");
    EXPECT_THROW(failing.get(), fs::filesystem_error);
    EXPECT_NO_THROW(following.get());
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("settings.json"), std::string::npos) << log;
    EXPECT_EQ(store.getString("themeMode"), "dark") << "the value stays in memory";
    // Each write carries the whole store, so the second one also saves the value whose own write
    // failed.
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"themeMode\": \"dark\",\n  \"locale\": \"fr\"\n}");
}

TEST_F(JsonSettingsServiceTest, RefusedRenameFallsBackToCopyThenDelete)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    // The hook throws before the real rename is tried, so the new content can reach the file only
    // through copyOver.
    fileSystem->onReplace = [](const fs::path& from, const fs::path& to) {
        throw fs::filesystem_error("cannot rename", from, to, std::make_error_code(std::errc::cross_device_link));
    };
    givenFile("{\"locale\": \"ru\"}");
    JsonSettingsService store(dir(), fileSystem);
    store.setString("locale", "pl").get();
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"locale\": \"pl\"\n}");
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(JsonSettingsServiceTest, FailedCopyAfterARefusedRenameFailsTheWriteAndRemovesItsTemporary)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    fileSystem->onReplace = [](const fs::path& from, const fs::path& to) {
        throw fs::filesystem_error("cannot rename", from, to, std::make_error_code(std::errc::permission_denied));
    };
    givenFile("{}");
    JsonSettingsService store(dir(), fileSystem);
    // A folder in the settings file's place: renaming and copying over it both fail.
    fs::remove(settingsPath());
    // The swap comes after the store is built, so loading has already met a regular file and only
    // the write meets the folder.
    fs::create_directory(settingsPath());
    ::testing::internal::CaptureStderr();
    // The type of the exception is left open; what counts is that the completion fails and the
    // temporary is gone.
    EXPECT_ANY_THROW(store.setString("locale", "pl").get());
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(fs::is_directory(settingsPath()));
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(JsonSettingsServiceTest, DestroyingTheStoreWaitsForQueuedWrites)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    // The delay keeps writes pending when the block below ends, which is when the destructor has
    // to deal with them.
    fileSystem->onWrite = [](const fs::path&, std::string_view) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    };
    {
        JsonSettingsService store(dir(), fileSystem);
        // No completion is waited for in this block, so the file is complete afterwards only if
        // the destructor finishes the queue.
        store.setString("themeMode", "light");
        store.setString("themeMode", "dark");
        store.setInt("zel.threshold", 750);
    }
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"themeMode\": \"dark\",\n  \"zel.threshold\": 750\n}");
}

TEST_F(JsonSettingsServiceTest, AtExitQueuedWritesCollapseIntoTheNewestEvenOnASlowDisk)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    std::atomic<int> writes = 0;
    fileSystem->onWrite = [&](const fs::path&, std::string_view) {
        ++writes;
        // The loop makes 31 calls and one more follows; at 150 ms each, 32 separate writes would
        // hold up the exit for 4.8 seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    };
    {
        JsonSettingsService store(dir(), fileSystem);
        for (int threshold = 300; threshold <= 900; threshold += 20) {
            store.setInt("zel.threshold", threshold);
        }
        store.setString("themeMode", "dark");
    }
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"zel.threshold\": 900,\n  \"themeMode\": \"dark\"\n}");
    // Skipping the queued states loses nothing, because the newest one contains the values of all
    // the setters before it.
    EXPECT_LE(writes, 2) << "the running write, then one of the newest values";
}

TEST_F(JsonSettingsServiceTest, TemporariesOfFinishedProcessesAreRemovedOthersAreLeftAlone)
{
    auto fileSystem = std::make_shared<ScriptedFileSystem>();
    // Only process 78 counts as running, so the temporary that names 77 has lost its owner.
    fileSystem->onProcessIsRunning = [](std::uint64_t id) { return id == 78; };
    JsonSettingsService store(dir(), fileSystem);
    // These files are planted after the store is built, so their removal has to come from the
    // write that follows. One has no process id in its name, and one belongs to a different file.
    for (const char* name : {"settings.json.77.1.tmp", "settings.json.78.1.tmp", "settings.json.tmp", "other.77.1.tmp"}) {
        writeFile(settingsPath().parent_path() / name, "{\"locale\": ");
    }
    store.setString("locale", "cs").get();
    auto left = temporaries();
    std::sort(left.begin(), left.end());
    // The name without a process id is removed like that of a finished process, while the one for
    // another file stays although 77 has ended.
    EXPECT_EQ(left, (std::vector<std::string>{"other.77.1.tmp", "settings.json.78.1.tmp"}));
}

TEST_F(JsonSettingsServiceTest, WritesNeverGoThroughWhatStandsAtATemporaryName)
{
    // Something planted where older versions put their temporary file is left
    // alone, and creating a file refuses anything already at its name.
    const fs::path outside = folder.path() / "outside.txt";
    writeFile(outside, "precious");
    givenFile("{}");
    bool planted = true;
#ifndef _WIN32
    // A write that opened this name would follow the link and overwrite outside.txt.
    fs::create_symlink(outside, besideSettings(".tmp"));
#else
    planted = false;
#endif
    JsonSettingsService store(dir());
    store.setString("locale", "sv").get();
    EXPECT_EQ(readFile(outside), "precious");
    EXPECT_EQ(readFile(settingsPath()), "{\n  \"locale\": \"sv\"\n}");
    if (planted) {
        // symlink_status looks at the link itself; checking the path alone would follow it to
        // outside.txt, which still exists, and report that instead.
        EXPECT_FALSE(fs::exists(fs::symlink_status(besideSettings(".tmp")))) << "a stale name of older versions goes";
    }

    const auto fileSystem = systemSettingsFileSystem();
    try {
        fileSystem->createDurably(outside, "overwritten");
        // Reached only when createDurably returns normally, so a silent overwrite fails the test.
        ADD_FAILURE() << "creation must refuse an existing file";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_exists);
    }
    EXPECT_EQ(readFile(outside), "precious");
}

TEST_F(JsonSettingsServiceTest, FolderThatCannotBeCreatedFailsConstruction)
{
    writeFile(folder.path() / "occupied", "a file, not a folder");
    EXPECT_THROW(JsonSettingsService(folder.text("occupied")), fs::filesystem_error);
    // Here the file stands in place of a parent folder rather than of the settings folder itself;
    // both must throw from the constructor instead of giving a store that cannot save.
    EXPECT_THROW(JsonSettingsService(folder.text("occupied/pelloro")), fs::filesystem_error);
}

} // namespace
} // namespace harnox
