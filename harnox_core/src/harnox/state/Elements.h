#pragma once

// The three kinds of element behind the entries: a fixed value, a value
// computed from other entries, a controller's value. Included at the end of
// ProviderContainer.h, whose declarations they build on; not used by app code.

namespace harnox::state {

/// An entry with a fixed value (an override).
template <class T>
class ValueElement : public ElementBase {
public:
    ValueElement(ProviderContainer& container, const ProviderBase& provider, T value)
        : ElementBase(container, provider), _value(std::move(value))
    {
    }

    const T& value()
    {
        refreshIfStale();
        return *_value;
    }

protected:
    ValueElement(ProviderContainer& container, const ProviderBase& provider) : ElementBase(container, provider) {}
    void recompute() override {}

    std::optional<T> _value;
};

/// An entry computed from other entries.
template <class T>
class ComputedElement : public ValueElement<T> {
public:
    ComputedElement(ProviderContainer& container, const Provider<T>& provider)
        : ValueElement<T>(container, provider), _source(provider)
    {
        recompute();
    }

protected:
    void recompute() override
    {
        this->dropDependencies();
        Ref ref(*this);
        this->_value = _source.build(ref);
    }

private:
    const Provider<T>& _source;
};

/// An entry owned by a controller.
template <class C>
class NotifierElement : public ElementBase {
public:
    using T = typename C::Value;

    NotifierElement(ProviderContainer& container, const NotifierProvider<C>& provider, std::unique_ptr<C> controller)
        : ElementBase(container, provider), _controller(std::move(controller)), _ref(*this)
    {
        Notifier<T>& base = *_controller;
        base._ref = &_ref;
        base._published = [this] { markChanged(); };
        recompute();
    }

    const T& value()
    {
        refreshIfStale();
        return _controller->state();
    }

    C& controller()
    {
        refreshIfStale();
        return *_controller;
    }

protected:
    void recompute() override
    {
        dropDependencies();
        Notifier<T>& base = *_controller;
        base._state = std::make_unique<T>(base.build());
    }

private:
    std::unique_ptr<C> _controller;
    Ref _ref;
};

template <class T>
struct ProviderContainer::ElementOf<Provider<T>> {
    using Type = ValueElement<T>;
};

template <class C>
struct ProviderContainer::ElementOf<NotifierProvider<C>> {
    using Type = NotifierElement<C>;
};

} // namespace harnox::state
