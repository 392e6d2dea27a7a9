/*
 * Checks two ways of turning a set of pressed buttons into a single one, each with a table of sets
 * and expected results. countedButton picks by priority and ignores buttons it doesn't count,
 * while switchButton accepts a set only if it holds exactly one known button. Both give nullopt
 * when no button qualifies.
 */
#include "pelloro/logic/PointerButtons.h"

#include <gtest/gtest.h>

namespace pelloro {
namespace {

// Typed as sets and not as single buttons, so that the tables can join them with | and pass them
// on directly.
constexpr PointerButtons left = PointerButton::left;
constexpr PointerButtons right = PointerButton::right;
constexpr PointerButtons middle = PointerButton::middle;
constexpr PointerButtons back = PointerButton::back;
constexpr PointerButtons forward = PointerButton::forward;
/// A button beyond the five with names (the toolkit's next bit).
constexpr PointerButtons further{32};

TEST(CountedButton, LeftOverRightOverMiddleAndNothingForOtherButtons)
{
    struct Case {
        const char* name;
        PointerButtons buttons;
        std::optional<ClickButton> counted;
    };
    // The order of priority settles sets with several counted buttons: left | right gives left,
    // right | middle gives right. Back and forward never win and never block, so middle | back is
    // still middle.
    for (const Case& c : {
             Case{"left", left, ClickButton::left},
             Case{"right", right, ClickButton::right},
             Case{"middle", middle, ClickButton::middle},
             Case{"left and right together", left | right, ClickButton::left},
             Case{"right and middle together", right | middle, ClickButton::right},
             Case{"all three", left | right | middle, ClickButton::left},
             Case{"middle with back held", middle | back, ClickButton::middle},
             Case{"back", back, std::nullopt},
             Case{"forward", forward, std::nullopt},
             Case{"a further button", further, std::nullopt},
             Case{"back and forward", back | forward, std::nullopt},
             Case{"no button", PointerButtons{}, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countedButton(c.buttons), c.counted);
    }
}

TEST(SwitchButtonOf, EachOfTheFiveAloneAndNothingElse)
{
    struct Case {
        const char* name;
        PointerButtons button;
        std::optional<SwitchButton> watched;
    };
    // Unlike countedButton there is no priority here: left | right gives nothing, because one
    // switch's timing can't be told from a set of two.
    for (const Case& c : {
             Case{"left", left, SwitchButton::left},
             Case{"right", right, SwitchButton::right},
             Case{"middle", middle, SwitchButton::middle},
             Case{"back", back, SwitchButton::back},
             Case{"forward", forward, SwitchButton::forward},
             Case{"a further button", further, std::nullopt},
             Case{"two at once", left | right, std::nullopt},
             Case{"no button", PointerButtons{}, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(switchButton(c.button), c.watched);
    }
}

} // namespace
} // namespace pelloro
