/*
 * Checks the path of a method call through the messenger: the send queues a task, the handler runs
 * in it, and the reply comes back in a later task. The fixture starts an engine and runs the app's
 * entry first, so the queue is empty when a test begins. The tests also cover calls with no
 * handler, handlers that answer wrongly, malformed bytes, unknown response handles and a messenger
 * that outlives its engine.
 */
#include "engine/MethodChannel.h"
#include "support/RunningEngine.h"

#include <gtest/gtest.h>

#include <optional>

namespace pelloro::engine {
namespace {

class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(running.controller, nullptr);
        running.backend->runAllTasks(); // the app's entry
    }

    /// Calls `method` on `channel` and records the reply.
    void call(const std::string& channel, const std::string& method, const Json& args = nullptr)
    {
        // The callback writes to the fixture's reply when the tasks run, not before this function
        // returns. A test that makes several calls has to reset it to tell an old reply from a new
        // one.
        invokeMethod(running.messenger, channel, method, args, [this](const MethodResult& result) { reply = result; });
    }

    RunningEngine running;
    std::optional<MethodResult> reply;
};

TEST_F(MessengerTest, CallReachesHandlerAndReplyComesBackOnLaterTurns)
{
    MethodChannel channel(running.messenger, "test/echo");
    int handled = 0;
    channel.setMethodCallHandler([&handled](const MethodCall& call, MethodResponder responder) {
        ++handled;
        responder.success(Json{{"method", call.method}, {"args", call.args}});
    });

    call("test/echo", "repeat", Json{{"size", {{"width", 1100}}}});
    EXPECT_EQ(handled, 0) << "the handler ran inside the send";

    // Runs a single task to separate the two steps: after it the handler has answered, but the
    // reply is still waiting for its own turn.
    ASSERT_TRUE(running.backend->runOneTask());
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(reply) << "the reply was delivered inside the handler's answer";

    running.backend->runAllTasks();
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->ok()) << reply->error().message;
    EXPECT_EQ(reply->value(), (Json{{"method", "repeat"}, {"args", {{"size", {{"width", 1100}}}}}}));
}

TEST_F(MessengerTest, CallOnChannelWithoutHandlerFailsWithNoHandler)
{
    MethodChannel removed(running.messenger, "test/removed");
    removed.setMethodCallHandler([](const MethodCall&, MethodResponder responder) { responder.success(); });
    // Setting a null handler removes the first one, so this channel must behave like one that
    // never had a handler.
    removed.setMethodCallHandler(nullptr);

    for (const char* channel : {"test/nobody", "test/removed"}) {
        SCOPED_TRACE(channel);
        reply.reset();
        call(channel, "anything");
        running.backend->runAllTasks();
        ASSERT_TRUE(reply);
        ASSERT_FALSE(reply->ok());
        EXPECT_EQ(reply->error().code, errors::noHandler);
        // The message has to name the channel, so that the caller can tell which handler is
        // absent.
        EXPECT_NE(reply->error().message.find(channel), std::string::npos) << reply->error().message;
    }
}

TEST_F(MessengerTest, HandlerThatDoesNotAnswerOnceStillProducesExactlyOneReply)
{
    struct Case {
        const char* name;
        MethodChannel::Handler handler;
        const char* expectedError; // null: success
    };
    // The first answer wins, so success(1) followed by an error is still a success. A responder
    // destroyed without an answer sends noResponse. An exception is reported as handlerFailed and
    // must not add a noResponse when the unwinding destroys the responder.
    const Case cases[] = {
        {"answers twice",
         [](const MethodCall&, MethodResponder responder) {
             responder.success(1);
             responder.error("late", "ignored");
         },
         nullptr},
        {"drops the call", [](const MethodCall&, MethodResponder) {}, errors::noResponse},
        {"throws", [](const MethodCall&, MethodResponder) { throw std::runtime_error("boom"); },
         errors::handlerFailed},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        MethodChannel channel(running.messenger, "test/handler");
        channel.setMethodCallHandler(testCase.handler);
        int replies = 0;
        invokeMethod(running.messenger, "test/handler", "go", nullptr, [&](const MethodResult& result) {
            ++replies;
            reply = result;
        });
        running.backend->runAllTasks();
        // Counting is needed because reply would only show the last of several answers. It also
        // proves that reply belongs to this case and is not left from the one before.
        ASSERT_EQ(replies, 1);
        if (testCase.expectedError == nullptr) {
            EXPECT_TRUE(reply->ok());
        } else {
            ASSERT_FALSE(reply->ok());
            EXPECT_EQ(reply->error().code, testCase.expectedError);
        }
    }
}

TEST_F(MessengerTest, MalformedMessageIsAnsweredWithInvalidCall)
{
    MethodChannel channel(running.messenger, "test/strict");
    bool handled = false;
    channel.setMethodCallHandler([&handled](const MethodCall&, MethodResponder responder) {
        handled = true;
        responder.success();
    });
    struct Raw {
        std::string bytes;
        // Valid JSON, but without a method name. The bytes are sent directly, since invokeMethod
        // takes a method and could not produce such a message.
        std::optional<MethodResult> reply;
    } raw{"{\"args\": 1}", std::nullopt};
    // Captures nothing, so that it converts to the plain function pointer the C function takes;
    // the place for the result comes in through userData. That is why raw has to live until the
    // tasks have run.
    const auto onReply = [](const std::uint8_t* data, std::size_t size, void* userData) {
        static_cast<Raw*>(userData)->reply = codec::decodeReply(data, size, "test/strict");
    };
    ASSERT_TRUE(MessengerSendWithReply(running.messenger, "test/strict",
                                       reinterpret_cast<const std::uint8_t*>(raw.bytes.data()), raw.bytes.size(),
                                       onReply, &raw));
    running.backend->runAllTasks();
    EXPECT_FALSE(handled);
    ASSERT_TRUE(raw.reply);
    ASSERT_FALSE(raw.reply->ok());
    EXPECT_EQ(raw.reply->error().code, errors::invalidCall);
}

TEST_F(MessengerTest, ForgedResponseHandleIsIgnored)
{
    // A made-up address that was never handed out as a handle. The messenger has to recognise it
    // as unknown without reading through it, since nothing valid lies there.
    const auto* forged = reinterpret_cast<const MessageResponseHandle*>(static_cast<std::uintptr_t>(12345));
    const std::uint8_t data[] = {'{', '}'};
    MessengerSendResponse(running.messenger, forged, data, sizeof data);
    MessengerSendResponse(running.messenger, nullptr, data, sizeof data);
    // Neither the unknown nor the null handle may queue a reply task.
    EXPECT_EQ(running.backend->waitingTasks(), 0U);
}

TEST_F(MessengerTest, MessengerKeptBeyondTheEngineTurnsUnavailable)
{
    // The extra reference keeps the messenger object alive after the engine is gone, so it can
    // still be asked; it is given back at the end of the test.
    MessengerRef kept = MessengerAddRef(running.messenger);
    MethodChannel channel(running.messenger, "test/late");
    channel.setMethodCallHandler([](const MethodCall&, MethodResponder responder) { responder.success(); });
    call("test/late", "pending"); // still waiting when the engine ends

    running.destroy();

    EXPECT_FALSE(MessengerIsAvailable(kept));
    const std::uint8_t byte = 0;
    EXPECT_FALSE(MessengerSend(kept, "test/late", &byte, 1));
    bool replied = false;
    // With the engine gone there is no queue to run tasks from, so the unavailable error has to
    // arrive inside this call. The check below therefore runs no tasks first.
    invokeMethod(kept, "test/late", "after", nullptr, [&replied](const MethodResult& result) {
        replied = true;
        EXPECT_EQ(result.error().code, errors::unavailable);
    });
    EXPECT_TRUE(replied);
    // The call still queued when the engine ended is dropped without a reply, not even an error.
    EXPECT_FALSE(reply) << "a reply was delivered after the engine ended";
    MessengerRelease(kept);
}

} // namespace
} // namespace pelloro::engine
