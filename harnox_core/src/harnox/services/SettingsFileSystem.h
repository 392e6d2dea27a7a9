#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace harnox {

/// What reading the settings file found.
struct SettingsFileContent {
    enum class Kind {
        missing,  ///< nothing there
        unusable, ///< not a regular file (a folder, a pipe, a device), or not readable
        tooLarge, ///< a regular file larger than the limit; not read
        read,     ///< `bytes` holds the whole file
    };
    Kind kind = Kind::missing;
    std::string bytes;
};

/// The file operations the settings store is made of. Each operation that
/// changes something throws std::filesystem::filesystem_error when the file
/// system refuses.
class SettingsFileSystem {
public:
    virtual ~SettingsFileSystem() = default;

    /// Reads `path` if it is a regular file of at most `limit` bytes. Never
    /// blocks on a pipe or device, never reads more than `limit` + 1 bytes.
    virtual SettingsFileContent readRegularFile(const std::filesystem::path& path, std::size_t limit) = 0;
    /// Creates `path`, which must not exist yet (a link standing there is
    /// neither followed nor replaced), writes `content` and flushes it to the
    /// storage device before closing. On failure nothing created is left behind.
    virtual void createDurably(const std::filesystem::path& path, std::string_view content) = 0;
    /// Renames `from` to `to`, replacing `to` atomically where the system can.
    virtual void replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Copies `from` over `to`.
    virtual void copyOver(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;

    /// The id of this process.
    virtual std::uint64_t processId() = 0;
    /// Whether the process with `id` still runs (when unsure: yes).
    virtual bool processIsRunning(std::uint64_t id) = 0;
};

/// The operating system's file system.
std::shared_ptr<SettingsFileSystem> systemSettingsFileSystem();

} // namespace harnox
