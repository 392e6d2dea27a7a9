/*
 * Checks how the engine starts an app library: which entry it calls, with which arguments, and
 * when. The entries of the test library append to a text record, which entryRecord reads and
 * clears, so each check sees only the calls since the previous one. A second test covers starts
 * that must fail and leave no engine behind.
 */
#include "core/AppLibrary.h"
#include "support/RunningEngine.h"

#include <gtest/gtest.h>

namespace pelloro::engine {
namespace {

/// What the test app's entries have recorded so far (the engine loaded the same
/// library, so this reads the same record).
std::string entryRecord()
{
    std::string error;
    // Static, so the library is opened once and stays loaded between reads.
    static const auto library = AppLibrary::open(AppLibrary::resolve(std::filesystem::path(entryAppPath())), error);
    if (library == nullptr) {
        return "cannot load: " + error;
    }
    using RecordFunction = const char* (*)();
    const auto record = reinterpret_cast<RecordFunction>(reinterpret_cast<void*>(library->entry("EntryAppRecord")));
    const auto reset = reinterpret_cast<void (*)()>(reinterpret_cast<void*>(library->entry("EntryAppReset")));
    // Copied into a string before the reset, because the pointer leads into the library's own
    // record, which the reset clears.
    const std::string result = record != nullptr ? record() : "no record";
    if (reset != nullptr) {
        reset();
    }
    return result;
}

PathString pathOf(const std::string& text)
{
    // Converts character by character without decoding, so it suits only ASCII paths.
    return PathString(text.begin(), text.end());
}

TEST(AppEntry, ResolvesTheEntryAndCallsItFromTheLoopWithTheArguments)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string entryName;
        std::string expectedRecord;
    };
    // The record puts "|" before each argument, so "one", "" and "three" become
    // "default|one||three;", where the empty argument shows as two bars in a row. An empty entry
    // name selects EngineAppMain.
    const Case cases[] = {
        {"default entry", {"one", "", "three"}, "", "default|one||three;"},
        {"no arguments: null argv", {}, "", "default(no argv);"},
        {"named entry", {"x"}, "AlternativeEntry", "alternative|x;"},
    };
    // Throws away what earlier tests may have recorded.
    entryRecord();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        RunningEngine running(testCase.arguments, testCase.entryName);
        ASSERT_NE(running.controller, nullptr);
        // Creating the controller only queues the entry; it is called once the tasks run. This
        // read also leaves the record empty for the next check.
        EXPECT_EQ(entryRecord(), "") << "the entry ran inside ViewControllerCreate";
        running.backend->runAllTasks();
        EXPECT_EQ(entryRecord(), testCase.expectedRecord);
    }
}

TEST(AppEntry, ViewControllerIsNotCreatedWhenTheAppCannotStart)
{
    struct Case {
        const char* name;
        PathString appLibrary;
        std::string entryName;
        bool viewFails;
    };
    const Case cases[] = {
        {"library missing", pathOf("test_apps/missing.so"), "", false},
        {"library path empty", PathString(), "", false},
        {"named entry missing", entryAppPath(), "NoSuchEntry", false},
        {"view cannot be created", entryAppPath(), "", true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A static switch, since the fake backend does not exist until the engine creates it. It
        // must be set before RunningEngine and put back afterwards, or later tests would fail to
        // get a view.
        FakeViewBackend::failNextViewCreation = testCase.viewFails;
        RunningEngine running({}, testCase.entryName, testCase.appLibrary);
        EXPECT_EQ(running.controller, nullptr);
        EXPECT_EQ(FakeViewBackend::current, nullptr) << "the engine was not destroyed with the failed view controller";
        EXPECT_EQ(EngineAppGetMessenger(), nullptr);
        FakeViewBackend::failNextViewCreation = false;
    }
    // Covers all the cases at once: even the one with a valid library and entry, where only the
    // view fails, must not have called the app.
    EXPECT_EQ(entryRecord(), "");
}

} // namespace
} // namespace pelloro::engine
