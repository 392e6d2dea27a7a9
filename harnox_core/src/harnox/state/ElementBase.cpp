#include "harnox/state/ProviderContainer.h"

#include <algorithm>

namespace harnox::state {

// The dependency graph between live entries, and how a change spreads along it.

ElementBase::~ElementBase()
{
    if (!_container._destroying) {
        dropDependencies();
    }
}

Subscription ElementBase::addListener(std::function<void()> listener)
{
    return _listeners.add(std::move(listener));
}

void ElementBase::markChanged()
{
    ChangeBatch& changes = _container._changes;
    changes.change([this, &changes] {
        changes.queue(*this);
        const std::uint64_t round = changes.round();
        for (ElementBase* dependent : _dependents) {
            dependent->markStale(round);
        }
    });
}

void ElementBase::markStale(std::uint64_t round)
{
    // An entry that is still stale from an earlier change, because nobody has
    // read it since, must still have its listeners told of this one; visiting
    // each entry once per change keeps shared dependents from being walked twice.
    if (_lastMarkedRound == round) {
        return;
    }
    _lastMarkedRound = round;
    _stale = true;
    _container._changes.queue(*this);
    for (ElementBase* dependent : _dependents) {
        dependent->markStale(round);
    }
}

void ElementBase::refreshIfStale()
{
    if (!_stale) {
        return;
    }
    // Entries this one watched are brought up to date by the reads inside recompute.
    _stale = false;
    recompute();
}

void ElementBase::dropDependencies()
{
    for (ElementBase* dependency : _dependencies) {
        std::erase(dependency->_dependents, this);
    }
    _dependencies.clear();
}

void ElementBase::addDependent(ElementBase& dependent)
{
    if (std::find(_dependents.begin(), _dependents.end(), &dependent) == _dependents.end()) {
        _dependents.push_back(&dependent);
        dependent._dependencies.push_back(this);
    }
}

void ElementBase::notifyListeners() const
{
    _listeners.notify();
}

} // namespace harnox::state
