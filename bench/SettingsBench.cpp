// Turning the settings into the file's text and back.
#include "services/SettingsDocument.h"

#include <benchmark/benchmark.h>

namespace harnox {
namespace {

SettingsDocument typicalSettings()
{
    return *SettingsDocument::read(R"({"locale": "de", "themeMode": "dark", "zel.threshold": 450})");
}

void serializeSettings(benchmark::State& state)
{
    const auto values = typicalSettings();
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.text());
    }
}
BENCHMARK(serializeSettings);

void parseSettings(benchmark::State& state)
{
    const std::string text = typicalSettings().text();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SettingsDocument::read(text));
    }
}
BENCHMARK(parseSettings);

} // namespace
} // namespace harnox
