#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace pelloro::input {

/// What XCB hands out to be freed with free(): replies, events, errors.
struct XcbFreer {
    void operator()(void* memory) const { std::free(memory); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, XcbFreer>;

struct XcbDisconnecter {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
/// An X connection of XCB's, closed when its owner goes. XCB rather than Xlib:
/// Xlib ends the whole process when a connection breaks (unless a process-wide
/// handler says otherwise), XCB only marks the connection as broken.
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnecter>;

} // namespace pelloro::input
