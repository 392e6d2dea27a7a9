#pragma once

#include "pelloro/input/InputSource.h"
#include "pelloro/input/RawReport.h"
#include "pelloro/input/ReportQueue.h"
#include "pelloro/input/SourceChoice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelloro::input {

/// What the interface can say about the precise source the app reads now.
struct LiveSourceState {
    /// Whether a source was started and has not stopped with a problem.
    bool running = false;
    /// What the source's times mean; meaningful only while `running`.
    SourceKind kind = SourceKind::kernelEvents;
    /// Why nothing (or nothing more) comes; `none` while reading.
    SourceProblem problem = SourceProblem::none;
    /// See `SourceChoice`.
    bool deviceAccessWouldHelp = false;
    bool limitedToXWindows = false;
    bool waylandWithoutX = false;
    /// Counts the starts of a source: device indices are those of the source of
    /// this generation and mean nothing across generations.
    std::uint64_t generation = 0;

    bool operator==(const LiveSourceState&) const = default;
};

/// Told, on the interface thread, what the app's precise source delivers.
class LiveInputListener {
public:
    virtual ~LiveInputListener() = default;
    /// The source started, stopped or met a problem (`LiveInput::state()`).
    virtual void sourceChanged() = 0;
    /// Reports (and devices seen for the first time) since the last batch.
    virtual void reportsArrived(const ReportBatch& batch) = 0;
};

/// The app's one precise input source, shared by every window that measures the
/// mouse: Windows lets only one window per process receive Raw Input, and one
/// reading thread is enough for any number of views.
///
/// The source runs while at least one `Use` is held: the first one chooses and
/// starts it (afresh each time, so that access granted meanwhile counts), the
/// last one to go stops it. What the source reads is handed to every listener in
/// batches: the source's thread calls `requestDelivery` once per batch that
/// waits, which must make `deliver()` run soon on the interface thread (the
/// interface's toolkit posts it there). Everything but `requestDelivery` is
/// called on the interface thread.
///   LiveInput live(chooseInputSource, [&] { post([&] { live.deliver(); }); });
///   LiveInput::Use use = live.use(window);   // starts reading
class LiveInput {
public:
    using Choose = std::function<SourceChoice()>;

    /// A window's claim on the source; dropping it removes its listener and stops
    /// the source when it was the last.
    class Use {
    public:
        Use() = default;
        Use(Use&& other) noexcept;
        Use& operator=(Use&& other) noexcept;
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use();

        explicit operator bool() const { return _live != nullptr; }
        void reset();

    private:
        friend class LiveInput;
        Use(LiveInput& live, LiveInputListener& listener) : _live(&live), _listener(&listener) {}

        LiveInput* _live = nullptr;
        LiveInputListener* _listener = nullptr;
    };

    LiveInput(Choose choose, std::function<void()> requestDelivery);
    ~LiveInput();
    LiveInput(const LiveInput&) = delete;
    LiveInput& operator=(const LiveInput&) = delete;

    /// Adds `listener` (which must outlive the returned use) and starts the source
    /// if none runs.
    [[nodiscard]] Use use(LiveInputListener& listener);

    /// Hands what waits to every listener; called on the interface thread after
    /// `requestDelivery`, and harmless at any other time. With
    /// `deliversAgainSoon` the caller says it calls again soon by itself (it
    /// gathers on a repeating timer), so the source does not ask through
    /// `requestDelivery` for what it reads meanwhile; the answer says whether
    /// that still holds: true while something came (or the delivery has to wait
    /// for the listeners to be told), false once the source was quiet, when its
    /// next report asks again.
    bool deliver(bool deliversAgainSoon = false);

    const LiveSourceState& state() const { return _state; }
    /// Every device the current source has named so far, in its order.
    const std::vector<DeviceInfo>& devices() const { return _devices; }
    /// Now on the clock the running source times its reports by; none while no
    /// source runs.
    std::optional<std::int64_t> sourceNowMicros() const;

private:
    void _release(LiveInputListener& listener);
    void _start();
    void _stop();
    void _tell(const std::function<void(LiveInputListener&)>& message);

    const Choose _choose;
    const std::function<void()> _requestDelivery;
    std::vector<LiveInputListener*> _listeners;
    /// The queue of the running source; a new one for every start, so that a
    /// stopped source's leftovers never reach the next generation.
    std::unique_ptr<ReportQueue> _queue;
    std::unique_ptr<InputSource> _source;
    LiveSourceState _state;
    std::vector<DeviceInfo> _devices;
    ReportBatch _batch;
    /// How deep listeners are being told something (a listener may open or close
    /// a window meanwhile).
    int _telling = 0;
};

} // namespace pelloro::input
