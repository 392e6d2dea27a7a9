#include "pelloro/input/windows/RawInputReader.h"
#include "pelloro/input/windows/RawInputSource.h"
#include "pelloro/input/windows/RawInputWindow.h"

#include "input/ReportCollector.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace pelloro::input {
namespace {

struct HandleCloser {
    using pointer = HANDLE;
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<HANDLE, HandleCloser>;

struct WindowDestroyer {
    using pointer = HWND;
    void operator()(HWND window) const { DestroyWindow(window); }
};

bool underWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// A top-most window over the whole screen, pumped by the test's thread: Wine
// hears the X server's pointer events only over a window of its own.
class ScreenCover {
public:
    ScreenCover()
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"PelloroTestCover";
        RegisterClassW(&windowClass);
        _window.reset(CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP | WS_VISIBLE, 0, 0,
                                      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                      windowClass.hInstance, nullptr));
        SetForegroundWindow(_window.get());
    }

private:
    std::unique_ptr<HWND, WindowDestroyer> _window;
};

// Pumps the test thread's messages (MsgWaitForMultipleObjects) and takes what
// the queue holds each time `wake` is set, until `done` holds or a generous
// time has passed.
bool pumpUntil(ReportCollector& collector, HANDLE wake, const std::function<bool(const ReportBatch&)>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        MsgWaitForMultipleObjects(1, &wake, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        collector.take();
        if (done(collector.all())) {
            return true;
        }
    }
    return false;
}

// Under Wine through the X server (xdotool), as a real mouse's input comes;
// on Windows with SendInput.
void moveAndClick()
{
    if (underWine()) {
        std::wstring command =
            L"/usr/bin/xdotool mousemove_relative 5 3 click 1 click 3 mousemove_relative -- -4 -2";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process));
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return;
    }
    std::vector<INPUT> inputs(6);
    const DWORD flags[6] = {MOUSEEVENTF_MOVE,     MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP,
                            MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, MOUSEEVENTF_MOVE};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = flags[i];
    }
    inputs[0].mi.dx = 5;
    inputs[0].mi.dy = 3;
    inputs[5].mi.dx = -4;
    inputs[5].mi.dy = -2;
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size());
}

std::string describe(const ReportBatch& all)
{
    std::string text = std::to_string(all.reports.size()) + " reports:";
    for (const RawReport& r : all.reports) {
        text += " [" + std::to_string(r.device) + " " + std::to_string(r.dx) + "," + std::to_string(r.dy) + " +" +
                std::to_string(r.pressed) + " -" + std::to_string(r.released) + " f" + std::to_string(r.flags) + "]";
    }
    return text;
}

std::vector<INPUT> motions(int count)
{
    std::vector<INPUT> inputs(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE;
        inputs[i].mi.dx = i % 2 == 0 ? 1 : -1;
    }
    return inputs;
}

TEST(RawInputSource, ReadsMotionAndButtonsOnItsThread)
{
    const ScreenCover cover;
    const UniqueHandle wake(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    ReportQueue queue(ReportQueue::defaultCapacity, [event = wake.get()] { SetEvent(event); });
    ReportCollector collector(queue);
    RawInputSource source;
    ASSERT_TRUE(source.start(queue)) << source.detail();

    moveAndClick();
    constexpr std::uint8_t leftAndRight = buttonBit::left | buttonBit::right;
    const auto pressed = [](const ReportBatch& all) {
        return std::accumulate(all.reports.begin(), all.reports.end(), 0,
                               [](int buttons, const RawReport& r) { return buttons | r.pressed; });
    };
    const auto released = [](const ReportBatch& all) {
        return std::accumulate(all.reports.begin(), all.reports.end(), 0,
                               [](int buttons, const RawReport& r) { return buttons | r.released; });
    };
    const auto motion = [](const ReportBatch& all) {
        std::pair<int, int> total{0, 0};
        for (const RawReport& r : all.reports) {
            total.first += r.dx;
            total.second += r.dy;
        }
        return total;
    };
    // Wine merges motion, and moves the pointer onto the cover first: under
    // Wine only that motion came is certain.
    const bool wine = underWine();
    ASSERT_TRUE(pumpUntil(collector, wake.get(), [&](const ReportBatch& all) {
        const bool moved =
            std::any_of(all.reports.begin(), all.reports.end(), [](const RawReport& r) { return r.moved(); });
        return pressed(all) == leftAndRight && released(all) == leftAndRight &&
               (wine ? moved : motion(all) == std::pair{1, 1});
    })) << describe(collector.all());

    const ReportBatch& all = collector.all();
    ASSERT_FALSE(all.devices.empty());
    for (const RawReport& report : all.reports) {
        EXPECT_TRUE(std::any_of(all.devices.begin(), all.devices.end(),
                                [&report](const DeviceInfo& d) { return d.index == report.device; }));
        EXPECT_EQ(report.flags & reportFlag::absolute, 0);
    }
    for (const DeviceInfo& device : all.devices) {
        EXPECT_FALSE(device.name.empty());
    }
    EXPECT_EQ(source.problem(), SourceProblem::none);
    source.stop();
}

TEST(RawInputSource, ReadsAllThatWaitsInOneBufferedRead)
{
    // The thread's queue fills while nobody reads it, as it does behind a fast
    // mouse; one drain takes all of it. (Wine drops injected input once a
    // window of the process has had the focus and none has it now: the cover
    // keeps one.)
    const ScreenCover cover;
    ReportQueue queue;
    ReportCollector collector(queue);
    const RawInputWindow window;
    ASSERT_NE(window.handle(), nullptr) << window.failure();
    RawInputReader reader(queue);

    std::vector<INPUT> inputs = motions(40);
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size());
    // Injected input is queued before SendInput returns. Wine may add a motion
    // of its own (the pointer entering the cover).
    EXPECT_GE(reader.drain(1'000), 40u);
    reader.flush();
    collector.take();
    std::vector<std::int32_t> steps;
    for (const RawReport& report : collector.all().reports) {
        EXPECT_EQ(report.timeMicros, 1'000);
        if (report.dy == 0 && (report.dx == 1 || report.dx == -1)) {
            steps.push_back(report.dx);
        }
    }
    ASSERT_EQ(steps.size(), 40u);
    EXPECT_EQ(std::accumulate(steps.begin(), steps.end(), 0), 0);
}

TEST(RawInputSource, StopsWhileInputFloods)
{
    ReportQueue queue(1000);
    RawInputSource source;
    ASSERT_TRUE(source.start(queue)) << source.detail();
    std::vector<INPUT> inputs = motions(2000);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    source.stop();
    ReportBatch batch;
    queue.take(batch);
    EXPECT_LE(batch.reports.size(), 1000u);
}

} // namespace
} // namespace pelloro::input
