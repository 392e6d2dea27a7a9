/*
 * Checks that the app binding is tied to the engine now running: it throws without one, and gives
 * the current messenger when two engines run one after the other. Each round sends a call through
 * the binding to a handler on that engine and waits for the answer.
 */
#include "engine/AppBinding.h"
#include "support/RunningEngine.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelloro::engine {
namespace {

TEST(AppBinding, FailsOutsideAnEngine)
{
    EXPECT_THROW(AppBinding::ensureInitialized(), std::runtime_error);
}

TEST(AppBinding, FollowsTheEngineThatRunsTheApp)
{
    // A binding initialised under one engine must not keep talking to it once a
    // later engine runs the app.
    for (const char* name : {"first engine", "second engine"}) {
        SCOPED_TRACE(name);
        RunningEngine running;
        ASSERT_NE(running.controller, nullptr);
        // Empties the queue of startup tasks, the app's entry among them, before the binding is
        // used.
        running.backend->runAllTasks();
        MethodChannel plugin(running.messenger, "test/plugin");
        plugin.setMethodCallHandler([](const MethodCall& call, MethodResponder responder) {
            responder.success(call.method);
        });

        auto& binding = AppBinding::ensureInitialized();
        EXPECT_EQ(binding.messenger(), running.messenger);
        std::optional<MethodResult> reply;
        binding.invokeMethod("test/plugin", "ping", nullptr, [&reply](const MethodResult& result) { reply = result; });
        // The call and its reply travel as tasks, so the reply is there only after the queue has
        // run.
        running.backend->runAllTasks();
        ASSERT_TRUE(reply);
        ASSERT_TRUE(reply->ok()) << reply->error().message;
        EXPECT_EQ(reply->value(), "ping");
    }
}

} // namespace
} // namespace pelloro::engine
