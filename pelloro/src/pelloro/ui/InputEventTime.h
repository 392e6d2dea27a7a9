#pragma once

#include "pelloro/logic/EventTimeMapper.h"
#include "pelloro/platform/InputEventClock.h"
#include "harnox/platform/WallClock.h"
#include "harnox/state/ProviderContainer.h"

#include <cstdint>
#include <memory>

class QInputEvent;

namespace pelloro {

/// Dates input events on the app's wall clock by the time stamp they carry, so
/// that a press is timed from when it happened even when the UI thread handles
/// it late. An event without a stamp is dated by the wall clock at handling.
class InputEventTime {
public:
    explicit InputEventTime(harnox::state::ProviderContainer& container);

    /// Wall-clock microseconds since the Unix epoch at which `event` happened.
    std::int64_t micros(const QInputEvent& event);

private:
    std::shared_ptr<const harnox::WallClock> _wallClock;
    std::shared_ptr<const InputEventClock> _eventClock;
    EventTimeMapper _mapper;
};

} // namespace pelloro
