#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace harnox::state {

/// A listener registration. Destroying (or resetting) it removes the listener.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<std::function<void()>> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            close();
            _slot = std::move(other._slot);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { close(); }

    void close()
    {
        if (auto slot = _slot.lock()) {
            *slot = nullptr;
        }
        _slot.reset();
    }

private:
    std::weak_ptr<std::function<void()>> _slot;
};

/// The listeners of one entry.
class ListenerSet {
public:
    Subscription add(std::function<void()> listener);

    /// Calls every open listener once. A listener that throws does not keep the
    /// others from being told; the first error is passed on after all of them ran.
    void notify() const;

private:
    std::vector<std::shared_ptr<std::function<void()>>> _slots;
};

} // namespace harnox::state
