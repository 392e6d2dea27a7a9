/*
 * Checks the life of an engine through its C functions: the one-shot frame callback, the app-side
 * calls that work only while an engine runs, and who may destroy it. Once a view controller holds
 * the engine, destroying the controller ends it; an engine without a controller is ended by
 * EngineDestroy.
 */
#include "support/RunningEngine.h"

#include <gtest/gtest.h>

namespace pelloro::engine {
namespace {

TEST(NextFrame, CallbackRunsOnceAfterTheNextFrame)
{
    RunningEngine running;
    ASSERT_NE(running.controller, nullptr);
    int calls = 0;
    const auto count = [](void* userData) { ++*static_cast<int*>(userData); };

    EngineSetNextFrameCallback(running.engine, count, &calls);
    EXPECT_EQ(calls, 0);
    ViewControllerForceRedraw(running.controller);
    // A forced redraw only asks the backend for a frame. The fake counts the request, and the test
    // produces the frame itself.
    EXPECT_EQ(running.backend->frameRequests, 1);
    running.backend->produceFrame();
    // The callback is used up by the first frame, so the count goes 0, 1, 1 and reaches 2 only
    // after it is set again.
    running.backend->produceFrame();
    EXPECT_EQ(calls, 1);

    EngineSetNextFrameCallback(running.engine, count, &calls);
    running.backend->produceFrame();
    EXPECT_EQ(calls, 2);
}

TEST(EngineLifecycle, AppFaceFollowsTheRunningEngine)
{
    int root = 0;
    // The app-side functions take no engine argument, so without a running engine they must
    // refuse; the same is checked again after the scope below has ended the engine.
    EXPECT_FALSE(EngineAppSetRootView(&root));
    {
        RunningEngine running;
        ASSERT_NE(running.controller, nullptr);
        EXPECT_EQ(EngineAppGetMessenger(), running.messenger);
        EXPECT_TRUE(EngineAppSetRootView(&root));
        EXPECT_EQ(running.backend->root, &root);
        EXPECT_NE(PluginRegistrarGetView(EngineGetPluginRegistrar(running.engine, "Plugin")), nullptr);
    }
    EXPECT_EQ(EngineAppGetMessenger(), nullptr);
    EXPECT_FALSE(EngineAppSetRootView(&root));
}

TEST(EngineLifecycle, DestroyEndsPluginsOnceAndIgnoresDestroyOfAHandedOverEngine)
{
    RunningEngine running;
    ASSERT_NE(running.controller, nullptr);
    PluginRegistrarRef first = EngineGetPluginRegistrar(running.engine, "First");
    // Asking again under the same name returns the same registrar and does not make a second one.
    EXPECT_EQ(EngineGetPluginRegistrar(running.engine, "First"), first);
    EXPECT_EQ(PluginRegistrarGetMessenger(first), running.messenger);
    int ended = 0;
    PluginRegistrarSetDestructionHandler(first, [](void* userData) { ++*static_cast<int*>(userData); }, &ended);

    EngineDestroy(running.engine); // owned by the view controller: must be ignored
    EXPECT_EQ(ended, 0);
    // The handler counts its calls, so exactly 1 shows that the ignored destroy above neither ran
    // it early nor made it run twice.
    running.destroy();
    EXPECT_EQ(ended, 1);
}

TEST(EngineLifecycle, EngineNeverHandedOverIsDestroyedByEngineDestroy)
{
    const EnginePathChar empty[] = {0};
    const EngineProperties properties{empty, empty, empty, nullptr, 3, nullptr, 0, 0};
    EngineRef engine = EngineCreate(&properties);
    ASSERT_NE(engine, nullptr);
    EXPECT_NE(FakeViewBackend::current, nullptr);
    // No view controller was made for this engine, so a plugin's registrar works but has no view
    // to give.
    EXPECT_EQ(PluginRegistrarGetView(EngineGetPluginRegistrar(engine, "Early")), nullptr);
    EngineDestroy(engine);
    EXPECT_EQ(FakeViewBackend::current, nullptr);
    EXPECT_EQ(EngineCreate(nullptr), nullptr);
}

} // namespace
} // namespace pelloro::engine
