#pragma once

#include "harnox/platform/TickSource.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace harnox::testing {

/// A tick source whose time moves only through `advance`, for tests that check a
/// timer's effect at an exact moment:
///
///     auto ticks = std::make_shared<ManualTickSource>();
///     // ... give `ticks` to the code under test (tickSourceProvider) ...
///     ticks->advance(89ms);  // the flash still shows
///     ticks->advance(1ms);   // now it has ended
///
/// Time starts at zero. Tickers may outlive the source; they then run nothing.
class ManualTickSource final : public TickSource {
public:
    Duration now() const override { return _state->now; }

    Ticker every(Duration interval, std::function<void()> onTick) override
    {
        return _start(interval, std::move(onTick), true);
    }

    Ticker after(Duration delay, std::function<void()> onTick) override
    {
        return _start(delay, std::move(onTick), false);
    }

    /// Moves time on by `step` (a negative step counts as none). On the way,
    /// every callback that falls due runs, in the order of the due times (the
    /// earlier started first at equal times), each with `now()` at its own due
    /// time; so does a callback started on the way that falls due within the step.
    /// Ends with `now()` at the old time plus `step`.
    void advance(Duration step)
    {
        const Duration end = _state->now + std::max(step, Duration(0));
        while (true) {
            auto& entries = _state->entries;
            const auto next = std::min_element(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                return a.due != b.due ? a.due < b.due : a.id < b.id;
            });
            if (next == entries.end() || next->due > end) {
                break;
            }
            _state->now = next->due;
            // Kept alive here: the callback may end its own ticker.
            const std::shared_ptr<std::function<void()>> onTick = next->onTick;
            if (next->repeats) {
                next->due += next->interval;
            } else {
                entries.erase(next);
            }
            (*onTick)();
        }
        _state->now = end;
    }

    /// How many tickers have a callback still to come.
    std::size_t waiting() const { return _state->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        Duration due;
        Duration interval;
        bool repeats;
        std::shared_ptr<std::function<void()>> onTick;
    };

    struct State {
        Duration now{0};
        std::uint64_t nextId = 1;
        std::vector<Entry> entries;

        auto find(std::uint64_t id)
        {
            return std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        }
    };

    class Timer final : public Ticker::Timer {
    public:
        Timer(std::weak_ptr<State> state, std::uint64_t id) : _state(std::move(state)), _id(id) {}
        ~Timer() override
        {
            if (const auto state = _state.lock()) {
                if (const auto entry = state->find(_id); entry != state->entries.end()) {
                    state->entries.erase(entry);
                }
            }
        }

        bool isActive() const override
        {
            const auto state = _state.lock();
            return state != nullptr && state->find(_id) != state->entries.end();
        }

    private:
        std::weak_ptr<State> _state;
        std::uint64_t _id;
    };

    Ticker _start(Duration interval, std::function<void()> onTick, bool repeats)
    {
        const Duration step = std::max(interval, Duration(1));
        const std::uint64_t id = _state->nextId++;
        _state->entries.push_back(
            Entry{id, _state->now + step, step, repeats, std::make_shared<std::function<void()>>(std::move(onTick))});
        return Ticker(std::make_unique<Timer>(_state, id));
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace harnox::testing
