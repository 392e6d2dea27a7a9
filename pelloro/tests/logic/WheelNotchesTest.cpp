/*
 * Feeds wheel deltas to a fresh axis in each case and compares the whole notches that every call
 * completes, at 120 units a notch. The table fixes when a rest is carried over and when it is
 * dropped.
 */
#include "pelloro/logic/WheelNotches.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace pelloro {
namespace {

TEST(WheelNotches, WholeNotchesWithTheRestCarriedInOneDirection)
{
    struct Case {
        const char* name;
        std::vector<int> deltas;
        /// The notches each movement completes.
        std::vector<std::int64_t> notches;
    };
    // 200 completes one notch and leaves 80, so 40 more completes the second. After 100, the turn
    // to -100 starts from nothing, and -20 then reaches -120.
    const Case cases[] = {
        {"one notch each way", {120, -120}, {1, -1}},
        {"three thirds make one", {40, 40, 40}, {0, 0, 1}},
        {"a large turn", {360}, {3}},
        {"the rest is kept", {200, 40}, {1, 1}},
        {"a turn back drops the rest", {100, -100, -20}, {0, 0, -1}},
        {"a turn back after a rest, then on again", {-100, 100, 20}, {0, 0, 1}},
        {"no movement keeps the rest", {100, 0, 20}, {0, 0, 1}},
        {"the largest reports stay exact", {INT_MAX, INT_MIN}, {INT_MAX / 120, INT_MIN / 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WheelNotches axis;
        std::vector<std::int64_t> notches;
        for (const int delta : c.deltas) {
            notches.push_back(axis.add(delta));
        }
        EXPECT_EQ(notches, c.notches);
    }
}

} // namespace
} // namespace pelloro
