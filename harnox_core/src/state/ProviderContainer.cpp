/*
 * Keeps a graph of lazily created entries, one per provider, and tells listeners when values
 * change. A change travels down the dependents as a stale mark, without computing anything; a
 * stale entry recomputes when it is next refreshed. Listeners are queued during the walk and run
 * when the outermost change ends, so they see a fully marked graph.
 */
#include "state/ProviderContainer.h"

#include <algorithm>

namespace harnox::state {

ElementBase::~ElementBase()
{
    // While the container is being destroyed, the dependencies may already be gone, so their lists
    // must not be touched.
    if (!_container._destroying) {
        dropDependencies();
    }
}

Subscription ElementBase::addListener(std::function<void()> listener)
{
    // Slots cleared by closed subscriptions are pruned here rather than when they
    // close, so that closing never needs the element.
    std::erase_if(_listeners, [](const auto& slot) { return !*slot; });
    auto slot = std::make_shared<std::function<void()>>(std::move(listener));
    _listeners.push_back(slot);
    return Subscription(slot);
}

void ElementBase::markChanged()
{
    // The bracket holds listeners back until every dependent is marked. This entry is not marked
    // stale itself: its value is the one that changed.
    _container.beginChange();
    _container.queueListeners(*this);
    for (ElementBase* dependent : _dependents) {
        dependent->markStale();
    }
    _container.endChange();
}

void ElementBase::markStale()
{
    // Ends repeated walks. If B and C watch A and D watches both, D is marked through B and the
    // visit through C stops here.
    if (_stale) {
        return;
    }
    _stale = true;
    _container.queueListeners(*this);
    for (ElementBase* dependent : _dependents) {
        dependent->markStale();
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
    // Reading the same entry twice records one link. Both sides are stored together so that
    // dropDependencies can undo them.
    if (std::find(_dependents.begin(), _dependents.end(), &dependent) == _dependents.end()) {
        _dependents.push_back(&dependent);
        dependent._dependencies.push_back(this);
    }
}

void ElementBase::notifyListeners()
{
    // A copy, so that listeners may add or close listeners while being told.
    const auto listeners = _listeners;
    for (const auto& slot : listeners) {
        if (*slot) {
            // A copy keeps the function alive while it runs, even if it closes its own
            // subscription and empties the slot.
            const auto callback = *slot;
            callback();
        }
    }
}

ProviderContainer::ProviderContainer(std::vector<Override> overrides) : _overrideList(std::move(overrides))
{
    for (const Override& entry : _overrideList) {
        // These pointers lead into _overrideList, which must not change afterwards. If a provider
        // is listed twice, the later entry wins.
        _overrides[&entry.provider()] = &entry;
    }
}

ProviderContainer::~ProviderContainer()
{
    _destroying = true;
    _elements.clear();
}

ElementBase& ProviderContainer::element(const ProviderBase& provider,
                                        const std::function<std::unique_ptr<ElementBase>()>& make)
{
    if (auto found = _elements.find(&provider); found != _elements.end()) {
        return *found->second;
    }
    // _creating holds the providers whose factories are running now. Meeting one again means a
    // cycle, such as A reading B reading A, which would otherwise recurse without end.
    if (std::find(_creating.begin(), _creating.end(), &provider) != _creating.end()) {
        throw std::logic_error(std::string(provider.name()) + " depends on itself");
    }
    _creating.push_back(&provider);
    std::unique_ptr<ElementBase> created;
    try {
        const auto overridden = _overrides.find(&provider);
        created = overridden != _overrides.end() ? overridden->second->makeElement(*this) : make();
    } catch (...) {
        _creating.pop_back();
        throw;
    }
    _creating.pop_back();
    ElementBase& result = *created;
    // Stored only after creation succeeds, so a factory that throws leaves no entry and a later
    // request tries again.
    _elements.emplace(&provider, std::move(created));
    return result;
}

void ProviderContainer::beginChange()
{
    ++_changeDepth;
}

void ProviderContainer::endChange()
{
    if (--_changeDepth > 0) {
        return;
    }
    // Listeners may publish again; each such change starts a round of its own.
    while (!_pendingListeners.empty()) {
        auto pending = std::move(_pendingListeners);
        _pendingListeners.clear();
        // Raising the depth makes changes published by a listener queue up only: their endChange
        // goes from 2 to 1 and returns, and this loop picks them up in its next round.
        ++_changeDepth;
        for (ElementBase* element : pending) {
            element->notifyListeners();
        }
        --_changeDepth;
    }
}

void ProviderContainer::queueListeners(ElementBase& element)
{
    if (std::find(_pendingListeners.begin(), _pendingListeners.end(), &element) == _pendingListeners.end()) {
        _pendingListeners.push_back(&element);
    }
}

} // namespace harnox::state
