#include "services/JsonSettingsService.h"

#include "platform/ErrorLog.h"
#include "platform/Utf8Path.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace harnox {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view settingsFileName = "settings.json";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr auto drainTimeout = std::chrono::milliseconds(2000);

// One write: the text into the temporary file, then over the settings file.
void writeSettingsFile(SettingsFileSystem& fileSystem, const std::string& settingsFile, const std::string& text)
{
    const fs::path target = pathFromUtf8(settingsFile);
    const fs::path temporary = pathFromUtf8(settingsFile + std::string(temporarySuffix));
    fileSystem.writeDurably(temporary, text);
    try {
        fileSystem.replace(temporary, target);
    } catch (const fs::filesystem_error&) {
        // Some file systems refuse to rename over an existing file (or across
        // devices); copying keeps the content, the temporary file then goes.
        fileSystem.copyOver(temporary, target);
        fileSystem.remove(temporary);
    }
}

} // namespace

JsonSettingsService::JsonSettingsService(const std::string& directory, std::shared_ptr<SettingsFileSystem> fileSystem)
    : _settingsFile(_join(directory)), _fileSystem(std::move(fileSystem)), _writer(drainTimeout)
{
    _loadSync();
}

JsonSettingsService::~JsonSettingsService() = default;

std::string JsonSettingsService::_join(const std::string& directory)
{
    const fs::path folder = pathFromUtf8(directory);
    if (!folder.empty()) {
        fs::create_directories(folder);
        if (!fs::is_directory(folder)) {
            throw fs::filesystem_error("settings folder is not a folder", folder,
                                       std::make_error_code(std::errc::not_a_directory));
        }
    }
    return directory + pathSeparator + std::string(settingsFileName);
}

void JsonSettingsService::_loadSync()
{
    // Whatever stands in the file's place (nothing, a folder, something
    // unreadable) gives an empty store; the next write replaces it.
    try {
        std::ifstream file(pathFromUtf8(_settingsFile), std::ios::binary);
        if (!file) {
            return;
        }
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (file.bad()) {
            return;
        }
        _values = parse(text);
    } catch (const std::exception&) {
        _values = Json::object();
    }
}

Json JsonSettingsService::parse(std::string_view text)
{
    bool tooDeep = false;
    // Refusing deep nesting here keeps every later walk over the values (writing
    // them back, destroying them) far from the stack's limit.
    const Json::parser_callback_t limitNesting = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxNesting) {
            tooDeep = true;
            return false;
        }
        return !tooDeep;
    };
    try {
        // A leading byte-order mark, which some editors write, is skipped by the
        // parser. Numbers out of range (1e400) and invalid UTF-8 throw.
        Json parsed = Json::parse(text.begin(), text.end(), limitNesting);
        if (tooDeep || !parsed.is_object()) {
            return Json::object();
        }
        return parsed;
    } catch (const std::exception&) {
        return Json::object();
    }
}

std::string JsonSettingsService::serialize(const Json& values)
{
    // Values came either from a parsed file (valid UTF-8) or from the program;
    // replacing invalid bytes instead of throwing keeps a write from ever failing
    // on its own content.
    return values.dump(2, ' ', false, Json::error_handler_t::replace);
}

const Json* JsonSettingsService::_get(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &*found;
}

std::optional<std::string> JsonSettingsService::getString(std::string_view key) const
{
    const Json* value = _get(key);
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<std::int64_t> JsonSettingsService::getInt(std::string_view key) const
{
    const Json* value = _get(key);
    if (value == nullptr || !value->is_number_integer()) {
        return std::nullopt;
    }
    if (value->is_number_unsigned() &&
        value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return value->get<std::int64_t>();
}

Completion JsonSettingsService::setString(std::string_view key, std::string value)
{
    return _set(key, Json(std::move(value)));
}

Completion JsonSettingsService::setInt(std::string_view key, std::int64_t value)
{
    return _set(key, Json(value));
}

Completion JsonSettingsService::_set(std::string_view key, Json value)
{
    // An existing key keeps its place; a new one goes to the end.
    _values[std::string(key)] = std::move(value);

    // The text is taken now, on the caller's thread, so the worker never touches
    // the map. Writes run in call order, so the file still ends with every value.
    auto promise = std::make_shared<std::promise<void>>();
    Completion completion = promise->get_future().share();
    _writer.post([promise, fileSystem = _fileSystem, file = _settingsFile, text = serialize(_values)] {
        try {
            writeSettingsFile(*fileSystem, file, text);
            promise->set_value();
        } catch (const std::exception& error) {
            logErrorLine("Could not write the settings file " + file + ": " + error.what());
            promise->set_exception(std::current_exception());
        } catch (...) {
            logErrorLine("Could not write the settings file " + file);
            promise->set_exception(std::current_exception());
        }
    });
    return completion;
}

} // namespace harnox
