#include "pelloro/logic/EventTimeMapper.h"

#include <algorithm>

namespace pelloro {

std::int64_t EventTimeMapper::toAppMicros(std::uint64_t eventMillis, std::int64_t appNowMicros,
                                          std::optional<std::int64_t> eventClockNowMicros)
{
    if (eventClockNowMicros && *eventClockNowMicros >= 0) {
        // The age in whole milliseconds by the low 32 bits of both, which is
        // right across a wrap of either, then the reading's own fraction.
        const std::int64_t nowMillis = *eventClockNowMicros / 1000;
        const auto ageMillis = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowMillis)) - static_cast<std::uint32_t>(eventMillis));
        const std::int64_t ageMicros = std::int64_t{ageMillis} * 1000 + *eventClockNowMicros % 1000;
        if (ageMicros >= -maxLeadMicros && ageMicros <= maxAgeMicros) {
            return appNowMicros - std::max<std::int64_t>(ageMicros, 0);
        }
    }
    const std::int64_t stampMicros = static_cast<std::int64_t>(eventMillis & 0xFFFF'FFFF'FFFFull) * 1000;
    const std::int64_t offset = appNowMicros - stampMicros;
    // Learnt once and then kept, so that gaps stay true; learnt afresh when the
    // event would lie well in the future (the app's clock was set back) or far in
    // the past (set forward, or the stamp wrapped).
    if (!_fallbackOffsetMicros || offset < *_fallbackOffsetMicros - fallbackSlackMicros ||
        offset - *_fallbackOffsetMicros > maxAgeMicros) {
        _fallbackOffsetMicros = offset;
    }
    return stampMicros + *_fallbackOffsetMicros;
}

} // namespace pelloro
