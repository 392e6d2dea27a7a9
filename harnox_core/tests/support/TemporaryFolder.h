#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace harnox::testing {

/// A fresh folder under the system's temporary folder, removed with its contents
/// at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::random_device random;
        _path = std::filesystem::temp_directory_path() / ("harnox-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(_path);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    /// The folder (or a path inside it) as UTF-8 text.
    std::string text(const std::string& inside = {}) const
    {
        const auto full = inside.empty() ? _path : _path / inside;
        const auto u8 = full.u8string();
        return std::string(u8.begin(), u8.end());
    }

private:
    std::filesystem::path _path;
};

} // namespace harnox::testing
