/*
 * Asks the X server for one device's name and axis mode in a blocking round trip, starting from
 * defaults that stand when no answer comes.
 */
#include "pelloro/input/linux/XInputDeviceQuery.h"

#include "pelloro/input/linux/XcbHandles.h"

#include <xcb/xinput.h>

namespace pelloro::input {

XInputDeviceFacts queryXInputDevice(xcb_connection_t* connection, std::uint16_t id)
{
    XInputDeviceFacts facts{.name = "X input device " + std::to_string(id)};
    const XcbReply<xcb_input_xi_query_device_reply_t> reply(
        xcb_input_xi_query_device_reply(connection, xcb_input_xi_query_device(connection, id), nullptr));
    if (!reply) {
        return facts;
    }
    for (auto info = xcb_input_xi_query_device_infos_iterator(reply.get()); info.rem > 0;
         xcb_input_xi_device_info_next(&info)) {
        if (info.data->deviceid != id) {
            continue;
        }
        const int length = xcb_input_xi_device_info_name_length(info.data);
        // The name is not null-terminated, so its length bounds the copy; an empty one keeps the
        // default.
        if (length > 0) {
            facts.name.assign(xcb_input_xi_device_info_name(info.data), static_cast<std::size_t>(length));
        }
        for (auto each = xcb_input_xi_device_info_classes_iterator(info.data); each.rem > 0;
             xcb_input_device_class_next(&each)) {
            // `len` counts 4-byte units; the class must be long enough for a valuator before it is
            // read as one.
            if (each.data->type == XCB_INPUT_DEVICE_CLASS_TYPE_VALUATOR &&
                each.data->len * 4u >= sizeof(xcb_input_valuator_class_t)) {
                const auto* valuator = reinterpret_cast<const xcb_input_valuator_class_t*>(each.data);
                // Either of axes 0 and 1 is enough, and later classes cannot undo it.
                facts.absolute =
                    facts.absolute || (valuator->number < 2 && valuator->mode == XCB_INPUT_VALUATOR_MODE_ABSOLUTE);
            }
        }
    }
    return facts;
}

} // namespace pelloro::input
