/*
 * Connects to an X server, checks what it offers, and runs the thread that reads it. `connect`
 * keeps the connection only once its checks have passed; `start` then adds a new stop signal, the
 * event selection and, last, the thread. `stop` raises the signal and joins the thread but leaves
 * the connection open, so a later `start` reuses it.
 */
#include "pelloro/input/linux/XInput2Source.h"

#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/linux/StopSignal.h"
#include "pelloro/input/linux/ThreadName.h"
#include "pelloro/input/linux/XInput2Connection.h"
#include "pelloro/input/linux/XcbHandles.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

namespace pelloro::input {

XInput2Source::XInput2Source(std::string displayName) : _displayName(std::move(displayName)) {}

XInput2Source::~XInput2Source()
{
    // The thread uses this object's members, so it must be joined before they go; destroying a
    // joinable std::thread would also end the process.
    stop();
}

bool XInput2Source::connect()
{
    if (_connection) {
        return true;
    }
    // Null makes XCB read $DISPLAY itself.
    const char* name = _displayName.empty() ? nullptr : _displayName.c_str();
    int screenNumber = 0;
    XcbConnection connection(xcb_connect(name, &screenNumber));
    // A busy server may have no room for another connection for a moment (the
    // connection is refused with EAGAIN): try again, briefly.
    for (int attempt = 1; xcb_connection_has_error(connection.get()) != 0 && errno == EAGAIN && attempt < 5;
         ++attempt) {
        // Reached at most four times, so there are five tries in all and 80 ms of sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        connection.reset(xcb_connect(name, &screenNumber));
    }
    const std::string display = name != nullptr ? name : (std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    if (xcb_connection_has_error(connection.get()) != 0) {
        _status.set(SourceProblem::unavailable, "cannot open the X display " + display);
        return false;
    }
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection.get(), &xcb_input_id);
    if (input == nullptr || !input->present) {
        _status.set(SourceProblem::unavailable, "the X server has no XInput extension");
        return false;
    }
    const XcbReply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        connection.get(), xcb_input_xi_query_version(connection.get(), 2, 2), nullptr));
    // Major and minor as one number: 2.1 gives 201 and is refused, 2.2 gives 202 and 3.0 gives
    // 300, which pass.
    if (!version || version->major_version * 100 + version->minor_version < 202) {
        _status.set(SourceProblem::unavailable, "the X server does not speak XInput 2.2");
        return false;
    }
    constexpr std::string_view xwayland = "XWAYLAND";
    const XcbReply<xcb_query_extension_reply_t> xwaylandReply(xcb_query_extension_reply(
        connection.get(), xcb_query_extension(connection.get(), xwayland.size(), xwayland.data()), nullptr));
    _xwayland = xwaylandReply && xwaylandReply->present;

    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    // Steps to the display's default screen; `rem > 1` stops at the last one, so `data` stays
    // valid even if the number is too high.
    for (int i = 0; i < screenNumber && screen.rem > 1; ++i) {
        xcb_screen_next(&screen);
    }
    _connection =
        std::make_unique<XInput2Connection>(std::move(connection), screen.data->root, input->major_opcode);
    _status.set(SourceProblem::none,
                _xwayland ? "XWayland: raw events come only while the pointer is over an X client's window" : "");
    return true;
}

bool XInput2Source::start(ReportQueue& queue)
{
    if (_thread.joinable()) {
        return true;
    }
    if (!connect()) {
        queue.setProblem(_status.problem());
        return false;
    }
    _stop = std::make_unique<StopSignal>();
    if (!_stop->valid()) {
        _status.set(SourceProblem::failed, std::string("eventfd: ") + std::strerror(errno), &queue);
        return false;
    }
    if (!_connection->select(true)) {
        _status.set(SourceProblem::failed, "the X server refused to send raw events", &queue);
        return false;
    }
    // `connect` had no queue to pass on, so its status is set again with one.
    _status.set(_status.problem(), _status.detail(), &queue);
    // `queue` is captured by reference and must last until `stop` has returned.
    _thread = std::thread([this, &queue] {
        nameInputThread();
        _connection->run(*_stop, queue, _status);
    });
    return true;
}

void XInput2Source::stop()
{
    // Not started, or already joined: `_stop` may still be null here.
    if (!_thread.joinable()) {
        return;
    }
    _stop->raise();
    _thread.join();
}

} // namespace pelloro::input
