// The cost of recording one input event in the switch diagnostics (a press, a
// release or a wheel notch) once the log is full, so every event also drops the
// oldest one; and of the per-button figures a view asks for at each refresh.
#include "pelloro/logic/SwitchDiagnostics.h"

#include <benchmark/benchmark.h>

namespace pelloro {
namespace {

SwitchDiagnostics fullLog()
{
    SwitchDiagnostics diagnostics;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(SwitchDiagnostics::logCapacity); i += 2) {
        diagnostics.press(SwitchButton::left, i * 50);
        diagnostics.release(SwitchButton::left, i * 50 + 30);
    }
    return diagnostics;
}

void recordEvent(benchmark::State& state)
{
    SwitchDiagnostics diagnostics = fullLog();
    std::int64_t time = 1'000'000'000;
    for (auto _ : state) {
        // One event per iteration, cycling through the three kinds.
        switch (time % 3) {
        case 0:
            diagnostics.press(SwitchButton::right, time);
            break;
        case 1:
            diagnostics.release(SwitchButton::right, time);
            break;
        default:
            diagnostics.notch(WheelDirection::down, time);
            break;
        }
        ++time;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(recordEvent);

void buttonFigures(benchmark::State& state)
{
    const SwitchDiagnostics diagnostics = fullLog();
    for (auto _ : state) {
        ButtonReport report = diagnostics.button(SwitchButton::left);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(buttonFigures)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelloro
