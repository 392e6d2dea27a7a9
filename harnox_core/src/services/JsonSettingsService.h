#pragma once

#include "services/SerialWorker.h"
#include "services/SettingsFileSystem.h"
#include "services/SettingsService.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace harnox {

/// The settings store on `settings.json` in the settings folder.
///
/// The whole file is loaded once, at construction; reads are answered from
/// memory. Every setter changes memory at once and queues a rewrite of the whole
/// file: the text goes to `settings.json.tmp`, is flushed to the device, then
/// renamed over `settings.json` (copy-then-delete when the rename is refused), so
/// the file always holds one complete version. Writes run strictly in call order
/// on one background thread; a failed write is logged and does not hold up the
/// next. Members the program does not use, and their layout, survive every write.
///
/// A missing, unreadable, empty, non-UTF-8, non-JSON or non-object file, one
/// nested deeper than `maxNesting`, or one with a number out of range, loads as
/// an empty store and stays untouched until the first write.
class JsonSettingsService final : public SettingsService {
public:
    static constexpr int maxNesting = 128;

    /// Creates the folder if needed (throws std::filesystem::filesystem_error when
    /// it cannot) and loads the file.
    explicit JsonSettingsService(const std::string& directory,
                                 std::shared_ptr<SettingsFileSystem> fileSystem = systemSettingsFileSystem());
    /// Waits up to two seconds for the writes already queued.
    ~JsonSettingsService() override;

    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<std::int64_t> getInt(std::string_view key) const override;
    Completion setString(std::string_view key, std::string value) override;
    Completion setInt(std::string_view key, std::int64_t value) override;

    /// The full path of the settings file.
    const std::string& settingsFile() const { return _settingsFile; }

    /// The text a write puts in the file for `values`: two-space indent, `{}` when
    /// empty, no line break at the end.
    static std::string serialize(const nlohmann::ordered_json& values);
    /// The members of a settings file's text; empty for a broken text.
    static nlohmann::ordered_json parse(std::string_view text);

private:
    static std::string _join(const std::string& directory);
    void _loadSync();
    const nlohmann::ordered_json* _get(std::string_view key) const;
    Completion _set(std::string_view key, nlohmann::ordered_json value);

    std::string _settingsFile;
    nlohmann::ordered_json _values = nlohmann::ordered_json::object();
    std::shared_ptr<SettingsFileSystem> _fileSystem;
    SerialWorker _writer;
};

} // namespace harnox
