#pragma once

#include "harnox/platform/TickSource.h"
#include "pelloro/input/LiveInput.h"
#include "harnox/state/ProviderContainer.h"

#include <memory>

namespace pelloro {

/// How long the interface thread lets reports gather before it hands them out:
/// a mouse reporting 8000 times a second then wakes it 250 times, not 8000 (the
/// reports keep the times their source gave them).
inline constexpr int liveDeliveryMs = 4;

/// A live input service whose deliveries run in the event loop of the thread
/// that makes it (the interface thread): the source's thread asks, and the
/// interface thread hands out what gathered `liveDeliveryMs` later on `ticks`,
/// and again every `liveDeliveryMs` while reports keep coming, without the
/// source's thread asking each time, until a delivery finds nothing.
/// Tests that feed a source call `deliver()` themselves, or advance their ticks.
std::shared_ptr<input::LiveInput> makeLiveInput(input::LiveInput::Choose choose,
                                                std::shared_ptr<harnox::TickSource> ticks);

/// The app's one live input service, on the most precise source the system
/// offers (`chooseInputSource`); made on first use, it lives as long as the app.
/// Tests put one on a fake source here.
extern const harnox::state::Provider<std::shared_ptr<input::LiveInput>> liveInputProvider;

} // namespace pelloro
