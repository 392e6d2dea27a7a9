#include "plugin_protocol/ScreenCalls.h"
#include "plugin_protocol/WindowCalls.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelloro::plugins {
namespace {

using engine::MethodCall;
using engine::MethodResult;
using nlohmann::json;

/// A window that records what the channel asks of it.
struct RecordingWindow final : PlatformWindow {
    bool current = true;
    std::vector<std::string> steps;
    std::optional<WindowOptions> applied;
    std::optional<std::optional<ScreenInfo>> centredOn;

    bool isCurrent() const override { return current; }
    void apply(const WindowOptions& options) override
    {
        steps.emplace_back("apply");
        applied = options;
    }
    void show() override { steps.emplace_back("show"); }
    void focus() override { steps.emplace_back("focus"); }
    void center(const std::optional<ScreenInfo>& screen) override
    {
        steps.emplace_back("center");
        centredOn = screen;
    }
};

/// The channel's logic with one window (or none) and a screen channel whose
/// answer the test gives when it likes.
struct WindowChannel {
    std::shared_ptr<RecordingWindow> window = std::make_shared<RecordingWindow>();
    std::vector<MethodReply> screenQuestions;
    std::vector<MethodResult> replies;
    WindowCalls calls{[this] { return window; }, [this](MethodReply answer) { screenQuestions.push_back(answer); }};

    void call(const std::string& method, const json& args = nullptr)
    {
        calls.handle(MethodCall{method, args}, [this](const MethodResult& result) { replies.push_back(result); });
    }
    std::string lastCode() const { return replies.back().ok() ? "ok" : replies.back().error().code; }
};

const ScreenInfo secondMonitor{{1920, 0, 1280, 1024}, {1920, 0, 1280, 984}, 1.25};

TEST(WindowCalls, EachMethodAnswersAndReachesTheWindowOnlyWhenItNeedsOne)
{
    const struct {
        const char* method;
        bool withWindow;
        const char* code;
        std::vector<std::string> steps;
    } cases[] = {
        {"ensureInitialized", false, "ok", {}},
        {"ensureInitialized", true, "ok", {}},
        {"show", true, "ok", {"show"}},
        {"focus", true, "ok", {"focus"}},
        {"waitUntilReadyToShow", true, "ok", {"apply"}},
        {"show", false, "no_window", {}},
        {"focus", false, "no_window", {}},
        {"waitUntilReadyToShow", false, "no_window", {}},
        {"maximizeEverything", true, "not_implemented", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.method) + (testCase.withWindow ? " with a window" : " without a window"));
        WindowChannel channel;
        const auto window = channel.window;
        if (!testCase.withWindow) {
            channel.window = nullptr;
        }
        channel.call(testCase.method);
        ASSERT_EQ(channel.replies.size(), 1u);
        EXPECT_EQ(channel.lastCode(), testCase.code);
        EXPECT_EQ(window->steps, testCase.steps);
        EXPECT_TRUE(channel.screenQuestions.empty());
    }
    WindowChannel channel;
    channel.call("maximizeEverything");
    EXPECT_NE(channel.replies.back().error().message.find("maximizeEverything"), std::string::npos);
}

TEST(WindowCalls, MalformedOptionsAreRefusedBeforeAnythingIsApplied)
{
    WindowChannel channel;
    channel.call("waitUntilReadyToShow", {{"size", "big"}, {"title", "Broken"}});
    EXPECT_EQ(channel.lastCode(), "invalid_arguments");
    EXPECT_NE(channel.replies.back().error().message.find("size"), std::string::npos);
    EXPECT_TRUE(channel.window->steps.empty());
}

TEST(WindowCalls, OptionsWithoutCentringAreAppliedAndAnsweredAtOnce)
{
    WindowChannel channel;
    channel.call("waitUntilReadyToShow", {{"title", "Pelloro"}, {"minimumSize", {{"width", 680}, {"height", 480}}}});
    EXPECT_EQ(channel.lastCode(), "ok");
    ASSERT_TRUE(channel.window->applied);
    EXPECT_EQ(channel.window->applied->title, "Pelloro");
    EXPECT_EQ(channel.window->applied->minimumSize, (LogicalSize{680, 480}));
    EXPECT_TRUE(channel.screenQuestions.empty());
}

TEST(WindowCalls, CentringWaitsForTheScreenAndTakesWhateverItAnswers)
{
    const struct {
        const char* name;
        MethodResult screenAnswer;
        bool windowStillCurrent;
        std::optional<std::optional<ScreenInfo>> centredOn;
    } cases[] = {
        {"the screen's work area", MethodResult::success(secondMonitor.toJson()), true, secondMonitor},
        {"no screen plug-in: the window's own monitor", MethodResult::failure("no_handler", "none"), true,
         std::optional<ScreenInfo>()},
        {"a malformed answer: the window's own monitor", MethodResult::success(json{{"workArea", 5}}), true,
         std::optional<ScreenInfo>()},
        {"the window went meanwhile: left alone", MethodResult::success(secondMonitor.toJson()), false,
         std::nullopt},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        WindowChannel channel;
        channel.call("waitUntilReadyToShow", {{"size", {{"width", 1100}, {"height", 760}}}, {"center", true}});
        EXPECT_EQ(channel.window->steps, std::vector<std::string>{"apply"});
        EXPECT_TRUE(channel.replies.empty()) << "answered before the screen did";
        ASSERT_EQ(channel.screenQuestions.size(), 1u);

        channel.window->current = testCase.windowStillCurrent;
        channel.screenQuestions.front()(testCase.screenAnswer);
        ASSERT_EQ(channel.replies.size(), 1u);
        EXPECT_EQ(channel.lastCode(), "ok");
        ASSERT_EQ(channel.window->centredOn.has_value(), testCase.centredOn.has_value());
        if (testCase.centredOn && *testCase.centredOn) {
            ASSERT_TRUE(*channel.window->centredOn);
            EXPECT_EQ((*channel.window->centredOn)->workArea, secondMonitor.workArea);
            EXPECT_DOUBLE_EQ((*channel.window->centredOn)->scaleFactor, 1.25);
        } else if (testCase.centredOn) {
            EXPECT_FALSE(*channel.window->centredOn);
        }
    }
}

TEST(ScreenCalls, AnswersTheWindowScreenOrSaysWhyNot)
{
    const auto screen = [](std::optional<ScreenInfo> info) { return [info] { return info; }; };

    const MethodResult found = answerScreenCall(MethodCall{"getWindowScreen", nullptr}, screen(secondMonitor));
    ASSERT_TRUE(found.ok());
    const auto back = ScreenInfo::fromJson(found.value());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frame, secondMonitor.frame);

    const MethodResult none = answerScreenCall(MethodCall{"getWindowScreen", nullptr}, screen(std::nullopt));
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.error().code, "no_screen");

    bool asked = false;
    const MethodResult unknown = answerScreenCall(MethodCall{"getAllScreens", nullptr}, [&asked] {
        asked = true;
        return std::optional<ScreenInfo>();
    });
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().code, "not_implemented");
    EXPECT_FALSE(asked);
}

} // namespace
} // namespace pelloro::plugins
