// Turning the settings into the file's text and back.
#include "harnox/services/JsonSettingsService.h"
#include "harnox/services/SettingsDocument.h"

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

// The largest file the store reads: one member holding an object of many
// members, the shape that costs most to keep in order.
void parseLargestFile(benchmark::State& state)
{
    std::string text = "{\"locale\": \"de\", \"many\": {";
    for (int i = 0; text.size() < JsonSettingsService::maxFileSize - 32; ++i) {
        text += (i == 0 ? "\"k" : ", \"k") + std::to_string(i) + "\": " + std::to_string(i);
    }
    text += "}}";
    for (auto _ : state) {
        benchmark::DoNotOptimize(SettingsDocument::read(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parseLargestFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace harnox
