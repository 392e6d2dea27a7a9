#include "pelloro/logic/EventTimeMapper.h"

#include <gtest/gtest.h>

namespace pelloro {
namespace {

constexpr std::int64_t appNow = 1'700'000'000'000'000;

TEST(EventTimeMapper, EventsOnTheReadableClockAreDatedByTheirAge)
{
    struct Case {
        const char* name;
        std::uint64_t stampMillis;
        std::int64_t eventClockNowMicros;
        std::int64_t expected;
    };
    for (const Case& c : {
             Case{"handled 30.4 ms late", 5'000, 5'030'400, appNow - 30'400},
             Case{"stamp a tick ahead of the reading", 5'004, 5'000'000, appNow},
             Case{"event clock past 2^32 ms, stamp keeps the low 32 bits", 1'000,
                  (std::int64_t{1} << 32) * 1000 + 1'012'000, appNow - 12'000},
             Case{"stamp from just before the 32-bit wrap", 0xFFFF'FFF0ull, 5'500, appNow - 21'500},
         }) {
        SCOPED_TRACE(c.name);
        EventTimeMapper mapper;
        EXPECT_EQ(mapper.toAppMicros(c.stampMillis, appNow, c.eventClockNowMicros), c.expected);
    }
}

TEST(EventTimeMapper, StampsOnAnUnknownClockKeepTheirSpacing)
{
    // A burst handled all at once, late: the gaps are those of the stamps.
    EventTimeMapper mapper;
    const std::int64_t first = mapper.toAppMicros(1'000, appNow, std::nullopt);
    EXPECT_EQ(mapper.toAppMicros(1'005, appNow + 40, std::nullopt) - first, 5'000);
    EXPECT_EQ(mapper.toAppMicros(1'200, appNow + 90, std::nullopt) - first, 200'000);
    // A stamp far from the readable clock is not taken as on it.
    EXPECT_EQ(mapper.toAppMicros(1'300, appNow + 100'100, 99'000'000'000) - first, 300'000);

    // The app's clock set back by an hour: the offset is learnt afresh, so the
    // event does not land an hour in the future.
    const std::int64_t setBack = appNow - 3'600'000'000;
    EXPECT_EQ(mapper.toAppMicros(1'400, setBack, std::nullopt), setBack);
    EXPECT_EQ(mapper.toAppMicros(1'410, setBack + 10'500, std::nullopt), setBack + 10'000);
}

} // namespace
} // namespace pelloro
