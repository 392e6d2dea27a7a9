/*
 * Runs a thread that waits for raw input or the stop event, reads what has arrived and flushes it
 * to the queue. start() blocks until the thread has said whether its window is in place; stop()
 * sets the event and joins, so the queue must live until stop() returns.
 */
#include "pelloro/input/windows/RawInputSource.h"

#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/windows/PerformanceCounter.h"
#include "pelloro/input/windows/RawInputReader.h"
#include "pelloro/input/windows/RawInputWindow.h"

#include <utility>

namespace pelloro::input {

// Manual reset, so that the check inside the message loop does not use up the signal: the outer
// wait still sees it and ends the thread.
RawInputSource::RawInputSource() : _stop(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

RawInputSource::~RawInputSource()
{
    stop();
}

bool RawInputSource::start(ReportQueue& queue)
{
    if (_thread.joinable()) {
        return true;
    }
    if (!_stop) {
        _status.set(SourceProblem::failed, "CreateEventW failed", &queue);
        return false;
    }
    // After an earlier stop() the event is still set and would end the new run at once.
    ResetEvent(_stop.get());
    std::promise<bool> started;
    std::future<bool> running = started.get_future();
    _thread = std::thread([this, &queue, started = std::move(started)]() mutable { _run(queue, started); });
    if (!running.get()) {
        // The thread is ending by itself; joining it lets a later start() try again.
        _thread.join();
        return false;
    }
    return true;
}

void RawInputSource::stop()
{
    if (!_thread.joinable()) {
        return;
    }
    SetEvent(_stop.get());
    _thread.join();
}

void RawInputSource::_run(ReportQueue& queue, std::promise<bool>& started)
{
    const RawInputWindow window;
    if (window.handle() == nullptr) {
        _status.set(SourceProblem::failed, window.failure(), &queue);
        started.set_value(false);
        return;
    }
    RawInputReader reader(queue);
    _status.set(SourceProblem::none, {}, &queue);
    started.set_value(true);

    const HANDLE stopEvent = _stop.get();
    for (;;) {
        // MWMO_INPUTAVAILABLE also wakes for messages that an earlier peek has seen but not
        // removed; without it the wait would hold out for newer ones.
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &stopEvent, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0 || woke == WAIT_FAILED) {
            break;
        }
        // All raw input waiting now arrived by now: one stamp for it.
        reader.drain(performanceCounterMicros());
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_INPUT) {
                reader.readMessage(reinterpret_cast<HRAWINPUT>(message.lParam), performanceCounterMicros());
            }
            // The window's procedure lets the system clean up after WM_INPUT.
            DispatchMessageW(&message);
            if (WaitForSingleObject(stopEvent, 0) == WAIT_OBJECT_0) {
                break;
            }
        }
        reader.flush();
    }
    reader.flush();
}

} // namespace pelloro::input
