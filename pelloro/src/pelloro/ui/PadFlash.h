#pragma once

#include "harnox/platform/TickSource.h"

#include <QObject>

#include <chrono>
#include <deque>
#include <memory>

namespace pelloro {

/// The pad's feedback for a press: on at the press, off 90 ms later, and its
/// look back from the pressed one to the resting one over the 90 ms after that.
///
/// The end of an earlier press stays scheduled: a second press within 90 ms of
/// the first turns the flash on again (it is already on), the first press's end
/// turns it off 90 ms after the first press, and the second's then finds it off
/// already and leaves its fade alone. Timed by the interface's tick source.
class PadFlash final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds duration{90};
    /// How often the fade moves on.
    static constexpr std::chrono::milliseconds fadeFrame{16};

    PadFlash(std::shared_ptr<harnox::TickSource> ticks, QObject* parent);

    bool isOn() const { return _on; }
    /// 0 for the resting look, 1 for the pressed look, between the two while
    /// the look fades back.
    double level() const { return _level; }

    /// Turns the flash on, in the pressed look at once, and schedules its end.
    void press();

signals:
    /// The flash went on or off.
    void switched(bool on);
    /// The look changed (at a press, at its end and at every step of the fade).
    void levelChanged();

private:
    void _end();
    void _nextFadeFrame();
    void _fadeStep();

    std::shared_ptr<harnox::TickSource> _ticks;
    bool _on = false;
    double _level = 0.0;
    double _fadeFrom = 0.0;
    harnox::TickSource::Duration _fadeStart{0};
    /// The ends still to come, one per press within the last 90 ms.
    std::deque<harnox::Ticker> _ends;
    harnox::Ticker _fade;
};

} // namespace pelloro
