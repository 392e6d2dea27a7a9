/*
 * Reads both clocks as the event is handled and gives the pair to the mapper with the event's
 * stamp; a stamp of zero counts as none.
 */
#include "pelloro/ui/InputEventTime.h"

#include <QInputEvent>

namespace pelloro {

InputEventTime::InputEventTime(harnox::state::ProviderContainer& container)
    : _wallClock(container.read(harnox::wallClockProvider)), _eventClock(container.read(inputEventClockProvider))
{
}

std::int64_t InputEventTime::micros(const QInputEvent& event)
{
    const std::int64_t now = _wallClock->nowMicros();
    if (event.timestamp() == 0) {
        return now;
    }
    return _mapper.toAppMicros(event.timestamp(), now, _eventClock->nowMicros());
}

} // namespace pelloro
