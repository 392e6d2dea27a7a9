#include "harnox/services/JsonSettingsService.h"

#include "harnox/platform/Utf8Path.h"

#include <algorithm>
#include <limits>

namespace harnox {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view settingsFileName = "settings.json";
constexpr auto exitBound = std::chrono::milliseconds(2000);

bool onlySpace(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Whether the file at `path` holds something that is worth keeping but cannot be
// loaded: a file too large, or content that is not a JSON object.
bool holdsBrokenFile(SettingsFileSystem& fileSystem, const fs::path& path)
{
    const SettingsFileContent content = fileSystem.readRegularFile(path, JsonSettingsService::maxFileSize);
    switch (content.kind) {
    case SettingsFileContent::Kind::tooLarge:
        return true;
    case SettingsFileContent::Kind::read:
        return !onlySpace(content.bytes) && !SettingsDocument::read(content.bytes);
    default:
        return false;
    }
}

std::optional<std::string> textOf(const Json* value)
{
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return value->get<std::string>();
}

} // namespace

JsonSettingsService::JsonSettingsService(const std::string& directory, std::shared_ptr<SettingsFileSystem> fileSystem)
    : _settingsFile(_join(directory)), _fileSystem(std::move(fileSystem)), _writer(_settingsFile, _fileSystem, exitBound)
{
    _loadSync();
}

JsonSettingsService::~JsonSettingsService() = default;

std::string JsonSettingsService::_join(const std::string& directory)
{
    const fs::path folder = pathFromUtf8(directory);
    if (folder.empty()) {
        throw fs::filesystem_error("no settings folder", folder, std::make_error_code(std::errc::invalid_argument));
    }
    fs::create_directories(folder);
    if (!fs::is_directory(folder)) {
        throw fs::filesystem_error("settings folder is not a folder", folder,
                                   std::make_error_code(std::errc::not_a_directory));
    }
    return _fileIn(directory);
}

std::string JsonSettingsService::_fileIn(const std::string& directory)
{
    return directory + pathSeparator + std::string(settingsFileName);
}

std::optional<std::string> JsonSettingsService::peekString(const std::string& directory, std::string_view key,
                                                           SettingsFileSystem& fileSystem)
{
    if (directory.empty()) {
        return std::nullopt;
    }
    const SettingsFileContent content = fileSystem.readRegularFile(pathFromUtf8(_fileIn(directory)), maxFileSize);
    if (content.kind != SettingsFileContent::Kind::read) {
        return std::nullopt;
    }
    const std::optional<SettingsDocument> document = SettingsDocument::read(content.bytes);
    return document ? textOf(document->find(key)) : std::nullopt;
}

void JsonSettingsService::_loadSync()
{
    // Whatever stands in the file's place (nothing, a folder, a pipe, something
    // unreadable or huge) gives an empty store, without blocking.
    const SettingsFileContent content = _fileSystem->readRegularFile(pathFromUtf8(_settingsFile), maxFileSize);
    bool broken = content.kind == SettingsFileContent::Kind::tooLarge;
    if (content.kind == SettingsFileContent::Kind::read) {
        if (auto document = SettingsDocument::read(content.bytes)) {
            _values = std::move(*document);
        } else {
            broken = !onlySpace(content.bytes);
        }
    }
    if (broken) {
        // A hand-edit gone wrong is kept beside rather than lost to the next write,
        // unless that write finds a good file there by then (another instance).
        _writer.keepBrokenFileAside(
            [fileSystem = _fileSystem, path = pathFromUtf8(_settingsFile)] { return holdsBrokenFile(*fileSystem, path); });
    }
}

const Json* JsonSettingsService::_get(std::string_view key) const
{
    return _values.find(key);
}

std::optional<std::string> JsonSettingsService::getString(std::string_view key) const
{
    return textOf(_get(key));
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
    // An existing key keeps its place; a new one goes to the end. The text is
    // taken now, on the caller's thread, so the writer never touches the values.
    _values.set(key, std::move(value));
    return _writer.write(_values.text());
}

} // namespace harnox
