#include "pelloro/input/linux/XInput2Source.h"

#include "input/ReportCollector.h"

// GoogleTest first: Xlib defines macros (None, Bool) that clash with its names.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace pelloro::input {
namespace {

// XTest's own pointer, which every faked motion and press comes from.
constexpr const char* xtestPointer = "Virtual core XTEST pointer";

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

class XInput2SourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs an X display";
        }
        // A busy server refuses connections for a moment.
        for (int attempt = 1; !source.connect() && attempt < 20; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(source.connect()) << source.detail();
        ASSERT_TRUE(source.start(queue));
    }

    std::optional<DeviceIndex> xtestIndex() const
    {
        for (const DeviceInfo& device : collector.all().devices) {
            if (device.name == xtestPointer) {
                return device.index;
            }
        }
        return std::nullopt;
    }

    XInput2Source source;
    ReportQueue queue;
    ReportCollector collector{queue};
};

TEST_F(XInput2SourceTest, TimesXTestMotionAtItsRate)
{
    // The helper moves the pointer 500 times a second for a second. The
    // machine is busy: the rate is checked loosely, and only that it is
    // measured from the reports' own times.
    const std::string command = std::string(PELLORO_XTEST_MOTION) + " --rate 500 --seconds 1 >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(collector.collectUntil([](const ReportBatch& all) { return all.reports.size() >= 450; }))
        << collector.all().reports.size() << " reports";

    const std::optional<DeviceIndex> xtest = xtestIndex();
    ASSERT_TRUE(xtest.has_value());
    std::vector<std::int64_t> times;
    for (const RawReport& report : collector.all().reports) {
        if (report.device == *xtest && report.moved()) {
            EXPECT_EQ(std::abs(report.dx), 1);
            times.push_back(report.timeMicros);
        }
    }
    ASSERT_GE(times.size(), 450u);
    ASSERT_TRUE(std::is_sorted(times.begin(), times.end()));
    const double rate = static_cast<double>(times.size() - 1) * 1e6 / static_cast<double>(times.back() - times.front());
    EXPECT_GT(rate, 250.0);
    EXPECT_LT(rate, 1000.0);
}

TEST_F(XInput2SourceTest, ReadsButtonsAndWheelNotches)
{
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    for (int attempt = 1; !display && attempt < 20; ++attempt) {
        // A busy server refuses connections for a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        display.reset(XOpenDisplay(nullptr));
    }
    ASSERT_TRUE(display);
    for (const unsigned button : {1u, 3u, 2u, 8u, 9u, 4u, 5u, 5u, 6u, 7u, 7u}) {
        XTestFakeButtonEvent(display.get(), button, True, CurrentTime);
        XTestFakeButtonEvent(display.get(), button, False, CurrentTime);
    }
    XSync(display.get(), False);
    // The server may still deliver motion that an earlier test faked.
    const auto buttonReports = [](const ReportBatch& all) {
        return std::count_if(all.reports.begin(), all.reports.end(), [](const RawReport& r) { return !r.moved(); });
    };
    ASSERT_TRUE(collector.collectUntil([&](const ReportBatch& all) { return buttonReports(all) >= 16; }));

    std::uint8_t pressed = 0;
    std::uint8_t released = 0;
    int wheel = 0;
    int hwheel = 0;
    for (const RawReport& report : collector.all().reports) {
        if (report.moved()) {
            continue;
        }
        EXPECT_EQ(report.device, xtestIndex());
        pressed |= report.pressed;
        released |= report.released;
        wheel += report.wheel;
        hwheel += report.hwheel;
    }
    constexpr std::uint8_t all =
        buttonBit::left | buttonBit::right | buttonBit::middle | buttonBit::back | buttonBit::forward;
    EXPECT_EQ(pressed, all);
    EXPECT_EQ(released, all);
    EXPECT_EQ(wheel, -1);
    EXPECT_EQ(hwheel, 1);
    EXPECT_EQ(buttonReports(collector.all()), 16);
}

// An X server of the test's own, which it can take away.
class PrivateXServer {
public:
    PrivateXServer()
    {
        int ready[2] = {-1, -1};
        if (::pipe(ready) != 0) {
            return;
        }
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The server writes its display's number and a newline once it listens.
        std::string number;
        char c = 0;
        while (_pid > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        ::close(ready[0]);
        if (c == '\n' && !number.empty()) {
            _display = ":" + number;
        }
    }
    ~PrivateXServer() { stop(); }

    /// Empty when no server could be started (no Xvfb here).
    const std::string& display() const { return _display; }

    void stop()
    {
        if (_pid > 0) {
            ::kill(_pid, SIGTERM);
            ::waitpid(_pid, nullptr, 0);
            _pid = -1;
        }
    }

private:
    pid_t _pid = -1;
    std::string _display;
};

TEST(XInput2Source, ALostServerStopsTheSourceNotTheProgram)
{
    // Xlib ends the process when its server goes away, unless told otherwise.
    PrivateXServer server;
    if (server.display().empty()) {
        GTEST_SKIP() << "needs Xvfb";
    }
    XInput2Source source(server.display());
    ReportQueue queue;
    ReportCollector collector(queue);
    ASSERT_TRUE(source.start(queue)) << source.detail();
    server.stop();
    EXPECT_TRUE(collector.collectUntil([](const ReportBatch& all) { return all.problem == SourceProblem::failed; }));
    source.stop();
}

TEST(XInput2Source, WithoutAServerItIsUnavailable)
{
    XInput2Source source(":4711");
    ReportQueue queue;
    EXPECT_FALSE(source.start(queue));
    EXPECT_EQ(source.problem(), SourceProblem::unavailable);
    ReportBatch batch;
    queue.take(batch);
    EXPECT_EQ(batch.problem, SourceProblem::unavailable);
}

} // namespace
} // namespace pelloro::input
