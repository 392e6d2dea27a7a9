#include "pelloro/sensor/DeviceAnalysis.h"

#include "pelloro/sensor/IntervalSummary.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace pelloro::sensor {
namespace {

// A burst has a rate of its own from this many intervals over at least this long.
constexpr std::uint64_t burstRateIntervals = 8;
constexpr std::uint64_t burstRateMicros = 20'000;
// Below this many intervals inside bursts the figures are not to be trusted yet.
constexpr std::uint64_t enoughIntervals = 200;

double millis(double micros)
{
    return micros / 1000.0;
}

std::optional<double> millis(const std::optional<double>& micros)
{
    return micros ? std::optional<double>(millis(*micros)) : std::nullopt;
}

} // namespace

bool SensorAnalysis::DeviceAnalysis::Burst::hasRate() const
{
    return intervals >= burstRateIntervals && micros >= burstRateMicros;
}

double SensorAnalysis::DeviceAnalysis::Burst::rateHz() const
{
    return static_cast<double>(intervals) / static_cast<double>(micros) * 1e6;
}

SensorAnalysis::DeviceAnalysis::Motion::Motion() : trace(traceCapacity) {}

SensorAnalysis::DeviceAnalysis::DeviceAnalysis(input::DeviceIndex index, std::string name)
    : _index(index), _name(std::move(name))
{
}

void SensorAnalysis::DeviceAnalysis::add(const input::RawReport& report)
{
    if ((report.flags & input::reportFlag::background) != 0) {
        ++_backgroundReports;
    }
    if ((report.flags & input::reportFlag::absolute) != 0) {
        ++_absoluteReports;
        return;
    }
    if (!report.moved()) {
        return;
    }
    ++_reports;
    if (!_motion) {
        _motion = std::make_unique<Motion>();
    }
    const std::int64_t now = report.timeMicros;
    if (_previousMicros && now >= *_previousMicros) {
        // In unsigned arithmetic the difference cannot overflow, whatever the times.
        _addInterval(now, static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(*_previousMicros));
    } else {
        _endBurst(); // the first report, or the clock went back
    }
    _previousMicros = now;
}

void SensorAnalysis::DeviceAnalysis::_addInterval(std::int64_t timeMicros, std::uint64_t intervalMicros)
{
    Motion& motion = *_motion;
    motion.bins.add(intervalMicros);
    const std::uint64_t kept = std::min<std::uint64_t>(intervalMicros, IntervalBins::limitMicros);
    if (kept >= deliveredApartMicros) {
        motion.recent.add(static_cast<std::uint32_t>(kept));
    }
    const std::uint64_t split =
        motion.recent.count() == 0 ? IntervalBins::limitMicros : burstSplitFactor * motion.recent.median();
    if (kept >= IntervalBins::limitMicros || intervalMicros > split) {
        _endBurst();
        return;
    }
    _burst.intervals += 1;
    _burst.micros += intervalMicros;
    _burst.longest = std::max(_burst.longest, intervalMicros);
    motion.trace.push({.timeMicros = timeMicros, .intervalMicros = static_cast<std::int64_t>(intervalMicros)});
    if (_burst.longest > split) {
        // The burst began while the median was still longer (the first intervals
        // of a device, the end of a slower stretch): it holds a gap, so it
        // starts again here.
        _endBurst();
    }
}

void SensorAnalysis::DeviceAnalysis::_endBurst()
{
    if (_burst.hasRate()) {
        _heldRateHz = _burst.rateHz();
    }
    _burst = {};
}

void SensorAnalysis::DeviceAnalysis::clear()
{
    _reports = 0;
    _absoluteReports = 0;
    _backgroundReports = 0;
    _previousMicros.reset();
    _burst = {};
    _heldRateHz.reset();
    if (_motion) {
        _motion->bins.clear();
        _motion->recent.clear();
        _motion->trace.clear();
    }
}

DeviceFigures SensorAnalysis::DeviceAnalysis::figures() const
{
    DeviceFigures figures;
    figures.device = _index;
    figures.name = _name;
    figures.reports = _reports;
    figures.latestBurstRateHz = _burst.hasRate() ? std::optional<double>(_burst.rateHz()) : _heldRateHz;
    if (_motion) {
        IntervalSummary summary = summarise(_motion->bins);
        figures.intervals = summary.intervals;
        figures.rateHz = summary.rateHz;
        figures.nominalHz = summary.nominalHz;
        figures.medianIntervalMs = millis(summary.medianMicros);
        figures.jitterMadMs = millis(summary.madMicros);
        figures.jitterSpreadMs = millis(summary.spreadMicros);
        figures.missed = summary.missed;
        figures.bunched = summary.bunched;
        figures.histogram = std::move(summary.histogram);
        if (summary.scattered) {
            figures.guidance |= guidance::moveFaster;
        }
    }
    if (figures.intervals < enoughIntervals) {
        figures.guidance |= guidance::tooFewReports;
    }
    if (_backgroundReports > 0) {
        figures.guidance |= guidance::background;
    }
    if (_absoluteReports > 0 && _reports == 0) {
        figures.guidance |= guidance::absoluteOnly;
    }
    return figures;
}

void SensorAnalysis::DeviceAnalysis::recentIntervals(std::int64_t sinceMicros, std::vector<IntervalSample>& out) const
{
    if (!_motion) {
        return;
    }
    const RingBuffer<IntervalSample>& trace = _motion->trace;
    // Back from the newest while the times fall; a later time further back is
    // from before a step of the clock.
    std::size_t taken = 0;
    std::int64_t after = std::numeric_limits<std::int64_t>::max();
    while (taken < trace.size()) {
        const IntervalSample& sample = trace.newest(taken);
        if (sample.timeMicros < sinceMicros || sample.timeMicros > after) {
            break;
        }
        after = sample.timeMicros;
        ++taken;
    }
    for (std::size_t age = taken; age > 0; --age) {
        out.push_back(trace.newest(age - 1));
    }
}

} // namespace pelloro::sensor
