#pragma once

#include "harnox/services/SettingsDocument.h"
#include "harnox/services/SettingsFileSystem.h"
#include "harnox/services/SettingsService.h"
#include "harnox/services/SettingsWriter.h"

#include <cstddef>
#include <memory>
#include <string>

namespace harnox {

/// The settings store on `settings.json` in the settings folder.
///
/// The whole file is loaded once, at construction; reads are answered from
/// memory. Every setter changes memory at once and queues a rewrite of the whole
/// file through `SettingsWriter`, so the file always holds one complete version,
/// whatever other instances do and whenever the process ends. Members the program
/// does not use, and their layout, survive every write; a member that a JSON value
/// cannot hold keeps its original text (see `SettingsDocument`).
///
/// Only a regular file of at most `maxFileSize` bytes is read; a pipe, a device
/// or a folder in its place, or a larger file, loads as an empty store, without
/// blocking. A file that is not a JSON object (or too large) loads as an empty
/// store too and is kept beside as `settings.json.broken` when the first write
/// replaces it.
class JsonSettingsService final : public SettingsService {
public:
    static constexpr std::size_t maxFileSize = std::size_t{1} << 20;

    /// Creates the folder if needed (throws std::filesystem::filesystem_error when
    /// it cannot, or when the folder is empty) and loads the file.
    explicit JsonSettingsService(const std::string& directory,
                                 std::shared_ptr<SettingsFileSystem> fileSystem = systemSettingsFileSystem());
    /// Writes what is still queued as one write of the newest values, waiting
    /// at most two seconds.
    ~JsonSettingsService() override;

    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<std::int64_t> getInt(std::string_view key) const override;
    Completion setString(std::string_view key, std::string value) override;
    Completion setInt(std::string_view key, std::int64_t value) override;

    /// The full path of the settings file.
    const std::string& settingsFile() const { return _settingsFile; }

    /// The text saved under `key` in the settings file in `directory`, read as
    /// the store reads it, but without creating, changing or keeping anything:
    /// for a run of the program that only needs to know a setting. Absent when
    /// the key holds no text or the file cannot be loaded.
    static std::optional<std::string> peekString(const std::string& directory, std::string_view key,
                                                 SettingsFileSystem& fileSystem);

private:
    static std::string _join(const std::string& directory);
    static std::string _fileIn(const std::string& directory);
    void _loadSync();
    const nlohmann::ordered_json* _get(std::string_view key) const;
    Completion _set(std::string_view key, nlohmann::ordered_json value);

    std::string _settingsFile;
    SettingsDocument _values;
    std::shared_ptr<SettingsFileSystem> _fileSystem;
    SettingsWriter _writer;
};

} // namespace harnox
