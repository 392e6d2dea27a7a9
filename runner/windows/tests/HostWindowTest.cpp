// The host window with the real engine library (plain-window backend), the real
// plug-ins and the plain test app, in this process.

#include "EngineProject.h"
#include "HostWindow.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>

namespace pelloro::runner {
namespace {

using testing::ScopedEnvironment;

/// Counts the times the window is shown (hidden → visible).
class ObservedHostWindow : public HostWindow {
public:
    using HostWindow::HostWindow;

    // Counted in HandleMessage; a test expects 1 after the first frame, and still 1 after later
    // resizes.
    int shows = 0;

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override
    {
        // WM_SHOWWINDOW also announces hiding, with a wparam of 0, so only a nonzero wparam counts
        // as a show.
        if (message == WM_SHOWWINDOW && wparam != 0) {
            ++shows;
        }
        return HostWindow::HandleMessage(window, message, wparam, lparam);
    }
};

// Gives each test an empty report path and an environment that steers the test app, and puts the
// environment back afterwards.
class HostWindowTest : public ::testing::Test {
protected:
    HostWindowTest()
        : _report(testing::testFolder() / L"host_window_report.json"),
          _reportVariable(L"PELLORO_TEST_APP_REPORT", _report.wstring()),
          // The app leaves the window alone: only the runner shows it.
          _skipWindow(L"PELLORO_TEST_APP_SKIP_WINDOW", L"1"), _dpi(L"PELLORO_TEST_MONITOR_DPI", std::nullopt)
    {
        // A report left by an earlier run would otherwise be read as this run's result.
        std::filesystem::remove(_report);
        // pumpUntil stops at a quit message, so one left over from an earlier test would end the
        // first wait too soon.
        testing::takeQuitMessage();
    }
    ~HostWindowTest() override { std::filesystem::remove(_report); }

    static EngineProject projectWithApp(const std::wstring& appLibraryPath)
    {
        EngineProject project = EngineProject::FromDataFolder(L"data");
        project.appLibraryPath = appLibraryPath;
        // The empty middle argument shows that an empty entry reaches the app in its place instead
        // of being dropped.
        project.entryPointArguments = {"one", "", "three"};
        return project;
    }

    std::string report() const
    {
        // A file that does not exist yet reads as an empty string, so callers can poll this before
        // the app has written anything.
        std::ifstream file(_report, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    const std::wstring testApp = (testing::testFolder() / PLAIN_TEST_APP_FILE_NAME).wstring();

private:
    // Members are initialized in declaration order, and _reportVariable takes its value from this
    // path, so the path has to stay above it.
    std::filesystem::path _report;
    ScopedEnvironment _reportVariable;
    ScopedEnvironment _skipWindow;
    ScopedEnvironment _dpi;
};

TEST_F(HostWindowTest, StaysHiddenUntilTheFirstFrameThenIsShownOnceWithTheViewFillingIt)
{
    ObservedHostWindow window(projectWithApp(testApp));
    ASSERT_TRUE(window.Create(L"pelloro", {10, 10}, {1280, 720}));
    HWND handle = window.GetHandle();
    EXPECT_FALSE(IsWindowVisible(handle));
    EXPECT_EQ(window.shows, 0);
    HWND view = GetWindow(handle, GW_CHILD);
    ASSERT_NE(view, nullptr);
    // The view has to fill the client area before the window is visible, so this check comes
    // before any messages are pumped.
    EXPECT_EQ(testing::rectInParent(view), window.ClientArea());

    ASSERT_TRUE(testing::pumpUntil([handle] { return IsWindowVisible(handle) != FALSE; }));
    EXPECT_EQ(window.shows, 1);
    // The app ran with the project's arguments.
    const auto arguments = [this] {
        // With exceptions turned off, an empty or half-written report parses to a discarded value,
        // which is not an object; the lambda then returns null and the wait below tries again.
        const auto written = nlohmann::json::parse(report(), nullptr, false);
        return written.is_object() && written.contains("arguments") ? written["arguments"] : nlohmann::json();
    };
    ASSERT_TRUE(testing::pumpUntil([&arguments] { return arguments().is_array(); }));
    EXPECT_EQ(arguments(), nlohmann::json({"one", "", "three"}));

    // Later frames (the view repaints after each resize) do not show it again.
    for (const int width : {900, 1000, 1100}) {
        // Each width differs from the one before, so every pass is a real resize.
        SetWindowPos(handle, nullptr, 0, 0, width, 700, SWP_NOMOVE | SWP_NOZORDER);
        testing::pumpFor(std::chrono::milliseconds(100));
        EXPECT_EQ(testing::rectInParent(view), window.ClientArea());
    }
    EXPECT_EQ(window.shows, 1);
}

TEST_F(HostWindowTest, ClosingEndsTheEngineAndPostsQuit)
{
    HostWindow window(projectWithApp(testApp));
    ASSERT_TRUE(window.Create(L"pelloro", {10, 10}, {1280, 720}));
    window.SetQuitWhenClosed(true);
    HWND handle = window.GetHandle();
    HWND view = GetWindow(handle, GW_CHILD);
    ASSERT_TRUE(testing::pumpUntil([handle] { return IsWindowVisible(handle) != FALSE; }));

    // SendMessageW returns only after the close has been handled, so the checks below need no
    // message pumping.
    SendMessageW(handle, WM_CLOSE, 0, 0);

    EXPECT_FALSE(IsWindow(handle));
    EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(testing::takeQuitMessage(), std::optional<WPARAM>(0));
}

TEST_F(HostWindowTest, FailsWhenTheViewControllerCannotBeCreated)
{
    // No library exists at this path, which makes the view controller's creation fail inside the
    // window's own Create.
    HostWindow window(projectWithApp(L"data\\no_such_app.so"));
    ::testing::internal::CaptureStderr();
    const bool created = window.Create(L"pelloro", {10, 10}, {1280, 720});
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(created);
    EXPECT_NE(errors.find("Failed to create view controller.\n"), std::string::npos) << errors;
    EXPECT_FALSE(IsWindowVisible(window.GetHandle()));
    // Without a view, nothing was placed in the window as its content.
    EXPECT_EQ(GetWindow(window.GetHandle(), GW_CHILD), nullptr);
}

} // namespace
} // namespace pelloro::runner
