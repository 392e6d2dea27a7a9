#include "pelloro/logic/PressSequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace pelloro {
namespace {

constexpr PointerButtons none{};
constexpr PointerButtons left = PointerButton::left;
constexpr PointerButtons right = PointerButton::right;
constexpr PointerButtons middle = PointerButton::middle;

/// One event as a pad sees it: a press of `button` or a release, with the
/// buttons the event reports down.
struct Step {
    bool press;
    PointerButtons button;
    PointerButtons held;
};

Step press(PointerButtons button, PointerButtons held)
{
    return {true, button, held};
}

Step release(PointerButtons held)
{
    return {false, none, held};
}

TEST(PressSequence, OnlyAPressWithNothingHeldBeforeStartsASequence)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        /// What each press gives, in order (none: no new sequence).
        std::vector<std::optional<PointerButtons>> downs;
    };
    const Case cases[] = {
        {"one click", {press(left, left), release(none)}, {left}},
        {"two clicks", {press(left, left), release(none), press(right, right), release(none)}, {left, right}},
        {"right added while left is held",
         {press(left, left), press(right, left | right), release(left), release(none)},
         {left, std::nullopt}},
        {"left held, right clicked twice",
         {press(left, left), press(right, left | right), release(left), press(right, left | right)},
         {left, std::nullopt, std::nullopt}},
        {"after both came up, a new sequence",
         {press(left, left), press(middle, left | middle), release(middle), release(none), press(middle, middle)},
         {left, std::nullopt, middle}},
        // A pen touching down with its barrel button held: one event, two buttons.
        {"two buttons in one event", {press(right, left | right)}, {left | right}},
        // The release of the first press went elsewhere: the next event no longer
        // reports it held, so it does not block.
        {"a release that went elsewhere", {press(left, left), press(right, right)}, {left, right}},
        // The event reports a button held that this pad never saw pressed (it went
        // down outside): not a press of this sequence to block on.
        {"a button held from outside", {press(left, left | right)}, {left | right}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PressSequence sequence;
        std::vector<std::optional<PointerButtons>> downs;
        for (const Step& step : c.steps) {
            if (step.press) {
                downs.push_back(sequence.press(step.button, step.held));
            } else {
                sequence.release(step.held);
            }
        }
        EXPECT_EQ(downs, c.downs);
    }
}

} // namespace
} // namespace pelloro
