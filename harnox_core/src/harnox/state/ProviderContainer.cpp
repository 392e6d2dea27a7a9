#include "harnox/state/ProviderContainer.h"

#include <algorithm>

namespace harnox::state {

ProviderContainer::ProviderContainer(std::vector<Override> overrides) : _overrideList(std::move(overrides))
{
    for (const Override& entry : _overrideList) {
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
    _elements.emplace(&provider, std::move(created));
    return result;
}

} // namespace harnox::state
