/*
 * Checks the options built for the window and the chain of calls that prepareWindow sends through
 * a channel. The scripted channel logs each method and queues its reply, and delivering a reply
 * lets the preparation send the next call. The tests thereby decide when an answer arrives and
 * whether it is a failure, and watch when the start is told to go on.
 */
#include "harnox/app/WindowPreparation.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace harnox {
namespace {

// A window channel that answers later, when the test says so, and may fail a
// method by answering false or by throwing.
struct ScriptedChannel {
    // An empty name matches none of the methods, so the calls all succeed.
    std::string failing;
    bool throwInstead = false;
    std::vector<std::string> called;
    std::deque<std::function<void()>> pendingReplies;

    // The function returned refers to this object, which must therefore stay in place while the
    // function is in use.
    WindowMethodCall call()
    {
        return [this](std::string_view method, const nlohmann::json&, std::function<void(bool)> reply) {
            // Logged before the failure is decided, so a failing method still appears in the log.
            called.emplace_back(method);
            const bool ok = method != failing;
            if (!ok && throwInstead) {
                throw std::runtime_error("no handler");
            }
            pendingReplies.push_back([reply, ok] { reply(ok); });
        };
    }
    void deliverAll()
    {
        while (!pendingReplies.empty()) {
            // Taken out of the queue before it runs, because the reply may lead to the next call,
            // which appends to the same queue; the loop then delivers that one too.
            auto reply = std::move(pendingReplies.front());
            pendingReplies.pop_front();
            reply();
        }
    }
};

TEST(WindowPreparation, OptionsComeFromTheIdentity)
{
    const AppSpec identity{"pelloro", "Pelloro", "0.1.0", "Harnox", "https://harnox.example", {1100, 760}, {680, 480}};
    const auto options = windowOptionsFor(identity);
    EXPECT_EQ(options["size"]["width"], 1100);
    EXPECT_EQ(options["size"]["height"], 760);
    EXPECT_EQ(options["minimumSize"]["width"], 680);
    EXPECT_EQ(options["minimumSize"]["height"], 480);
    EXPECT_EQ(options["center"], true);
    EXPECT_EQ(options["title"], "Pelloro");
    EXPECT_EQ(options["skipTaskbar"], false);
    EXPECT_EQ(options["titleBarStyle"], "normal");
    EXPECT_EQ(options["backgroundColor"]["alpha"], 0);
}

TEST(WindowPreparation, EveryFailureEndsThePreparationQuietlyAndTheStartGoesOn)
{
    struct Case {
        const char* failing;
        bool throwInstead;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> all = {"ensureInitialized", "waitUntilReadyToShow", "show", "focus"};
    for (const Case& c : {
             Case{"", false, all},
             Case{"ensureInitialized", false, {"ensureInitialized"}},
             Case{"ensureInitialized", true, {"ensureInitialized"}},
             Case{"waitUntilReadyToShow", false, {"ensureInitialized", "waitUntilReadyToShow"}},
             Case{"waitUntilReadyToShow", true, {"ensureInitialized", "waitUntilReadyToShow"}},
             Case{"show", false, {"ensureInitialized", "waitUntilReadyToShow", "show"}},
             Case{"focus", true, all},
         }) {
        SCOPED_TRACE(std::string(c.failing) + (c.throwInstead ? " throws" : ""));
        ScriptedChannel channel;
        channel.failing = c.failing;
        channel.throwInstead = c.throwInstead;
        int done = 0;
        prepareWindow(channel.call(), nullptr, [&] { ++done; });
        channel.deliverAll();
        // Exactly once: when show or focus fails, the start has already gone on and must not be
        // told again.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(channel.called, c.calls);
    }
}

TEST(WindowPreparation, TheStartDoesNotWaitForShowing)
{
    ScriptedChannel channel;
    bool done = false;
    prepareWindow(channel.call(), nullptr, [&] { done = true; });
    // The reply runs while still at the front and adds the next one behind itself. Appending to a
    // deque leaves references to its elements valid, so removing the front afterwards drops the
    // answered one.
    channel.pendingReplies.front()(); // ensureInitialized
    channel.pendingReplies.pop_front();
    channel.pendingReplies.front()(); // waitUntilReadyToShow
    channel.pendingReplies.pop_front();
    EXPECT_TRUE(done);
    EXPECT_EQ(channel.called.back(), "show") << "show was asked for but has not answered yet";
}

} // namespace
} // namespace harnox
