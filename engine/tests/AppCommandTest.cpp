#include "support/RunningEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelloro::engine {
namespace {

/// What a command wrote, stream by stream.
struct CapturedOutput {
    std::string standardOutput;
    std::string standardError;

    EngineCommandOutput output()
    {
        return EngineCommandOutput{sizeof(EngineCommandOutput),
                                   [](std::int32_t stream, const char* text, size_t size, void* userData) {
                                       auto* captured = static_cast<CapturedOutput*>(userData);
                                       (stream == ENGINE_COMMAND_STANDARD_ERROR ? captured->standardError
                                                                                : captured->standardOutput)
                                           .append(text, size);
                                   },
                                   this};
    }
};

struct CommandRun {
    bool handled = false;
    std::int32_t exitCode = -1;
    CapturedOutput captured;
};

CommandRun runCommand(const std::vector<std::string>& arguments, const PathString& appLibrary = entryAppPath())
{
    std::vector<const char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    static const EnginePathChar empty[] = {0};
    const EngineProperties properties{empty,
                                      empty,
                                      appLibrary.c_str(),
                                      "",
                                      static_cast<std::int32_t>(argv.size()),
                                      argv.empty() ? nullptr : argv.data(),
                                      0,
                                      0};
    CommandRun run;
    const EngineCommandOutput output = run.captured.output();
    run.handled = EngineRunAppCommand(&properties, &output, &run.exitCode);
    return run;
}

TEST(AppCommand, TheAppCarriesOutItsCommandBeforeAnyEngineExists)
{
    const CommandRun run = runCommand({"--echo", "one", "zwei"});
    EXPECT_TRUE(run.handled);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.captured.standardOutput, "one\nzwei\n");
    EXPECT_EQ(run.captured.standardError, "done\n");
    EXPECT_EQ(FakeViewBackend::current, nullptr) << "a command needs no view backend";

    const CommandRun failed = runCommand({"--throw"});
    EXPECT_TRUE(failed.handled);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.captured.standardError, "engine: the app's command failed: thrown\n");
}

TEST(AppCommand, AnythingElseLeavesTheUsualStartWithNothingWritten)
{
    const std::string missing = "test_apps/missing.so";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        PathString appLibrary;
    };
    const Case cases[] = {
        {"no command among the arguments", {"--other", "x"}, entryAppPath()},
        {"no arguments", {}, entryAppPath()},
        {"app library missing", {"--echo", "x"}, PathString(missing.begin(), missing.end())},
        {"no app library", {"--echo", "x"}, PathString()},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const CommandRun run = runCommand(testCase.arguments, testCase.appLibrary);
        EXPECT_FALSE(run.handled);
        EXPECT_EQ(run.exitCode, -1);
        EXPECT_EQ(run.captured.standardOutput + run.captured.standardError, "");
    }

    std::int32_t code = -1;
    EXPECT_FALSE(EngineRunAppCommand(nullptr, nullptr, &code));
}

} // namespace
} // namespace pelloro::engine
