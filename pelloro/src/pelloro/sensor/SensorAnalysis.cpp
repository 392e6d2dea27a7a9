// A stand-in for the report-rate analysis, so that the sensor check's window
// links and shows plausible figures until the analysis itself replaces this file.
// Simplified on purpose: figures come from the latest few thousand intervals.
#include "pelloro/sensor/SensorAnalysis.h"

#include "pelloro/logic/RingBuffer.h"

#include <algorithm>
#include <cmath>

namespace pelloro::sensor {

namespace {
constexpr std::size_t kept = 4096;
constexpr std::size_t traced = 8192;
constexpr std::int64_t binMicros = 125;
constexpr std::size_t bins = 64;
constexpr std::size_t burstReports = 10;
} // namespace

class SensorAnalysis::DeviceAnalysis {
public:
    explicit DeviceAnalysis(const input::DeviceInfo& info)
    {
        figures.device = info.index;
        figures.name = info.name;
    }

    void add(const input::RawReport& report)
    {
        if ((report.flags & input::reportFlag::background) != 0) {
            background = true;
        }
        if (!report.moved()) {
            absolute = absolute || (report.flags & input::reportFlag::absolute) != 0;
            return;
        }
        ++figures.reports;
        if (last && report.timeMicros > *last && report.timeMicros - *last <= splitMicros) {
            const std::int64_t interval = report.timeMicros - *last;
            intervals.push(interval);
            trace.push({report.timeMicros, interval});
            ++burstCount;
            if (burstCount >= burstReports) {
                figures.latestBurstRateHz = static_cast<double>(burstCount - 1) * 1e6 /
                                            static_cast<double>(report.timeMicros - burstStart);
            }
            if (intervals.size() % 256 == 0) {
                splitMicros = std::max<std::int64_t>(4 * median(), 1000);
            }
        } else {
            burstStart = report.timeMicros;
            burstCount = 1;
        }
        last = report.timeMicros;
    }

    std::int64_t median() const
    {
        std::vector<std::int64_t> values = sorted();
        return values.empty() ? 0 : values[values.size() / 2];
    }

    std::vector<std::int64_t> sorted() const
    {
        std::vector<std::int64_t> values;
        values.reserve(intervals.size());
        for (std::size_t i = 0; i < intervals.size(); ++i) {
            values.push_back(intervals.oldest(i));
        }
        std::sort(values.begin(), values.end());
        return values;
    }

    DeviceFigures current() const
    {
        DeviceFigures out = figures;
        out.histogram = {binMicros, std::vector<std::uint32_t>(bins, 0)};
        out.guidance = 0;
        if (background) {
            out.guidance |= guidance::background;
        }
        if (absolute && figures.reports == 0) {
            out.guidance |= guidance::absoluteOnly;
        }
        const std::vector<std::int64_t> values = sorted();
        if (values.size() < 50) {
            out.guidance |= guidance::tooFewReports;
        }
        if (values.empty()) {
            return out;
        }
        const double medianMicros = static_cast<double>(values[values.size() / 2]);
        std::int64_t total = 0;
        for (const std::int64_t value : values) {
            total += value;
            const auto bin = std::min<std::size_t>(static_cast<std::size_t>(value / binMicros), bins - 1);
            ++out.histogram.counts[bin];
        }
        out.rateHz = static_cast<double>(values.size()) * 1e6 / static_cast<double>(total);
        out.medianIntervalMs = medianMicros / 1000.0;
        std::vector<double> deviations;
        for (const std::int64_t value : values) {
            deviations.push_back(std::abs(static_cast<double>(value) - medianMicros));
        }
        std::sort(deviations.begin(), deviations.end());
        out.jitterMadMs = deviations[deviations.size() / 2] / 1000.0;
        out.jitterSpreadMs = static_cast<double>(values[values.size() * 99 / 100] - values[values.size() / 100]) / 1000;
        for (const int rate : usbRatesHz) {
            if (std::abs(medianMicros - 1e6 / rate) <= 0.05 * 1e6 / rate) {
                out.nominalHz = rate;
            }
        }
        if (out.nominalHz) {
            const double nominal = 1e6 / *out.nominalHz;
            for (const std::int64_t value : values) {
                const double k = std::round(static_cast<double>(value) / nominal);
                if (k >= 2 && std::abs(static_cast<double>(value) - k * nominal) < 0.25 * nominal) {
                    out.missed += static_cast<std::uint64_t>(k) - 1;
                } else if (static_cast<double>(value) < 0.3 * nominal) {
                    ++out.bunched;
                }
            }
        }
        return out;
    }

    DeviceFigures figures;
    std::optional<std::int64_t> last;
    std::int64_t burstStart = 0;
    std::size_t burstCount = 0;
    std::int64_t splitMicros = 50'000;
    bool background = false;
    bool absolute = false;
    RingBuffer<std::int64_t> intervals{kept};
    RingBuffer<IntervalSample> trace{traced};
};

SensorAnalysis::SensorAnalysis() = default;
SensorAnalysis::~SensorAnalysis() = default;
SensorAnalysis::SensorAnalysis(SensorAnalysis&&) noexcept = default;
SensorAnalysis& SensorAnalysis::operator=(SensorAnalysis&&) noexcept = default;

void SensorAnalysis::addDevice(const input::DeviceInfo& device)
{
    for (DeviceAnalysis& known : _devices) {
        if (known.figures.device == device.index) {
            known.figures.name = device.name;
            return;
        }
    }
    _devices.emplace_back(device);
}

void SensorAnalysis::add(const input::RawReport& report)
{
    ++_revision;
    for (DeviceAnalysis& known : _devices) {
        if (known.figures.device == report.device) {
            known.add(report);
            return;
        }
    }
    _devices.emplace_back(input::DeviceInfo{report.device, "Device " + std::to_string(report.device)});
    _devices.back().add(report);
}

void SensorAnalysis::add(std::span<const input::RawReport> reports)
{
    for (const input::RawReport& report : reports) {
        add(report);
    }
}

void SensorAnalysis::clear()
{
    ++_revision;
    for (DeviceAnalysis& known : _devices) {
        known = DeviceAnalysis({known.figures.device, known.figures.name});
    }
}

std::vector<input::DeviceIndex> SensorAnalysis::devices() const
{
    std::vector<input::DeviceIndex> out;
    for (const DeviceAnalysis& known : _devices) {
        out.push_back(known.figures.device);
    }
    return out;
}

std::optional<DeviceFigures> SensorAnalysis::figures(input::DeviceIndex device) const
{
    for (const DeviceAnalysis& known : _devices) {
        if (known.figures.device == device) {
            return known.current();
        }
    }
    return std::nullopt;
}

std::optional<input::DeviceIndex> SensorAnalysis::mostActive() const
{
    const DeviceAnalysis* best = nullptr;
    for (const DeviceAnalysis& known : _devices) {
        if (known.figures.reports > 0 && (best == nullptr || known.figures.reports > best->figures.reports)) {
            best = &known;
        }
    }
    return best ? std::optional(best->figures.device) : std::nullopt;
}

void SensorAnalysis::recentIntervals(input::DeviceIndex device, std::int64_t sinceMicros,
                                     std::vector<IntervalSample>& out) const
{
    for (const DeviceAnalysis& known : _devices) {
        if (known.figures.device != device) {
            continue;
        }
        std::size_t first = known.trace.size();
        while (first > 0 && known.trace.oldest(first - 1).timeMicros >= sinceMicros) {
            --first;
        }
        for (std::size_t i = first; i < known.trace.size(); ++i) {
            out.push_back(known.trace.oldest(i));
        }
    }
}

std::uint64_t SensorAnalysis::revision() const
{
    return _revision;
}

} // namespace pelloro::sensor
