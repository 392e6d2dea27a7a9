#include "pelloro/input/SourceChoice.h"

#include "pelloro/input/ReportQueue.h"

#include <gtest/gtest.h>

namespace pelloro::input {
namespace {

TEST(ChooseInputSource, GivesASourceThatRunsOrSaysWhyNot)
{
    // Whatever this machine offers (input devices, an X display, neither).
    SourceChoice choice = chooseInputSource();
    if (!choice.source) {
        EXPECT_NE(choice.problem, SourceProblem::none);
        return;
    }
    EXPECT_EQ(choice.problem, SourceProblem::none);
    EXPECT_EQ(choice.kind, choice.source->kind());
    ReportQueue queue;
    EXPECT_TRUE(choice.source->start(queue)) << choice.source->detail();
    choice.source->stop();
}

} // namespace
} // namespace pelloro::input
