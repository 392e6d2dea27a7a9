/*
 * Runs openUrl against a shell script named xdg-open at the front of PATH, then reads back what
 * the script recorded and how the completion ended. Each test changes PATH before it calls
 * openUrl, and the fixture puts the old value back afterwards. Failures are compared as whole
 * messages, so the wording of the error is part of what is tested.
 */
#include "harnox/app/OpenUrl.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace harnox {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A stand-in `xdg-open`, found first on PATH, that records its arguments and
/// exits with a chosen status.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* path = std::getenv("PATH");
        // setenv may invalidate the text getenv points to, so it is copied. An unset PATH is kept
        // apart from an empty one so that TearDown can unset it again.
        _savedPath = path ? std::optional<std::string>(path) : std::nullopt;
    }
    void TearDown() override
    {
        if (_savedPath) {
            setenv("PATH", _savedPath->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }

    void installFakeXdgOpen(int exitStatus)
    {
        const fs::path script = _folder.path() / "xdg-open";
        {
            // The inner block closes the stream, so the script is complete before it is made
            // executable and run.
            std::ofstream file(script, std::ios::binary);
            // printf '%s' adds no newline, so the recorded files can be compared with the exact
            // text.
            file << "#!/bin/sh\n"
                 << "printf '%s' \"$#\" > '" << _folder.text("argc") << "'\n"
                 << "printf '%s' \"$1\" > '" << _folder.text("arg1") << "'\n"
                 << "exit " << exitStatus << "\n";
        }
        fs::permissions(script, fs::perms::owner_all);
        usePath(_folder.text() + ":" + _savedPath.value_or("/usr/bin:/bin"));
    }

    void usePath(const std::string& path) { setenv("PATH", path.c_str(), 1); }

    // Gives the error text of a failed completion and an empty string for success. A timeout also
    // gives an empty string, but records a test failure first.
    std::string failureMessage(const Completion& completion)
    {
        if (completion.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "xdg-open was not waited for";
            return {};
        }
        try {
            completion.get();
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }

    testing::TemporaryFolder _folder;
    std::optional<std::string> _savedPath;
};

TEST_F(OpenUrlTest, HandsTheAddressOverAsOneArgumentAndLeavesNoChildBehind)
{
    installFakeXdgOpen(0);
    // A shell would split this at the spaces and expand $(id) and `id`; one argument with
    // unchanged text shows that none did.
    const std::string address = "https://harnox.example/a b?q=\"x\"&r='y';echo $(id) `id` | \\ *";

    const Completion completion = openUrl(address);

    EXPECT_EQ(failureMessage(completion), "");
    EXPECT_EQ(readFile(_folder.path() / "argc"), "1");
    EXPECT_EQ(readFile(_folder.path() / "arg1"), address);
    // The child was reaped before the completion became ready.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    // ECHILD means this process has no child at all; an unreaped one would make waitpid return 0
    // or its id.
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(OpenUrlTest, ANonZeroExitFailsTheCompletionAndIsLoggedOnOneLine)
{
    installFakeXdgOpen(3);
    const std::string address = "https://harnox.example/feedback/?utm_source=pelloro";

    ::testing::internal::CaptureStderr();
    const Completion completion = openUrl(address);
    const std::string message = failureMessage(completion);
    const std::string logged = ::testing::internal::GetCapturedStderr();

    const std::string expected = "xdg-open failed for \"" + address + "\" (code 3)";
    EXPECT_EQ(message, expected);
    EXPECT_NE(logged.find(expected), std::string::npos) << logged;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
}

TEST_F(OpenUrlTest, AMissingXdgOpenFailsTheCompletion)
{
    // PATH names only the temporary folder, where no script was installed, so the lookup finds
    // nothing.
    usePath(_folder.text());

    ::testing::internal::CaptureStderr();
    const std::string message = failureMessage(openUrl("https://harnox.example"));
    ::testing::internal::GetCapturedStderr();

    // The error number takes the place of the exit status; ENOENT is 2 on Linux, so the message
    // ends in "(code 2)" there.
    EXPECT_EQ(message, "xdg-open failed for \"https://harnox.example\" (code " + std::to_string(ENOENT) + ")");
}

} // namespace
} // namespace harnox
