#pragma once

#include "pelloro/input/LiveInput.h"
#include "harnox/state/ProviderContainer.h"

#include <memory>

namespace pelloro {

/// A live input service whose deliveries are posted to the event loop of the
/// thread that makes it (the interface thread): the source's thread asks, the
/// interface thread hands out the batch.
std::shared_ptr<input::LiveInput> makeLiveInput(input::LiveInput::Choose choose);

/// The app's one live input service, on the most precise source the system
/// offers (`chooseInputSource`); made on first use, it lives as long as the app.
/// Tests put one on a fake source here.
extern const harnox::state::Provider<std::shared_ptr<input::LiveInput>> liveInputProvider;

} // namespace pelloro
