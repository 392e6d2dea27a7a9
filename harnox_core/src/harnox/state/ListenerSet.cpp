#include "harnox/state/ListenerSet.h"

#include "harnox/state/FirstError.h"

namespace harnox::state {

Subscription ListenerSet::add(std::function<void()> listener)
{
    // Slots cleared by closed subscriptions are pruned here rather than when they
    // close, so that closing never needs the entry.
    std::erase_if(_slots, [](const auto& slot) { return !*slot; });
    auto slot = std::make_shared<std::function<void()>>(std::move(listener));
    _slots.push_back(slot);
    return Subscription(slot);
}

void ListenerSet::notify() const
{
    // A copy, so that listeners may add or close listeners while being told.
    const auto slots = _slots;
    FirstError firstError;
    for (const auto& slot : slots) {
        if (*slot) {
            // A copy: a listener may close its own subscription while it runs.
            const auto callback = *slot;
            firstError.run(callback);
        }
    }
    firstError.rethrow();
}

} // namespace harnox::state
