#include "pelloro/recording/RecordingFile.h"

#include <cerrno>

namespace pelloro::recording {

std::unique_ptr<FileByteStream> FileByteStream::open(const std::filesystem::path& path, std::error_code& error)
{
    errno = 0;
    std::FILE* file = openFileForReading(path);
    if (file == nullptr) {
        error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
        return nullptr;
    }
    error.clear();
    return std::unique_ptr<FileByteStream>(new FileByteStream(file));
}

std::size_t FileByteStream::read(char* buffer, std::size_t capacity)
{
    if (_error) {
        return 0;
    }
    errno = 0;
    const std::size_t count = std::fread(buffer, 1, capacity, _file.get());
    if (count == 0 && std::ferror(_file.get()) != 0) {
        // A folder opens on some systems and fails here (EISDIR), as does a
        // medium that gives up halfway.
        _error = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    }
    return count;
}

} // namespace pelloro::recording
