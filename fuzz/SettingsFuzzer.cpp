// Feeds arbitrary bytes to the settings loader, writes the result back and loads
// it again: nothing may crash, and the second text must equal the first, so a
// file the program wrote always reads back exactly.
#include "services/JsonSettingsService.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using harnox::JsonSettingsService;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string first = JsonSettingsService::serialize(JsonSettingsService::parse(input));
    const std::string second = JsonSettingsService::serialize(JsonSettingsService::parse(first));
    if (first != second) {
        std::abort();
    }
    return 0;
}
