#include "pelloro/ui/PadFlash.h"

#include <algorithm>

namespace pelloro {

PadFlash::PadFlash(std::shared_ptr<harnox::TickSource> ticks, QObject* parent)
    : QObject(parent), _ticks(std::move(ticks))
{
}

void PadFlash::press()
{
    if (!_on) {
        _on = true;
        emit switched(true);
    }
    // A press shows in the very next frame: the pressed look at once.
    _fade.stop();
    _level = 1.0;
    emit levelChanged();
    _ends.push_back(_ticks->after(duration, [this] { _end(); }));
}

void PadFlash::_end()
{
    // Every end runs once and in the order of the presses; those that have run
    // are dropped here, so only the presses of the last 90 ms are held.
    std::erase_if(_ends, [](const harnox::Ticker& end) { return !end.isActive(); });
    if (!_on) {
        return;
    }
    _on = false;
    emit switched(false);
    _fadeFrom = _level;
    _fadeStart = _ticks->now();
    _nextFadeFrame();
}

void PadFlash::_nextFadeFrame()
{
    // Every frame interval, and one last frame exactly when the fade is done.
    const harnox::TickSource::Duration left = duration - (_ticks->now() - _fadeStart);
    _fade = _ticks->after(std::min<harnox::TickSource::Duration>(fadeFrame, left), [this] { _fadeStep(); });
}

void PadFlash::_fadeStep()
{
    const double elapsed = std::chrono::duration<double, std::milli>(_ticks->now() - _fadeStart).count();
    const double progress = std::clamp(elapsed / double(duration.count()), 0.0, 1.0);
    _level = _fadeFrom * (1.0 - progress);
    if (progress < 1.0) {
        _nextFadeFrame();
    } else {
        _level = 0.0;
        _fade.stop();
    }
    emit levelChanged();
}

} // namespace pelloro
