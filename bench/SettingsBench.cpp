// Turning the settings into the file's text and back.
#include "services/JsonSettingsService.h"

#include <benchmark/benchmark.h>

namespace harnox {
namespace {

nlohmann::ordered_json typicalSettings()
{
    return nlohmann::ordered_json::parse(R"({"locale": "de", "themeMode": "dark", "zel.threshold": 450})");
}

void serializeSettings(benchmark::State& state)
{
    const auto values = typicalSettings();
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonSettingsService::serialize(values));
    }
}
BENCHMARK(serializeSettings);

void parseSettings(benchmark::State& state)
{
    const std::string text = JsonSettingsService::serialize(typicalSettings());
    for (auto _ : state) {
        benchmark::DoNotOptimize(JsonSettingsService::parse(text));
    }
}
BENCHMARK(parseSettings);

} // namespace
} // namespace harnox
