#pragma once

// The definitions of the templates declared in ProviderContainer.h. Included at
// its end; not used by app code.

namespace harnox::state {

template <class T>
Override Provider<T>::overrideWithValue(T value) const
{
    return Override(*this, [this, value](ProviderContainer& container) -> std::unique_ptr<ElementBase> {
        return std::make_unique<ValueElement<T>>(container, *this, value);
    });
}

template <class T>
std::unique_ptr<ElementBase> Provider<T>::makeElement(ProviderContainer& container) const
{
    return std::make_unique<ComputedElement<T>>(container, *this);
}

template <class C>
Override NotifierProvider<C>::overrideWith(Create create) const
{
    return Override(*this, [this, create](ProviderContainer& container) -> std::unique_ptr<ElementBase> {
        return std::make_unique<NotifierElement<C>>(container, *this, create());
    });
}

template <class C>
std::unique_ptr<ElementBase> NotifierProvider<C>::makeElement(ProviderContainer& container) const
{
    return std::make_unique<NotifierElement<C>>(container, *this, createController());
}

template <class T>
void Notifier<T>::setState(T value)
{
    _state = std::make_unique<T>(std::move(value));
    if (_published) {
        _published();
    }
}

template <class P>
auto ProviderContainer::read(const P& provider)
{
    return elementFor(provider).value();
}

template <class P>
auto& ProviderContainer::notifier(const P& provider)
{
    return elementFor(provider).controller();
}

template <class P>
Subscription ProviderContainer::listen(const P& provider, std::function<void()> listener)
{
    return elementFor(provider).addListener(std::move(listener));
}

template <class P>
auto& ProviderContainer::elementFor(const P& provider)
{
    using ElementType = typename ElementOf<P>::Type;
    return static_cast<ElementType&>(element(provider, [&] { return provider.makeElement(*this); }));
}

template <class P>
auto Ref::watch(const P& provider)
{
    auto& element = _owner.container().elementFor(provider);
    element.addDependent(_owner);
    return element.value();
}

template <class P>
auto Ref::read(const P& provider)
{
    return _owner.container().elementFor(provider).value();
}

template <class P>
auto& Ref::notifier(const P& provider)
{
    return _owner.container().elementFor(provider).controller();
}

} // namespace harnox::state
