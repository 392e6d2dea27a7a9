#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace harnox {

/// The file operations a settings write is made of. Each throws
/// std::filesystem::filesystem_error when the file system refuses.
class SettingsFileSystem {
public:
    virtual ~SettingsFileSystem() = default;

    /// Creates or truncates `path`, writes `content` and flushes it to the
    /// storage device before closing.
    virtual void writeDurably(const std::filesystem::path& path, std::string_view content) = 0;
    /// Renames `from` to `to`, replacing `to` atomically where the system can.
    virtual void replace(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Copies `from` over `to`.
    virtual void copyOver(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;
};

/// The operating system's file system.
std::shared_ptr<SettingsFileSystem> systemSettingsFileSystem();

} // namespace harnox
