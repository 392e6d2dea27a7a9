/*
 * Exercises the provider container: creation on first use, overrides, change notification, derived
 * entries and errors thrown by builders or listeners. One controller holding an int feeds two
 * derived entries that multiply it, and a further entry joins both into text, so a single change
 * reaches that last one along two paths. The tests change state through the controller, then
 * compare what listeners recorded with what the container reads back. Entry state lives in
 * containers local to each test, while the provider objects and one build counter are shared by
 * the file.
 */
#include "harnox/state/ProviderContainer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <string>
#include <vector>

namespace harnox::state {
namespace {

// Starts at 1, and the expected figures below build on that: the first increment gives 2, doubled
// 4 and tripled 6.
class Counter : public Notifier<int> {
public:
    void increment() { setState(state() + 1); }
    void set(int value) { setState(value); }

protected:
    int build() override { return 1; }
};

const NotifierProvider<Counter> counterProvider("counterProvider");

// Watching, unlike a plain read of a value, ties this entry to the counter, so that it is worked
// out again after a change.
const Provider<int> doubledProvider("doubledProvider", [](Ref& ref) { return ref.watch(counterProvider) * 2; });
const Provider<int> tripledProvider("tripledProvider", [](Ref& ref) { return ref.watch(counterProvider) * 3; });
// Watches two entries that both follow the counter: must never see a mix of old and new.
const Provider<std::string> pairProvider("pairProvider", [](Ref& ref) {
    // With the counter at 1 this gives "2/3". After a step to 2, a text such as "4/3" would betray
    // one fresh and one stale input.
    return std::to_string(ref.watch(doubledProvider)) + "/" + std::to_string(ref.watch(tripledProvider));
});

// The return type is spelled out because the body only throws; the lambda would otherwise return
// void and not fit a string provider.
const Provider<std::string> fixedProvider("fixedProvider", [](Ref&) -> std::string {
    throw MustBeOverridden("fixedProvider");
});

// Grows with each build and is not reset, so compare values with each other rather than with a
// fixed number.
int buildsOfCounted = 0;
const Provider<int> countedProvider("countedProvider", [](Ref&) { return ++buildsOfCounted; });

TEST(ProviderContainer, CreatesAnEntryOnFirstUseAndKeepsIt)
{
    ProviderContainer container;
    EXPECT_FALSE(container.exists(countedProvider));
    const int first = container.read(countedProvider);
    // A second build would return a number one higher, so equal values prove that the first was
    // kept.
    EXPECT_EQ(container.read(countedProvider), first);
    EXPECT_TRUE(container.exists(countedProvider));
}

TEST(ProviderContainer, AnEntryThatMustBeOverriddenFailsWithItsNameUntilOverridden)
{
    ProviderContainer bare;
    try {
        bare.read(fixedProvider);
        // Reached only if the read returns; it ends the test there, so the override checks are
        // skipped too.
        FAIL() << "expected the entry to refuse creation";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "fixedProvider must be overridden by HarnoxBootstrap.run");
    }
    // A builder that threw must leave no half-made entry behind.
    EXPECT_FALSE(bare.exists(fixedProvider));

    ProviderContainer overridden({fixedProvider.overrideWithValue("given")});
    EXPECT_EQ(overridden.read(fixedProvider), "given");
}

TEST(ProviderContainer, ControllerPublishesAndDerivedEntriesFollowWithoutGlitches)
{
    ProviderContainer container;
    std::vector<std::string> seenByPairListener;
    std::vector<int> seenByCounterListener;
    auto pairSubscription = container.listen(pairProvider, [&] { seenByPairListener.push_back(container.read(pairProvider)); });
    auto counterSubscription = container.listen(counterProvider, [&] { seenByCounterListener.push_back(container.read(counterProvider)); });
    EXPECT_EQ(container.read(pairProvider), "2/3");

    container.notifier(counterProvider).increment();
    container.notifier(counterProvider).set(5);

    EXPECT_EQ(seenByCounterListener, (std::vector<int>{2, 5}));
    // One text per change: a separate notification for each path would add elements, and a mixed
    // state would show up as unequal factors.
    EXPECT_EQ(seenByPairListener, (std::vector<std::string>{"4/6", "10/15"}));
}

TEST(ProviderContainer, ClosedListenersAreNotCalledEvenWhenClosedDuringANotification)
{
    ProviderContainer container;
    int first = 0;
    int second = 0;
    // Declared before the first listener so that its closure can refer to it; it is filled in only
    // afterwards.
    Subscription secondSubscription;
    auto firstSubscription = container.listen(counterProvider, [&] {
        ++first;
        // Runs while the first change is being announced. The second listener was registered when
        // that change began, yet its count has to stay 0.
        secondSubscription.close();
    });
    secondSubscription = container.listen(counterProvider, [&] { ++second; });

    container.notifier(counterProvider).increment();
    firstSubscription.close();
    // Both subscriptions are closed by now, so this change must leave the counts alone.
    container.notifier(counterProvider).increment();

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST(ProviderContainer, ControllerOverrideReplacesTheController)
{
    class StartsAtTen : public Counter {
    protected:
        int build() override { return 10; }
    };
    ProviderContainer container({counterProvider.overrideWith([]() -> std::unique_ptr<Counter> {
        return std::make_unique<StartsAtTen>();
    })});
    // Read through a derived entry, 10 * 2, which shows that entries watching the controller get
    // the replacement as well.
    EXPECT_EQ(container.read(doubledProvider), 20);
}

TEST(ProviderContainer, AThrowingListenerPassesItsErrorOnAndTheContainerKeepsWorking)
{
    ProviderContainer container;
    std::vector<int> seenByOthers;
    bool throwing = true;
    auto throwingSubscription = container.listen(counterProvider, [&] {
        if (throwing) {
            throw std::runtime_error("listener failed");
        }
    });
    auto otherSubscription = container.listen(counterProvider, [&] { seenByOthers.push_back(container.read(counterProvider)); });
    auto derivedSubscription = container.listen(doubledProvider, [&] { seenByOthers.push_back(container.read(doubledProvider)); });

    // The error reaches the caller, but the change stands and the other listeners still hear it:
    // they record 2 and 4.
    EXPECT_THROW(container.notifier(counterProvider).increment(), std::runtime_error);
    throwing = false;
    container.notifier(counterProvider).set(7);

    EXPECT_EQ(seenByOthers, (std::vector<int>{2, 4, 7, 14})) << "every listener hears both changes";
}

TEST(ProviderContainer, ListenersOfAnUnreadDerivedEntryHearEveryChangeOnce)
{
    ProviderContainer container;
    int early = 0;
    int late = 0;
    int pair = 0;
    auto earlySubscription = container.listen(doubledProvider, [&] { ++early; });
    auto pairSubscription = container.listen(pairProvider, [&] { ++pair; });
    container.notifier(counterProvider).increment(); // nobody reads the derived entries: they stay stale
    // Joins after the first change, while the entry is still stale, and so counts two of the three
    // changes.
    auto lateSubscription = container.listen(doubledProvider, [&] { ++late; });
    container.notifier(counterProvider).increment();
    container.notifier(counterProvider).increment();

    EXPECT_EQ(early, 3);
    EXPECT_EQ(late, 2);
    EXPECT_EQ(pair, 3) << "an entry reached along two paths is told once per change";
    // Three increments from 1 give 4, hence 8 and 12, although the entry was not read until now.
    EXPECT_EQ(container.read(pairProvider), "8/12");
}

// The lambda can name the provider being defined, without a capture, because it is a
// namespace-scope object and the body runs only on a read.
const Provider<int> selfProvider("selfProvider", [](Ref& ref) { return ref.watch(selfProvider); });

TEST(ProviderContainer, AnEntryWatchingItselfFailsInsteadOfRecursingForever)
{
    ProviderContainer container;
    EXPECT_THROW(container.read(selfProvider), std::logic_error);
}

} // namespace
} // namespace harnox::state
