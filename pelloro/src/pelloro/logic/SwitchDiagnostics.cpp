/*
 * Measures hold times, release-to-press gaps and quick wheel reversals from a stream of timed
 * events. A press closes the gap its button's last release opened, and a release closes the hold
 * its last press opened; each open time is used once and then cleared. Presses, releases and
 * notches all end in _append, which writes the log entry and moves the revision on. The median
 * hold is worked out only when a button's report is asked for, which keeps recording cheap.
 */
#include "pelloro/logic/SwitchDiagnostics.h"

#include <algorithm>
#include <vector>

namespace pelloro {
namespace {

std::size_t indexOf(SwitchButton button)
{
    return static_cast<std::size_t>(button);
}

void keepShortest(std::optional<std::int64_t>& shortest, std::int64_t value)
{
    if (!shortest || value < *shortest) {
        shortest = value;
    }
}

bool isVertical(WheelDirection direction)
{
    return direction == WheelDirection::up || direction == WheelDirection::down;
}

} // namespace

SwitchDiagnostics::SwitchDiagnostics(std::int64_t bounceWindowMs)
    : _bounceWindowMs(std::clamp(bounceWindowMs, minBounceWindowMs, maxBounceWindowMs)),
      _holds{RingBuffer<std::int64_t>(holdSampleCapacity), RingBuffer<std::int64_t>(holdSampleCapacity),
             RingBuffer<std::int64_t>(holdSampleCapacity), RingBuffer<std::int64_t>(holdSampleCapacity),
             RingBuffer<std::int64_t>(holdSampleCapacity)}
{
}

void SwitchDiagnostics::setBounceWindowMs(std::int64_t bounceWindowMs)
{
    _bounceWindowMs = std::clamp(bounceWindowMs, minBounceWindowMs, maxBounceWindowMs);
}

void SwitchDiagnostics::press(SwitchButton button, std::int64_t timeMicros)
{
    ButtonState& state = _buttons[indexOf(button)];
    ButtonReport& report = state.report;
    ++report.presses;
    bool bounce = false;
    // A gap exists only between a release and the next press: a press that
    // follows a press (its release was missed) is not measured against an older
    // release.
    if (state.releasedAt) {
        const std::int64_t gap = timeMicros - *state.releasedAt;
        if (gap >= 0) {
            keepShortest(report.shortestGapMicros, gap);
            // The window is in milliseconds and its edge is included: at 60, a gap of 60'000 is a
            // bounce and 60'001 is not.
            bounce = gap <= _bounceWindowMs * 1000;
            if (bounce) {
                ++report.chatter;
                keepShortest(report.shortestBounceMicros, gap);
            }
        }
        state.releasedAt.reset();
    }
    state.downSince = timeMicros;
    _append(sourceOf(button), InputAction::down, timeMicros, state.lastEventAt, bounce);
}

void SwitchDiagnostics::release(SwitchButton button, std::int64_t timeMicros)
{
    ButtonState& state = _buttons[indexOf(button)];
    ButtonReport& report = state.report;
    ++report.releases;
    // A release without a known press, as after a clear, is counted but gives no hold.
    if (state.downSince) {
        const std::int64_t hold = timeMicros - *state.downSince;
        if (hold >= 0) {
            keepShortest(report.shortestHoldMicros, hold);
            report.longestHoldMicros = std::max(report.longestHoldMicros.value_or(hold), hold);
            _holds[indexOf(button)].push(hold);
        }
        state.downSince.reset();
    }
    state.releasedAt = timeMicros;
    _append(sourceOf(button), InputAction::up, timeMicros, state.lastEventAt, false);
}

void SwitchDiagnostics::notch(WheelDirection direction, std::int64_t timeMicros)
{
    switch (direction) {
    case WheelDirection::up:
        ++_wheel.up;
        break;
    case WheelDirection::down:
        ++_wheel.down;
        break;
    case WheelDirection::left:
        ++_wheel.left;
        break;
    case WheelDirection::right:
        ++_wheel.right;
        break;
    }
    AxisState& axis = isVertical(direction) ? _vertical : _horizontal;
    bool reversal = false;
    // Only the previous notch on this axis is compared: up at 0 and down at 50'000 is a reversal,
    // and a sideways notch in between changes nothing.
    if (axis.lastDirection && *axis.lastDirection != direction) {
        const std::int64_t gap = timeMicros - axis.lastAt;
        reversal = gap >= 0 && gap <= reversalWindowMicros;
    }
    if (reversal) {
        ++_wheel.reversals;
    }
    axis.lastDirection = direction;
    axis.lastAt = timeMicros;
    // The logged gap runs from the last notch on either axis, so it can be shorter than the gap
    // the reversal was judged by.
    _append(InputSource::wheel, actionOf(direction), timeMicros, _lastNotchAt, reversal);
}

void SwitchDiagnostics::clear()
{
    _buttons = {};
    for (RingBuffer<std::int64_t>& holds : _holds) {
        holds.clear();
    }
    _wheel = {};
    _vertical = {};
    _horizontal = {};
    _lastNotchAt.reset();
    _log.clear();
    _startMicros.reset();
    // Goes up rather than back to 0, so a view that compares revisions notices the clear.
    ++_revision;
}

ButtonReport SwitchDiagnostics::button(SwitchButton button) const
{
    ButtonReport report = _buttons[indexOf(button)].report;
    const RingBuffer<std::int64_t>& holds = _holds[indexOf(button)];
    if (!holds.empty()) {
        // nth_element reorders its input, so it works on a copy and the ring keeps its age order.
        std::vector<std::int64_t> sorted(holds.size());
        for (std::size_t i = 0; i < holds.size(); ++i) {
            sorted[i] = holds.oldest(i);
        }
        const std::size_t middle = sorted.size() / 2;
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle), sorted.end());
        std::int64_t median = sorted[middle];
        if (sorted.size() % 2 == 0) {
            // The mean of the two middle values; the lower one is the largest
            // value left of the nth element.
            const std::int64_t lower =
                *std::max_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(middle));
            // For holds 10, 20, 30 and 40 the middle index is 2: median is 30, lower is 20 and the
            // result 25. Adding half the difference avoids the overflow that summing two large
            // values could cause.
            median = lower + (median - lower) / 2;
        }
        report.medianHoldMicros = median;
    }
    return report;
}

// lastAt is the caller's own last time, one per button or one for the whole wheel. It is read for
// the gap before it is overwritten, and a first event logs noGap.
void SwitchDiagnostics::_append(InputSource source, InputAction action, std::int64_t timeMicros,
                                std::optional<std::int64_t>& lastAt, bool flagged)
{
    _log.push(LoggedInput{
        .timeMicros = timeMicros,
        .gapMicros = lastAt ? timeMicros - *lastAt : noGap,
        .source = source,
        .action = action,
        .flagged = flagged,
    });
    lastAt = timeMicros;
    if (!_startMicros) {
        _startMicros = timeMicros;
    }
    ++_revision;
}

} // namespace pelloro
