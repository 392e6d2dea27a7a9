#pragma once

// The reactive state container: every piece of app state is one named entry
// (a provider). An entry's element is created the first time somebody reads or
// watches it and is never disposed while the container lives. Entries are either
// computed from other entries (`Provider`) or owned by a controller that
// publishes new immutable values (`NotifierProvider`). When a value changes, every
// entry computed from it is recomputed first and then every listener is told, so
// a listener never sees a mix of old and new values.
//
//     class Counter : public Notifier<int> {
//     public:
//         void increment() { setState(state() + 1); }
//     protected:
//         int build() override { return 0; }
//     };
//     const NotifierProvider<Counter> counterProvider("counterProvider");
//     const Provider<int> doubledProvider("doubledProvider", [](Ref& ref) { return 2 * ref.watch(counterProvider); });
//
//     ProviderContainer container;
//     Subscription shown = container.listen(doubledProvider, [&] { show(container.read(doubledProvider)); });
//     container.notifier(counterProvider).increment();  // doubledProvider is 2, then `show` runs
//
// The container is single-threaded: all calls come from the UI thread. It takes
// no locks.

#include "harnox/state/ChangeBatch.h"
#include "harnox/state/ElementBase.h"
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

/// An entry whose value is computed from other entries by `buildStep`, again
/// whenever one of those it watched changes.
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
    /// A container in which the entries of `overrides` have the values or
    /// controllers given there instead of their own.
    explicit ProviderContainer(std::vector<Override> overrides = {});
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer&) = delete;
    ProviderContainer& operator=(const ProviderContainer&) = delete;

    /// The entry's value now (created on first use). An entry that depends on
    /// itself, or whose build fails, throws and is not created.
    template <class P>
    auto read(const P& provider);

    /// The controller of a controller-owned entry.
    template <class P>
    auto& notifier(const P& provider);

    /// Calls `listener` after every change of the entry's value, until the
    /// returned subscription is closed or destroyed.
    template <class P>
    Subscription listen(const P& provider, std::function<void()> listener);

    /// Whether the entry's element has been created.
    bool exists(const ProviderBase& provider) const { return _elements.count(&provider) != 0; }

private:
    friend class ElementBase;
    friend class Ref;

    template <class P>
    struct ElementOf;

    template <class P>
    auto& elementFor(const P& provider);

    ElementBase& element(const ProviderBase& provider, const std::function<std::unique_ptr<ElementBase>()>& make);

    std::unordered_map<const ProviderBase*, const Override*> _overrides;
    std::vector<Override> _overrideList;
    std::unordered_map<const ProviderBase*, std::unique_ptr<ElementBase>> _elements;
    std::vector<const ProviderBase*> _creating;
    bool _destroying = false;
    ChangeBatch _changes;
};

} // namespace harnox::state

// How the entries are kept, and the definitions of the templates above.
#include "harnox/state/Elements.h"
#include "harnox/state/ProviderContainerTemplates.h"
