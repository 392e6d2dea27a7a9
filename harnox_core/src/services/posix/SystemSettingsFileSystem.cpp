/*
 * Implements the settings file operations with POSIX calls, turning each reported failure into a
 * filesystem_error, except a failed folder flush after a rename. Because writeDurably returns only
 * once the data is flushed, a replace called after it renames a file whose content is already on
 * the device.
 */
#include "services/SettingsFileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace harnox {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* what, const fs::path& path, int error)
{
    // The codes come from errno, so they belong to the generic category.
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes a descriptor on every path.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor()
    {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return _fd; }
    int release()
    {
        // Clearing the stored number hands closing over to the caller; the destructor then does
        // nothing.
        const int fd = _fd;
        _fd = -1;
        return fd;
    }

private:
    int _fd;
};

class PosixSettingsFileSystem final : public SettingsFileSystem {
public:
    void writeDurably(const fs::path& path, std::string_view content) override
    {
        FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.get() < 0) {
            fail("cannot open for writing", path, errno);
        }
        const char* data = content.data();
        std::size_t left = content.size();
        // A write may take only part of the data: if 4 of 10 bytes go out, the next round starts
        // at byte 4 with 6 left.
        while (left > 0) {
            const ssize_t written = ::write(file.get(), data, left);
            if (written < 0) {
                // A signal arrived before anything was written, so the same range is tried again.
                if (errno == EINTR) {
                    continue;
                }
                fail("cannot write", path, errno);
            }
            data += written;
            left -= static_cast<std::size_t>(written);
        }
        if (::fsync(file.get()) != 0) {
            fail("cannot flush to the device", path, errno);
        }
        // Closed by hand because the destructor cannot report an error. Releasing first prevents a
        // second close, which could hit a reused descriptor number.
        if (::close(file.release()) != 0) {
            fail("cannot close", path, errno);
        }
    }

    void replace(const fs::path& from, const fs::path& to) override
    {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            throw fs::filesystem_error("cannot rename", from, to, std::error_code(errno, std::generic_category()));
        }
        syncFolder(to.parent_path());
    }

    void copyOver(const fs::path& from, const fs::path& to) override
    {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }

    void remove(const fs::path& path) override { fs::remove(path); }

private:
    // Makes the new directory entry itself durable; a failure here is not worth
    // failing a write that already replaced the file.
    static void syncFolder(const fs::path& folder)
    {
        // A bare file name has an empty parent path, which stands for the current folder.
        FileDescriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (directory.get() >= 0) {
            ::fsync(directory.get());
        }
    }
};

} // namespace

std::shared_ptr<SettingsFileSystem> systemSettingsFileSystem()
{
    return std::make_shared<PosixSettingsFileSystem>();
}

} // namespace harnox
