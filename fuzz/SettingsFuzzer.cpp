// Feeds arbitrary bytes to the settings file's reader, writes the members back
// and reads them again: nothing may crash, the second text must equal the first
// (a file the program wrote always reads back exactly), and wherever the whole
// input is plain JSON the text must be exactly what the JSON writer gives (the
// file's layout does not depend on the lenient reading).
#include "harnox/services/SettingsDocument.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

using harnox::SettingsDocument;
using Json = SettingsDocument::Json;

// The input read whole by the JSON reader, when it is an object within the
// nesting limit.
std::optional<Json> readWhole(std::string_view input)
{
    bool tooDeep = false;
    const Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= SettingsDocument::maxNesting) {
            tooDeep = true;
        }
        return !tooDeep;
    };
    try {
        Json parsed = Json::parse(input.begin(), input.end(), limit);
        if (tooDeep || !parsed.is_object()) {
            return std::nullopt;
        }
        return parsed;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto document = SettingsDocument::read(input);
    const auto whole = readWhole(input);
    if (!document) {
        if (whole) {
            std::abort(); // a valid object refused
        }
        return 0;
    }
    const std::string first = document->text();
    const auto again = SettingsDocument::read(first);
    if (!again || again->text() != first) {
        std::abort();
    }
    if (whole && whole->dump(2, ' ', false, Json::error_handler_t::replace) != first) {
        std::abort();
    }
    return 0;
}
