/*
 * Sums one device's movement while its left button is held and works out counts per inch from the
 * passes kept. `add` begins a pass, gathers its counts and hands over to `_endPass`, which drops
 * clicks and limits the passes of each direction. `result` computes its figures afresh from the
 * kept passes at each call.
 */
#include "pelloro/sensor/CpiMeasurement.h"

#include <algorithm>
#include <cstdlib>

namespace pelloro::sensor {
namespace {

bool forward(const CpiPass& pass)
{
    return pass.along > 0;
}

} // namespace

void CpiMeasurement::setDevice(std::optional<input::DeviceIndex> device)
{
    if (device == _device) {
        return;
    }
    _device = device;
    _underWay = false;
    _sumX = 0;
    _sumY = 0;
    ++_revision;
}

void CpiMeasurement::add(const input::RawReport& report)
{
    if (!_device || report.device != *_device) {
        return;
    }
    // Press, movement and release are handled in this order so that a single report can begin a
    // pass, add to it and end it. A further press during a pass does not restart the sums.
    if (!_underWay && (report.pressed & input::buttonBit::left) != 0) {
        _underWay = true;
        _sumX = 0;
        _sumY = 0;
        ++_revision;
    }
    if (!_underWay) {
        return;
    }
    if (report.moved()) {
        _sumX += report.dx;
        _sumY += report.dy;
        ++_revision;
    }
    if ((report.released & input::buttonBit::left) != 0) {
        _endPass();
    }
}

void CpiMeasurement::add(std::span<const input::RawReport> reports)
{
    for (const input::RawReport& report : reports) {
        add(report);
    }
}

void CpiMeasurement::clear()
{
    _passes.clear();
    _underWay = false;
    _sumX = 0;
    _sumY = 0;
    ++_revision;
}

CpiPass CpiMeasurement::currentPass() const
{
    if (!_underWay) {
        return {};
    }
    // Sums of 30 across and -400 down give a vertical pass with `along` -400 and `across` 30.
    // Equal sums count as horizontal.
    const bool vertical = std::llabs(_sumY) > std::llabs(_sumX);
    return CpiPass{.along = vertical ? _sumY : _sumX, .across = vertical ? _sumX : _sumY, .vertical = vertical};
}

void CpiMeasurement::_endPass()
{
    // Taken before the reset, because `currentPass` gives zeros once `_underWay` is false.
    const CpiPass pass = currentPass();
    _underWay = false;
    _sumX = 0;
    _sumY = 0;
    ++_revision;
    if (std::llabs(pass.along) < minimumCounts) {
        return; // a click
    }
    const auto sameWay = [&](const CpiPass& kept) { return forward(kept) == forward(pass); };
    // Passes are appended, so the first match is the oldest of that direction: a sixth forward
    // pass replaces the first forward one and leaves the backward ones alone.
    if (static_cast<std::size_t>(std::count_if(_passes.begin(), _passes.end(), sameWay)) >= maxPassesEachWay) {
        _passes.erase(std::find_if(_passes.begin(), _passes.end(), sameWay));
    }
    _passes.push_back(pass);
}

std::optional<CpiResult> CpiMeasurement::result(double distanceInches) const
{
    // Written as a negation so that NaN is refused along with zero and negative distances.
    if (_passes.empty() || !(distanceInches > 0)) {
        return std::nullopt;
    }
    CpiResult result;
    double sum = 0;
    double drift = 0;
    // Starts from a real pass, since the default of 0 would remain the lowest.
    result.lowestCpi = static_cast<double>(std::llabs(_passes.front().along)) / distanceInches;
    result.highestCpi = result.lowestCpi;
    for (const CpiPass& pass : _passes) {
        const double cpi = static_cast<double>(std::llabs(pass.along)) / distanceInches;
        sum += cpi;
        drift += static_cast<double>(std::llabs(pass.across)) / distanceInches;
        result.lowestCpi = std::min(result.lowestCpi, cpi);
        result.highestCpi = std::max(result.highestCpi, cpi);
        (forward(pass) ? result.forwardPasses : result.backwardPasses) += 1;
    }
    const auto count = static_cast<double>(_passes.size());
    // Passes of 400 and -420 counts over 4 inches give 100 and 105, so a mean of 102.5.
    result.cpi = sum / count;
    result.driftCpi = drift / count;
    result.firm = result.forwardPasses >= firmPassesEachWay && result.backwardPasses >= firmPassesEachWay;
    return result;
}

} // namespace pelloro::sensor
