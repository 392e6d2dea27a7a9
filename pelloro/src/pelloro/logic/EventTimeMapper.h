#pragma once

#include <cstdint>
#include <optional>

namespace pelloro {

/// Turns the time stamp an input event carries into a time on the app's clock,
/// so that a press is timed from when it happened, not from when a busy UI
/// thread got round to it.
///
/// Platforms stamp input events in milliseconds on their own clock, and many
/// keep only its low 32 bits (they wrap after 49.7 days). When the caller can
/// read that clock as well (`eventClockNowMicros`), the event's age is known
/// exactly and the result is `appNowMicros` less that age. A stamp that is not
/// on that clock (more than ten seconds old or from the future) falls back to a
/// fixed offset between the two clocks, learnt from the first such event, so
/// that the gaps between events stay true even though their absolute times
/// carry that event's handling delay (so a later event can come out a little
/// after `appNowMicros`; the offset is learnt afresh only when that would exceed
/// one second, which means the app's clock was set back).
///   EventTimeMapper mapper;
///   mapper.toAppMicros(5'000, 1'700'000'000'500'000, 5'010'000)  // 10 ms old
///     == 1'700'000'000'490'000
class EventTimeMapper {
public:
    /// Stamps older than this are taken as not on the caller's event clock.
    static constexpr std::int64_t maxAgeMicros = 10'000'000;
    /// How far a stamp may lie ahead of the reading of the event clock, for
    /// platforms whose stamps come from a coarser tick than the reading.
    static constexpr std::int64_t maxLeadMicros = 50'000;
    /// How far after `appNowMicros` the fallback may place an event before it
    /// learns the offset afresh.
    static constexpr std::int64_t fallbackSlackMicros = 1'000'000;

    std::int64_t toAppMicros(std::uint64_t eventMillis, std::int64_t appNowMicros,
                             std::optional<std::int64_t> eventClockNowMicros);

private:
    std::optional<std::int64_t> _fallbackOffsetMicros;
};

} // namespace pelloro
