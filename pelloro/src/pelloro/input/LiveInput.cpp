#include "pelloro/input/LiveInput.h"

#include <algorithm>
#include <utility>

namespace pelloro::input {

LiveInput::Use::Use(Use&& other) noexcept
    : _live(std::exchange(other._live, nullptr)), _listener(std::exchange(other._listener, nullptr))
{
}

LiveInput::Use& LiveInput::Use::operator=(Use&& other) noexcept
{
    if (this != &other) {
        reset();
        _live = std::exchange(other._live, nullptr);
        _listener = std::exchange(other._listener, nullptr);
    }
    return *this;
}

LiveInput::Use::~Use()
{
    reset();
}

void LiveInput::Use::reset()
{
    if (LiveInput* live = std::exchange(_live, nullptr)) {
        live->_release(*std::exchange(_listener, nullptr));
    }
}

LiveInput::LiveInput(Choose choose, std::function<void()> requestDelivery)
    : _choose(std::move(choose)), _requestDelivery(std::move(requestDelivery))
{
}

LiveInput::~LiveInput()
{
    _stop();
}

LiveInput::Use LiveInput::use(LiveInputListener& listener)
{
    _listeners.push_back(&listener);
    if (!_source) {
        _start();
    }
    return Use(*this, listener);
}

void LiveInput::_release(LiveInputListener& listener)
{
    const auto found = std::find(_listeners.begin(), _listeners.end(), &listener);
    if (found == _listeners.end()) {
        return;
    }
    if (_telling > 0) {
        // Removed once the listeners have been told; until then it hears nothing more.
        *found = nullptr;
    } else {
        _listeners.erase(found);
    }
    const bool anyLeft = std::any_of(_listeners.begin(), _listeners.end(), [](auto* l) { return l != nullptr; });
    if (!anyLeft) {
        _stop();
    }
}

void LiveInput::_start()
{
    SourceChoice choice = _choose();
    _devices.clear();
    _state = LiveSourceState{
        .running = false,
        .kind = choice.kind,
        .problem = choice.problem,
        .deviceAccessWouldHelp = choice.deviceAccessWouldHelp,
        .limitedToXWindows = choice.limitedToXWindows,
        .waylandWithoutX = choice.waylandWithoutX,
        .generation = _state.generation + 1,
    };
    if (choice.source) {
        _queue = std::make_unique<ReportQueue>(ReportQueue::defaultCapacity, _requestDelivery);
        if (choice.source->start(*_queue)) {
            _source = std::move(choice.source);
            _state.running = true;
            _state.problem = SourceProblem::none;
        } else {
            _state.problem = choice.source->problem();
            _queue.reset();
        }
    }
    _tell([](LiveInputListener& listener) { listener.sourceChanged(); });
}

void LiveInput::_stop()
{
    if (_source) {
        // Joins the source's thread: nothing pushes into the queue after this.
        _source->stop();
        _source.reset();
    }
    _queue.reset();
    _state.running = false;
}

bool LiveInput::deliver(bool deliversAgainSoon)
{
    if (!_queue) {
        return false;
    }
    if (_telling > 0) {
        return true;
    }
    const bool took = _queue->take(_batch, deliversAgainSoon);
    _devices.insert(_devices.end(), _batch.devices.begin(), _batch.devices.end());
    // What was read before a problem is handed out before it, under the state it
    // was read in: a mouse's last presses before it was unplugged are its own.
    const std::uint64_t generation = _state.generation;
    const bool anything = !_batch.reports.empty() || !_batch.devices.empty() || _batch.dropped != 0 ||
                          _batch.lost != 0;
    if (anything) {
        _tell([this](LiveInputListener& listener) { listener.reportsArrived(_batch); });
    }
    // A listener may have stopped the source meanwhile, or started another.
    if (_state.generation == generation && _batch.problem != _state.problem) {
        _state.problem = _batch.problem;
        // A source whose every device went away keeps watching for new ones; only
        // a failure ends its reading.
        _state.running = _source != nullptr && _batch.problem != SourceProblem::failed;
        _tell([](LiveInputListener& listener) { listener.sourceChanged(); });
    }
    return took;
}

std::optional<std::int64_t> LiveInput::sourceNowMicros() const
{
    return _source ? std::optional(_source->nowMicros()) : std::nullopt;
}

void LiveInput::_tell(const std::function<void(LiveInputListener&)>& message)
{
    ++_telling;
    // Listeners added meanwhile hear the next message; those removed meanwhile
    // hear nothing more.
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (LiveInputListener* listener = _listeners[i]) {
            message(*listener);
        }
    }
    if (--_telling == 0) {
        std::erase(_listeners, nullptr);
        if (_listeners.empty()) {
            _stop();
        }
    }
}

} // namespace pelloro::input
