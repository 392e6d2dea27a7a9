#pragma once

// One live entry of a ProviderContainer and its place in the dependency graph.
// Internal to the container; app code uses ProviderContainer.h.

#include "harnox/state/ListenerSet.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace harnox::state {

class ChangeBatch;
class ProviderBase;
class ProviderContainer;
class Ref;

/// One live entry inside a container. Not used directly by app code.
class ElementBase {
public:
    ElementBase(ProviderContainer& container, const ProviderBase& provider)
        : _container(container), _provider(provider)
    {
    }
    virtual ~ElementBase();
    ElementBase(const ElementBase&) = delete;
    ElementBase& operator=(const ElementBase&) = delete;

    const ProviderBase& provider() const { return _provider; }
    ProviderContainer& container() const { return _container; }

    Subscription addListener(std::function<void()> listener);

protected:
    /// Computes the value again after an entry it watched has changed; must not
    /// publish (the change is already being spread).
    virtual void recompute() = 0;

    /// Records that the value changed: everything computed from it becomes stale
    /// and is recomputed when next read, and all listeners are told once the
    /// change has spread.
    void markChanged();

    /// Brings a stale value up to date; called before every read.
    void refreshIfStale();

    /// Forgets what this element watched, before it computes its value again.
    void dropDependencies();

private:
    friend class ProviderContainer;
    friend class ChangeBatch;
    friend class Ref;

    void markStale(std::uint64_t round);
    void addDependent(ElementBase& dependent);
    void notifyListeners() const;

    ProviderContainer& _container;
    const ProviderBase& _provider;
    bool _stale = false;
    std::uint64_t _lastMarkedRound = 0;
    std::vector<ElementBase*> _dependents;
    std::vector<ElementBase*> _dependencies;
    ListenerSet _listeners;
};

} // namespace harnox::state
