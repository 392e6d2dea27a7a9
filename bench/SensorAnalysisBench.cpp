// The cost of analysing one motion report of a device at 1 kHz and at 8 kHz
// (one at a time, and in the batches a report queue hands over), and of what a
// view asks for at each refresh: the figures and the last two seconds' trace.
#include "pelloro/sensor/SensorAnalysis.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace pelloro::sensor {
namespace {

using input::RawReport;

// `count` reports of a `rateHz` mouse, each up to 5 % of the interval off its
// poll, with a pause of half a second after every 4096 so that bursts end too.
std::vector<RawReport> stream(double rateHz, std::size_t count)
{
    std::uint64_t wobble = 0x5EED;
    const double interval = 1e6 / rateHz;
    std::vector<RawReport> reports;
    reports.reserve(count);
    double time = 0;
    for (std::size_t i = 0; i < count; ++i) {
        wobble = wobble * 6364136223846793005ull + 1442695040888963407ull;
        const double offset = (static_cast<double>(wobble >> 11) / static_cast<double>(1ull << 53) * 2 - 1) * 0.05;
        time += i % 4096 == 4095 ? 500'000 : interval;
        reports.push_back({.timeMicros = std::llround(time + offset * interval), .dx = 3, .dy = -1});
    }
    return reports;
}

// Feeds `batch` reports at a time from a repeating stream, later laps shifted
// on so that time keeps running forwards.
void feed(benchmark::State& state, std::size_t batch)
{
    const double rateHz = static_cast<double>(state.range(0));
    std::vector<RawReport> reports = stream(rateHz, 1u << 16);
    const std::int64_t lap = reports.back().timeMicros + 1'000'000;
    SensorAnalysis analysis;
    analysis.addDevice({0, "Mouse"});
    std::size_t next = 0;
    for (auto _ : state) {
        analysis.add(std::span(reports).subspan(next, batch));
        next += batch;
        if (next == reports.size()) {
            next = 0;
            for (RawReport& report : reports) {
                report.timeMicros += lap;
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(batch));
}

void addReport(benchmark::State& state)
{
    feed(state, 1);
}
BENCHMARK(addReport)->Arg(1000)->Arg(8000);

void addBatchOf256(benchmark::State& state)
{
    feed(state, 256);
}
BENCHMARK(addBatchOf256)->Arg(1000)->Arg(8000);

// A minute of reports analysed, then the view's questions.
SensorAnalysis minuteAt(double rateHz)
{
    SensorAnalysis analysis;
    analysis.addDevice({0, "Mouse"});
    analysis.add(stream(rateHz, static_cast<std::size_t>(60 * rateHz)));
    return analysis;
}

void figures(benchmark::State& state)
{
    const SensorAnalysis analysis = minuteAt(static_cast<double>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis.figures(0));
    }
}
BENCHMARK(figures)->Arg(1000)->Arg(8000);

void recentTwoSeconds(benchmark::State& state)
{
    const SensorAnalysis analysis = minuteAt(static_cast<double>(state.range(0)));
    std::vector<IntervalSample> trace;
    std::vector<IntervalSample> last;
    analysis.recentIntervals(0, std::numeric_limits<std::int64_t>::min(), last);
    const std::int64_t since = last.back().timeMicros - 2'000'000;
    for (auto _ : state) {
        trace.clear();
        analysis.recentIntervals(0, since, trace);
        benchmark::DoNotOptimize(trace.data());
    }
}
BENCHMARK(recentTwoSeconds)->Arg(1000)->Arg(8000);

} // namespace
} // namespace pelloro::sensor
