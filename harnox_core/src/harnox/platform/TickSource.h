#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace harnox {

/// A timer started on a TickSource. Stopping or destroying it cancels the
/// callback still to come; it can be moved, not copied. A default-made Ticker
/// runs nothing, so a member can start empty and be given a timer later:
///
///     _frames = ticks.every(16ms, [this] { _step(); });  // replaces any earlier one
///     _frames.stop();
class Ticker {
public:
    /// What a source keeps for one running timer; destroying it cancels the timer.
    class Timer {
    public:
        virtual ~Timer() = default;
        /// Whether a callback is still to come.
        virtual bool isActive() const = 0;
    };

    Ticker() = default;
    explicit Ticker(std::unique_ptr<Timer> timer) : _timer(std::move(timer)) {}
    Ticker(Ticker&&) noexcept = default;
    Ticker& operator=(Ticker&&) noexcept = default;
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    ~Ticker() = default;

    /// A repeating ticker until it is stopped; a one-shot ticker until it has run.
    bool isActive() const { return _timer != nullptr && _timer->isActive(); }
    void stop() { _timer.reset(); }

private:
    std::unique_ptr<Timer> _timer;
};

/// Where the interface's timers (an animation's frames, a flash that ends, a
/// figure refreshed now and then) take their time from: a clock that never goes
/// back, and callbacks when a given time has passed. The program uses the real
/// clock (QtTickSource, the entry `tickSourceProvider`); tests use a
/// ManualTickSource, which moves only when told to, so that they check a
/// timer's effect at an exact moment instead of waiting for it.
///
///     const auto started = ticks.now();
///     Ticker frames = ticks.every(16ms, [&] { show(fraction(ticks.now() - started)); });
///     Ticker flash = ticks.after(90ms, [&] { endFlash(); });
///
/// Callbacks run on the thread that owns the source (the UI thread), never
/// inside the call that starts them and never once their Ticker is stopped or
/// destroyed. A callback may stop or start tickers, its own included. The real
/// clock's callbacks can come late on a busy machine (never early): code that
/// needs the time that has passed reads `now()` rather than counting callbacks.
class TickSource {
public:
    using Duration = std::chrono::milliseconds;

    virtual ~TickSource() = default;

    /// The time since an arbitrary start; never decreases.
    virtual Duration now() const = 0;

    /// Calls `onTick` each time another `interval` has passed, until the ticker is
    /// stopped. An interval below 1 ms counts as 1 ms.
    [[nodiscard]] virtual Ticker every(Duration interval, std::function<void()> onTick) = 0;

    /// Calls `onTick` once, when `delay` has passed. A delay below 1 ms counts as 1 ms.
    [[nodiscard]] virtual Ticker after(Duration delay, std::function<void()> onTick) = 0;
};

} // namespace harnox
