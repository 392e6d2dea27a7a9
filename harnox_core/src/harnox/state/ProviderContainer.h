#pragma once

// The reactive state container: every piece of app state is one named entry
// (a provider). An entry's element is created the first time somebody reads or
// watches it and is never disposed while the container lives. Entries are either
// computed from other entries (`Provider`) or owned by a controller that
// publishes new immutable values (`NotifierProvider`). When a value changes, every
// entry computed from it is recomputed first and then every listener is told, so
// a listener never sees a mix of old and new values.
//
// The container is single-threaded: all calls come from the UI thread. It takes
// no locks.

#include "harnox/state/ChangeBatch.h"
#include "harnox/state/ListenerSet.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace harnox::state {

class ProviderContainer;
class Ref;
class ElementBase;

/// Identity of one entry. Entries are compared by address, so each provider is one
/// constant object that lives for the whole program.
class ProviderBase {
public:
    explicit constexpr ProviderBase(std::string_view name) : _name(name) {}
    ProviderBase(const ProviderBase&) = delete;
    ProviderBase& operator=(const ProviderBase&) = delete;

    std::string_view name() const { return _name; }

private:
    std::string_view _name;
};

/// The error of an entry that only the start-up sequence can fill.
class MustBeOverridden : public std::logic_error {
public:
    explicit MustBeOverridden(std::string_view entryName)
        : std::logic_error(std::string(entryName) + " must be overridden by HarnoxBootstrap.run")
    {
    }
};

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

/// Given to an entry's build step: reads other entries, optionally watching them.
class Ref {
public:
    explicit Ref(ElementBase& owner) : _owner(owner) {}

    /// The value of `provider`; a later change of it recomputes the owner.
    template <class P>
    auto watch(const P& provider);

    /// The value of `provider`, without a dependency.
    template <class P>
    auto read(const P& provider);

    /// The controller of a controller-owned entry.
    template <class P>
    auto& notifier(const P& provider);

    ProviderContainer& container() const { return _owner.container(); }

private:
    ElementBase& _owner;
};

/// A way to give an entry a fixed value (or a different build) for one container.
class Override {
public:
    using Factory = std::function<std::unique_ptr<ElementBase>(ProviderContainer&)>;
    Override(const ProviderBase& provider, Factory factory) : _provider(&provider), _factory(std::move(factory)) {}

    const ProviderBase& provider() const { return *_provider; }
    std::unique_ptr<ElementBase> makeElement(ProviderContainer& container) const { return _factory(container); }

private:
    const ProviderBase* _provider;
    Factory _factory;
};

/// An entry whose value is computed from other entries.
template <class T>
class Provider : public ProviderBase {
public:
    using Value = T;
    using Build = T (*)(Ref&);

    constexpr Provider(std::string_view name, Build buildStep) : ProviderBase(name), _build(buildStep) {}

    T build(Ref& ref) const { return _build(ref); }

    /// A fixed value for this entry in one container.
    Override overrideWithValue(T value) const;

    std::unique_ptr<ElementBase> makeElement(ProviderContainer& container) const;

private:
    Build _build;
};

/// Base of every controller: holds the current immutable value and publishes new ones.
template <class T>
class Notifier {
public:
    using Value = T;

    Notifier() = default;
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;
    virtual ~Notifier() = default;

    /// The value most recently published.
    const T& state() const { return *_state; }

protected:
    /// The first value; runs when the entry is created (and again if an entry it
    /// watches changes).
    virtual T build() = 0;

    /// Publishes a new value: dependents are recomputed and listeners are told.
    void setState(T value);

    Ref& ref() { return *_ref; }

private:
    template <class C>
    friend class NotifierElement;

    std::unique_ptr<T> _state;
    Ref* _ref = nullptr;
    std::function<void()> _published;
};

/// An entry owned by a controller of type `C` (derived from `Notifier<V>`).
template <class C>
class NotifierProvider : public ProviderBase {
public:
    using Controller = C;
    using Value = typename C::Value;
    using Create = std::unique_ptr<C> (*)();

    constexpr NotifierProvider(std::string_view name, Create create = &defaultCreate)
        : ProviderBase(name), _create(create)
    {
    }

    /// The same entry with a different controller in one container.
    Override overrideWith(Create create) const;

    std::unique_ptr<ElementBase> makeElement(ProviderContainer& container) const;
    std::unique_ptr<C> createController() const { return _create(); }

private:
    static std::unique_ptr<C> defaultCreate() { return std::make_unique<C>(); }
    Create _create;
};

/// Owns the elements of all entries used so far.
class ProviderContainer {
public:
    explicit ProviderContainer(std::vector<Override> overrides = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    template <class P>
    auto read(const P& provider)
    {
        return elementFor(provider).value();
    }

    template <class P>
    auto& notifier(const P& provider)
    {
        return elementFor(provider).controller();
    }

    /// Calls `listener` after every change of the entry's value.
    template <class P>
    Subscription listen(const P& provider, std::function<void()> listener)
    {
        return elementFor(provider).addListener(std::move(listener));
    }

    /// Whether the entry's element has been created.
    bool exists(const ProviderBase& provider) const { return _elements.count(&provider) != 0; }

private:
    friend class ElementBase;
    friend class Ref;

    template <class P>
    auto& elementFor(const P& provider)
    {
        using ElementType = typename ElementOf<P>::Type;
        return static_cast<ElementType&>(element(provider, [&] { return provider.makeElement(*this); }));
    }

    template <class P>
    struct ElementOf;

    ElementBase& element(const ProviderBase& provider, const std::function<std::unique_ptr<ElementBase>()>& make);


    std::unordered_map<const ProviderBase*, const Override*> _overrides;
    std::vector<Override> _overrideList;
    std::unordered_map<const ProviderBase*, std::unique_ptr<ElementBase>> _elements;
    std::vector<const ProviderBase*> _creating;
    bool _destroying = false;
    ChangeBatch _changes;
};

// ---- elements ---------------------------------------------------------------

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

// ---- definitions ------------------------------------------------------------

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
