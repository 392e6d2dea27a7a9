/*
 * Drives LiveInput against a source the test feeds by hand, so starts, stops, batches and problems
 * come in a fixed order without a real mouse. A call to use starts the source, which sets
 * probe->queue; pushing there raises deliveryRequests through the callback, and deliver hands what
 * waits to the listeners. The queue pointer is null while no source runs, so a test pushes only
 * while it holds a Use.
 */
#include "pelloro/input/LiveInput.h"

#include "input/FakeInputSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pelloro::input {
namespace {

using testing::FakeSourceProbe;

/// Keeps what it is told; `onReports` may act on the service meanwhile.
struct Listener final : LiveInputListener {
    void sourceChanged() override { ++changes; }
    void reportsArrived(const ReportBatch& batch) override
    {
        // Read during the call, because deliver may take over a new problem right after the
        // reports; the state looked at afterwards could not show that order.
        problemWithReports = live != nullptr ? live->state().problem : SourceProblem::none;
        reports.insert(reports.end(), batch.reports.begin(), batch.reports.end());
        // Calling an empty std::function throws, and most tests set none. It runs last, so the
        // batch is already kept when the callback closes windows.
        if (onReports) {
            onReports();
        }
    }

    int changes = 0;
    std::vector<RawReport> reports;
    std::function<void()> onReports;
    /// The service's problem as the latest reports were handed out, when `live` is set.
    const LiveInput* live = nullptr;
    SourceProblem problemWithReports = SourceProblem::none;
};

class LiveInputTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeSourceProbe> probe = std::make_shared<FakeSourceProbe>();
    int deliveryRequests = 0;
    // Declared last, so it is destroyed first, while the counter its callback writes still exists.
    // The Use handles are locals of the test bodies and go before the fixture does.
    LiveInput live{testing::fakeSourceChooser(probe), [this] { ++deliveryRequests; }};
};

TEST_F(LiveInputTest, RunsWhileAnyWindowUsesItAndStartsAfreshAfterTheLastLeft)
{
    Listener first;
    Listener second;
    LiveInput::Use one = live.use(first);
    LiveInput::Use two = live.use(second);
    EXPECT_EQ(probe->choices, 1);
    EXPECT_TRUE(live.state().running);
    EXPECT_EQ(live.state().kind, SourceKind::x11Raw);
    // Stays undelivered: it must vanish with this source, which the empty device list after the
    // restart checks.
    probe->queue->addDevice({0, "Mouse"});

    one.reset();
    EXPECT_EQ(probe->stops, 0) << "another window still reads";
    two.reset();
    EXPECT_EQ(probe->stops, 1);
    EXPECT_FALSE(live.state().running);

    // Taken after the stop, so the step of one below comes from the restart alone.
    const std::uint64_t generation = live.state().generation;
    LiveInput::Use again = live.use(first);
    EXPECT_EQ(probe->choices, 2) << "chosen again: access may have been granted meanwhile";
    EXPECT_EQ(live.state().generation, generation + 1);
    live.deliver();
    EXPECT_TRUE(live.devices().empty()) << "the stopped source's devices and reports are gone";
    EXPECT_TRUE(first.reports.empty());
}

TEST_F(LiveInputTest, EveryListenerGetsEachBatchOnceAndLearnsTheDevicesSeenBeforeItCame)
{
    Listener first;
    Listener second;
    LiveInput::Use one = live.use(first);
    probe->queue->addDevice({0, "Mouse"});
    probe->queue->push(RawReport{.timeMicros = 1000, .dx = 1});
    probe->queue->push(RawReport{.timeMicros = 2000, .dx = -1});
    EXPECT_EQ(deliveryRequests, 1) << "one request per waiting batch, not per report";
    live.deliver();
    // Joins after the first batch went out, so it gets just the report at 3000; the device from
    // that earlier batch is still found through live.devices().
    LiveInput::Use two = live.use(second);
    probe->queue->push(RawReport{.timeMicros = 3000, .dy = 2});
    live.deliver();
    live.deliver(); // nothing waits: nobody is told anything

    EXPECT_EQ(deliveryRequests, 2);
    EXPECT_EQ(first.reports.size(), 3u);
    EXPECT_EQ(second.reports.size(), 1u);
    ASSERT_EQ(live.devices().size(), 1u);
    EXPECT_EQ(live.devices()[0].name, "Mouse");
}

// Passing true promises that the caller will deliver again, and the answer says whether it needs
// to. The request count goes 1, 1, 2, 3: it stands still while the promise holds, and rises again
// once a deliver(true) found nothing or a plain deliver made no promise.
TEST_F(LiveInputTest, ACallerThatDeliversAgainByItselfIsAskedOnlyOnceTheSourceWasQuiet)
{
    Listener listener;
    LiveInput::Use use = live.use(listener);
    probe->queue->push(RawReport{.timeMicros = 1000, .dx = 1});
    EXPECT_EQ(deliveryRequests, 1);
    EXPECT_TRUE(live.deliver(true));
    probe->queue->push(RawReport{.timeMicros = 2000, .dx = 1});
    EXPECT_EQ(deliveryRequests, 1) << "the caller comes back by itself";
    EXPECT_TRUE(live.deliver(true));
    EXPECT_FALSE(live.deliver(true)) << "nothing came: the caller may stop coming";
    probe->queue->push(RawReport{.timeMicros = 3000, .dx = 1});
    EXPECT_EQ(deliveryRequests, 2) << "after a quiet delivery the source asks again";
    live.deliver();
    probe->queue->push(RawReport{.timeMicros = 4000, .dx = 1});
    EXPECT_EQ(deliveryRequests, 3) << "a delivery that promises nothing leaves the source to ask";
    // Four were pushed; the one at 4000 still waits when the use ends.
    EXPECT_EQ(listener.reports.size(), 3u);

    use.reset();
    EXPECT_FALSE(live.deliver(true)) << "no source: nothing to come back for";
}

TEST_F(LiveInputTest, ProblemsReachTheListenersAndOnlyAFailureEndsTheReading)
{
    Listener listener;
    LiveInput::Use use = live.use(listener);
    const int changesAtStart = listener.changes;
    EXPECT_EQ(changesAtStart, 1);

    // The reports read before the mouse went away come first, under the state they were read in.
    listener.live = &live;
    probe->queue->push(RawReport{.timeMicros = 1000, .pressed = buttonBit::left});
    probe->queue->setProblem(SourceProblem::deviceGone);
    live.deliver();
    EXPECT_EQ(listener.changes, changesAtStart + 1);
    EXPECT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(listener.problemWithReports, SourceProblem::none);
    EXPECT_EQ(live.state().problem, SourceProblem::deviceGone);
    EXPECT_TRUE(live.state().running) << "a mouse plugged in again is read";

    probe->queue->setProblem(SourceProblem::none);
    live.deliver();
    EXPECT_EQ(live.state().problem, SourceProblem::none);

    probe->queue->setProblem(SourceProblem::failed);
    live.deliver();
    // One change each for deviceGone, its clearing and failed: from 1 at the start to 4.
    EXPECT_EQ(listener.changes, changesAtStart + 3);
    EXPECT_FALSE(live.state().running);
}

TEST_F(LiveInputTest, ASourceThatCannotStartSaysWhyAndIsTriedAgainByTheNextWindow)
{
    probe->startSucceeds = false;
    Listener listener;
    LiveInput::Use use = live.use(listener);
    EXPECT_FALSE(live.state().running);
    EXPECT_EQ(live.state().problem, SourceProblem::noPermission);
    EXPECT_EQ(listener.changes, 1);
    live.deliver(); // no queue: nothing to take

    probe->startSucceeds = true;
    Listener later;
    // The first window still holds its use, so the retry comes from a new use finding no running
    // source, not from the last window having left.
    LiveInput::Use second = live.use(later);
    EXPECT_TRUE(live.state().running);
    EXPECT_EQ(live.state().problem, SourceProblem::none);
}

TEST_F(LiveInputTest, TheLastWindowClosingWhileItIsToldStopsTheSourceAfterTheTelling)
{
    Listener closing;
    Listener other;
    LiveInput::Use closingUse = live.use(closing);
    LiveInput::Use otherUse = live.use(other);
    // The first listener closes both windows while the batch is handed out.
    closing.onReports = [&] {
        // Listeners are told in the order they came, so the other one has not had its turn yet.
        // Ending the last use here, inside deliver, must not take the source away before the
        // handing out is over.
        otherUse.reset();
        closingUse.reset();
    };
    probe->queue->push(RawReport{.timeMicros = 1000, .dx = 1});
    live.deliver();

    EXPECT_EQ(closing.reports.size(), 1u);
    EXPECT_TRUE(other.reports.empty()) << "closed before its turn: told nothing more";
    EXPECT_EQ(probe->stops, 1);
    EXPECT_FALSE(live.state().running);
}

} // namespace
} // namespace pelloro::input
