/*
 * Checks that an address the Windows shell refuses makes openUrl fail with a message holding the
 * address and the shell's code, and that the same message is logged to stderr.
 */
#include "harnox/app/OpenUrl.h"

#include <gtest/gtest.h>

#include <regex>

namespace harnox {
namespace {

// Relies on get() rethrowing the failure. Success gives an empty string, which the expected format
// does not match, so it fails the test.
std::string failureMessage(const Completion& completion)
{
    try {
        completion.get();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

TEST(OpenUrl, AnAddressTheShellCannotOpenFailsWithTheShellsCode)
{
    struct Case {
        const char* address;
        std::optional<int> code; // absent: any code from 0 to 32
    };
    const Case cases[] = {
        // A scheme no program is registered for.
        {"nohandler-xyz:foo", std::nullopt},
        // A file that does not exist: SE_ERR_FNF.
        {"C:\\harnox-missing-folder\\missing-file.txt", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ::testing::internal::CaptureStderr();
        // get() has returned before the capture ends, so what was logged up to the failure is
        // included.
        const std::string message = failureMessage(openUrl(c.address));
        const std::string logged = ::testing::internal::GetCapturedStderr();

        std::smatch match;
        const std::regex format(R"re(ShellExecuteW failed for "(.*)" \(code (\d+)\))re");
        ASSERT_TRUE(std::regex_match(message, match, format)) << message;
        EXPECT_EQ(match[1].str(), c.address);
        const int code = std::stoi(match[2].str());
        // ShellExecuteW reports success with values above 32; the pattern admits digits only, so
        // the code cannot be negative.
        EXPECT_LE(code, 32);
        if (c.code) {
            EXPECT_EQ(code, *c.code);
        }
        EXPECT_NE(logged.find(message), std::string::npos) << logged;
    }
}

} // namespace
} // namespace harnox
