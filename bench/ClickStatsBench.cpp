// The cost of folding one press into the statistics, by the number of presses
// still inside the 2000 ms window.
#include "pelloro/logic/ClickStats.h"

#include <benchmark/benchmark.h>

namespace pelloro {
namespace {

// Statistics whose window holds `entries` presses spread evenly over the last
// 2000 ms before `now`.
ClickStats statsWithWindow(std::int64_t entries, std::int64_t now)
{
    ClickStats stats;
    const std::int64_t spacing = std::max<std::int64_t>(1, 1999 / std::max<std::int64_t>(entries, 1));
    for (std::int64_t i = entries - 1; i >= 0; --i) {
        stats = stats.record(ClickEvent{ClickButton::left, now - i * spacing}, 500);
    }
    return stats;
}

void recordPress(benchmark::State& state)
{
    const std::int64_t now = 1'700'000'000'000;
    const ClickStats stats = statsWithWindow(state.range(0), now);
    for (auto _ : state) {
        ClickStats next = stats.record(ClickEvent{ClickButton::right, now + 1}, 500);
        benchmark::DoNotOptimize(next);
    }
    state.SetComplexityN(state.range(0));
}
// 20: a fast burst; 2000: a 1000 Hz stream, the worst a mouse delivers.
BENCHMARK(recordPress)->Arg(20)->Arg(100)->Arg(500)->Arg(2000)->Complexity(benchmark::oN);

void rateNow(benchmark::State& state)
{
    const std::int64_t now = 1'700'000'000'000;
    const ClickStats stats = statsWithWindow(state.range(0), now);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stats.cpsAt(now + 400));
    }
}
BENCHMARK(rateNow)->Arg(20)->Arg(2000);

} // namespace
} // namespace pelloro
