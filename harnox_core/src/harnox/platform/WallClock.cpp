/*
 * Supplies the clock for time stamps, by default the operating system's, as a shared read-only
 * object.
 */
#include "harnox/platform/WallClock.h"

namespace harnox {

const state::Provider<std::shared_ptr<const WallClock>> wallClockProvider(
    "wallClockProvider", [](state::Ref&) -> std::shared_ptr<const WallClock> {
        return std::make_shared<SystemWallClock>();
    });

} // namespace harnox
