#include "plugin_protocol/WindowOptions.h"

#include <gtest/gtest.h>

namespace pelloro::plugins {
namespace {

using nlohmann::json;

// Includes an unknown key, which the parser must pass over without an error.
TEST(WindowOptions, StartUpOptionsParseCompletely)
{
    const json args = {
        {"size", {{"width", 1100}, {"height", 760}}},
        {"center", true},
        {"minimumSize", {{"width", 680}, {"height", 480}}},
        {"backgroundColor", {{"alpha", 0}, {"red", 0}, {"green", 0}, {"blue", 0}}},
        {"skipTaskbar", false},
        {"title", "Pelloro"},
        {"titleBarStyle", "normal"},
        {"someFutureOption", 1},
    };
    const auto parsed = WindowOptions::parse(args);
    // The streamed std::get runs only when the assertion fails, and then the variant does hold the
    // text.
    ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed)) << std::get<std::string>(parsed);
    const auto& options = std::get<WindowOptions>(parsed);
    EXPECT_EQ(options.size, (LogicalSize{1100, 760}));
    EXPECT_EQ(options.minimumSize, (LogicalSize{680, 480}));
    EXPECT_TRUE(options.center);
    // Alpha 0 must still arrive as a colour that is present: the plug-in acts on it, whereas an
    // absent colour changes nothing.
    EXPECT_EQ(options.backgroundColor, (ArgbColor{0, 0, 0, 0}));
    // An empty optional does not equal false, so this proves that the key was read and not merely
    // left out.
    EXPECT_EQ(options.skipTaskbar, false);
    EXPECT_EQ(options.title, "Pelloro");
    EXPECT_EQ(options.titleBarStyle, TitleBarStyle::normal);
}

TEST(WindowOptions, AbsentOptionsLeaveEverythingAlone)
{
    // A key whose value is null counts as missing, just like null or an empty object for the whole
    // argument.
    for (const json& args : {json(nullptr), json::object(), json{{"title", nullptr}}}) {
        SCOPED_TRACE(args.dump());
        const auto parsed = WindowOptions::parse(args);
        ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed));
        const auto& options = std::get<WindowOptions>(parsed);
        // The optionals are tested for presence, not for their value; only `center` is a plain
        // bool.
        EXPECT_FALSE(options.title || options.titleBarStyle || options.skipTaskbar || options.backgroundColor
                     || options.minimumSize || options.size || options.center);
    }
}

TEST(WindowOptions, MalformedOptionsAreRejectedWithTheirName)
{
    const struct {
        json args;
        const char* mentioned;
    } cases[] = {
        {json::array(), "object"},
        {{{"title", 5}}, "title"},
        {{{"titleBarStyle", "fancy"}}, "titleBarStyle"},
        {{{"skipTaskbar", "no"}}, "skipTaskbar"},
        {{{"backgroundColor", {{"alpha", 256}, {"red", 0}, {"green", 0}, {"blue", 0}}}}, "backgroundColor"},
        {{{"backgroundColor", {{"red", 0}, {"green", 0}, {"blue", 0}}}}, "backgroundColor"},
        {{{"backgroundColor", "#000000"}}, "backgroundColor"},
        {{{"size", {{"width", -1}, {"height", 760}}}}, "size"},
        {{{"size", {{"width", 1100}}}}, "size"},
        {{{"size", {{"width", 1e12}, {"height", 760}}}}, "size"},
        {{{"minimumSize", {{"width", "680"}, {"height", 480}}}}, "minimumSize"},
        {{{"center", 1}}, "center"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.args.dump());
        const auto parsed = WindowOptions::parse(testCase.args);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
        // The search is case-sensitive, so a message about "minimumSize" would not satisfy a case
        // that expects "size".
        EXPECT_NE(std::get<std::string>(parsed).find(testCase.mentioned), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

TEST(WindowOptions, WrittenOptionsReadBackTheSame)
{
    WindowOptions everything;
    everything.title = "Pelloro \xc3\xa9";
    everything.titleBarStyle = TitleBarStyle::hidden;
    everything.skipTaskbar = true;
    everything.backgroundColor = ArgbColor{255, 1, 2, 3};
    everything.minimumSize = LogicalSize{680, 480};
    everything.size = LogicalSize{1100, 760};
    everything.center = true;
    WindowOptions titleOnly;
    titleOnly.title = "";
    for (const WindowOptions& options : {everything, titleOnly, WindowOptions{}}) {
        const json written = options.toJson();
        SCOPED_TRACE(written.dump());
        const auto parsed = WindowOptions::parse(written);
        ASSERT_TRUE(std::holds_alternative<WindowOptions>(parsed)) << std::get<std::string>(parsed);
        EXPECT_TRUE(std::get<WindowOptions>(parsed) == options);
    }
    EXPECT_FALSE(titleOnly.toJson().contains("size")) << "an option that is not set is not written";
}

TEST(CenteredOrigin, CentresInTheWorkAreaAndKeepsLargeWindowsAtItsCorner)
{
    // The offset is half of the free space, added to the work area's start: 64 + (1856 - 1100) / 2
    // = 442. An odd rest is cut, 901 / 2 = 450, and a negative offset such as (1024 - 1100) / 2 =
    // -38 becomes 0.
    const struct {
        const char* name;
        LogicalRect workArea;
        LogicalSize outer;
        LogicalPoint expected;
    } cases[] = {
        {"full HD", {0, 0, 1920, 1040}, {1100, 760}, {410, 140}},
        {"work area offset by a side panel", {64, 24, 1856, 1056}, {1100, 760}, {442, 172}},
        {"second monitor left of the first", {-1280, 0, 1280, 1024}, {680, 480}, {-980, 272}},
        {"odd remainder rounds toward the corner", {0, 0, 1001, 1001}, {100, 100}, {450, 450}},
        {"larger than the work area", {0, 0, 1024, 600}, {1100, 760}, {0, 0}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(centeredOrigin(testCase.workArea, testCase.outer), testCase.expected);
    }
}

TEST(ScreenInfo, RoundTripsAndRejectsMalformedReplies)
{
    const ScreenInfo info{{0, 0, 1920, 1080}, {0, 30, 1920, 1050}, 1.25};
    const auto back = ScreenInfo::fromJson(info.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frame, info.frame);
    EXPECT_EQ(back->workArea, info.workArea);
    EXPECT_DOUBLE_EQ(back->scaleFactor, 1.25);

    // Each broken reply differs from a good one in one place, so a rejection points to a single
    // check. The scale of 0 is a valid number and fails only because it is not positive; 0.5 fails
    // because coordinates must be integers.
    json missingWorkArea = info.toJson();
    missingWorkArea.erase("workArea");
    json negativeWidth = info.toJson();
    negativeWidth["workArea"]["width"] = -5;
    json zeroScale = info.toJson();
    zeroScale["scaleFactor"] = 0;
    json fractionalX = info.toJson();
    fractionalX["frame"]["x"] = 0.5;
    for (const json& reply : {json(nullptr), missingWorkArea, negativeWidth, zeroScale, fractionalX}) {
        SCOPED_TRACE(reply.dump());
        EXPECT_FALSE(ScreenInfo::fromJson(reply));
    }
}

} // namespace
} // namespace pelloro::plugins
