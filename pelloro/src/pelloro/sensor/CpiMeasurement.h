#pragma once

#include "pelloro/input/RawReport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pelloro::sensor {

/// One pass of the mouse along a ruler: the device's raw counts summed from the
/// report in which its left button went down to the one in which it came up,
/// both included. Raw counts, never pointer positions: those carry the system's
/// acceleration.
struct CpiPass {
    /// The counts along the axis the pass went (the one with the larger sum),
    /// signed: their sign is the pass's direction.
    std::int64_t along = 0;
    /// The counts on the other axis, signed: how far the pass drifted across.
    std::int64_t across = 0;
    /// Whether the pass went along the vertical axis.
    bool vertical = false;

    bool operator==(const CpiPass&) const = default;
};

/// The counts per inch that the passes give over a known distance.
struct CpiResult {
    /// The mean of the passes' counts per inch.
    double cpi = 0;
    /// The lowest and the highest pass: the spread across passes.
    double lowestCpi = 0;
    double highestCpi = 0;
    /// The mean of the counts across the axis, per inch travelled.
    double driftCpi = 0;
    /// Passes each way (positive and negative along their axis).
    std::size_t forwardPasses = 0;
    std::size_t backwardPasses = 0;
    /// Enough passes each way (`CpiMeasurement::firmPassesEachWay`) to trust it.
    bool firm = false;

    bool operator==(const CpiResult&) const = default;
};

/// The guided CPI measurement: the user holds the left button down at a start
/// mark, moves the mouse along a ruler to an end mark and lets go, then goes back
/// the same way, three to five times each way.
///
/// Fed with every report of the precise source, it counts only those of the
/// device it is set to. A press and release that moved fewer than
/// `minimumCounts` is a click, not a pass. The latest `maxPassesEachWay` passes
/// of each direction are kept. Constant work per report; bounded memory.
///   CpiMeasurement cpi;
///   cpi.setDevice(0);
///   cpi.add({.device = 0, .pressed = buttonBit::left});
///   cpi.add({.device = 0, .dx = 3937});
///   cpi.add({.device = 0, .released = buttonBit::left});
///   cpi.result(3.937)->cpi == 1000
class CpiMeasurement {
public:
    static constexpr std::size_t firmPassesEachWay = 3;
    static constexpr std::size_t maxPassesEachWay = 5;
    static constexpr std::int64_t minimumCounts = 20;

    /// The device whose passes count; a change (or none) forgets a pass under
    /// way, not the passes done.
    void setDevice(std::optional<input::DeviceIndex> device);
    std::optional<input::DeviceIndex> device() const { return _device; }

    void add(const input::RawReport& report);
    void add(std::span<const input::RawReport> reports);
    /// Forgets every pass, and a pass under way.
    void clear();

    /// Whether the left button is down on the device: a pass is being counted.
    bool passUnderWay() const { return _underWay; }
    /// The counts of the pass under way so far (zero when none).
    CpiPass currentPass() const;
    /// The passes kept, oldest first.
    const std::vector<CpiPass>& passes() const { return _passes; }
    /// The figures over `distanceInches` (which must be positive); none before the
    /// first pass.
    std::optional<CpiResult> result(double distanceInches) const;
    /// Changes with every pass begun, counted and ended, and every clear.
    std::uint64_t revision() const { return _revision; }

private:
    void _endPass();

    std::optional<input::DeviceIndex> _device;
    bool _underWay = false;
    std::int64_t _sumX = 0;
    std::int64_t _sumY = 0;
    std::vector<CpiPass> _passes;
    std::uint64_t _revision = 0;
};

/// A distance the user measures along, in the unit the ruler shows.
struct CpiDistance {
    enum class Unit : std::uint8_t { centimetres, inches };
    int amount = 10;
    Unit unit = Unit::centimetres;

    double inches() const { return unit == Unit::inches ? amount : amount / 2.54; }
    bool operator==(const CpiDistance&) const = default;
};

/// The distances offered, in centimetres first, then in inches.
inline constexpr CpiDistance cpiDistances[] = {
    {5, CpiDistance::Unit::centimetres}, {10, CpiDistance::Unit::centimetres},
    {20, CpiDistance::Unit::centimetres}, {30, CpiDistance::Unit::centimetres},
    {2, CpiDistance::Unit::inches},       {4, CpiDistance::Unit::inches},
    {8, CpiDistance::Unit::inches},       {12, CpiDistance::Unit::inches},
};

/// 10 cm, or 4 inches where rulers are read in inches.
inline constexpr CpiDistance defaultCpiDistance(bool measuresInInches)
{
    return measuresInInches ? CpiDistance{4, CpiDistance::Unit::inches}
                            : CpiDistance{10, CpiDistance::Unit::centimetres};
}

} // namespace pelloro::sensor
