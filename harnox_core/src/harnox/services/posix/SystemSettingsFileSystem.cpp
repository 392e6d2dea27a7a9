/*
 * Implements the settings file operations with POSIX calls. Reading checks the path, opens it,
 * checks the opened descriptor again and then reads into a bounded buffer, reporting trouble as a
 * Kind instead of throwing. Writing is meant to run as createDurably followed by replace: the
 * content is flushed before the rename makes it visible, and the folder is synced after it. Failed
 * system calls in the writing steps become filesystem_error with the errno value, which callers
 * can compare with std::errc.
 */
#include "harnox/services/SettingsFileSystem.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace harnox {
namespace {

namespace fs = std::filesystem;

// The caller passes errno in as a value, because building the exception may itself change errno.
// The generic category makes EEXIST equal to std::errc::file_exists, which SettingsWriter tests
// before trying another name.
[[noreturn]] void fail(const char* what, const fs::path& path, int error)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Closes a descriptor on every path.
class FileDescriptor {
public:
    // Takes ownership of the descriptor; the -1 of a failed open is accepted and never closed.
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
    // Gives up ownership, so the destructor does nothing afterwards and the caller has to close
    // the descriptor.
    int release()
    {
        const int fd = _fd;
        _fd = -1;
        return fd;
    }

private:
    int _fd;
};

void writeAll(int fd, std::string_view content, const fs::path& path)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // A write may take only part of the data: if 60 of 100 bytes are accepted, the next round
        // starts at offset 60 with 40 left. A signal that interrupts the call before anything is
        // written only repeats it.
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail("cannot write", path, errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

class PosixSettingsFileSystem final : public SettingsFileSystem {
public:
    SettingsFileContent readRegularFile(const fs::path& path, std::size_t limit) override
    {
        // Only a regular file is opened (a device is not even opened), and that
        // without blocking, so that a pipe or a device put in the file's place in
        // the meantime cannot hold up the start either.
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            return {errno == ENOENT ? SettingsFileContent::Kind::missing : SettingsFileContent::Kind::unusable, {}};
        }
        if (!S_ISREG(status.st_mode)) {
            return {SettingsFileContent::Kind::unusable, {}};
        }
        FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (file.get() < 0) {
            // The file can vanish between stat and open, so ENOENT still counts as missing here.
            return {errno == ENOENT ? SettingsFileContent::Kind::missing : SettingsFileContent::Kind::unusable, {}};
        }
        // This looks at the file that was really opened, whatever the path names by now, and
        // refreshes the size used below.
        if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
            return {SettingsFileContent::Kind::unusable, {}};
        }
        if (static_cast<std::uintmax_t>(status.st_size) > limit) {
            return {SettingsFileContent::Kind::tooLarge, {}};
        }
        // The file may grow while it is read: at most one byte beyond the limit.
        std::string bytes(limit + 1, '\0');
        std::size_t filled = 0;
        // With a limit of 10 the buffer has 11 bytes. A file of exactly 10 fills 10 and then reads
        // 0, so it is accepted; one that has grown to 12 fills all 11 and is reported as too
        // large.
        while (filled < bytes.size()) {
            const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
            if (got < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return {SettingsFileContent::Kind::unusable, {}};
            }
            if (got == 0) {
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        if (filled > limit) {
            return {SettingsFileContent::Kind::tooLarge, {}};
        }
        bytes.resize(filled);
        return {SettingsFileContent::Kind::read, std::move(bytes)};
    }

    void createDurably(const fs::path& path, std::string_view content) override
    {
        // O_EXCL makes the call fail with EEXIST when the name is taken, even by a dangling link.
        // The process's umask may narrow the mode 0644 further.
        FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.get() < 0) {
            fail("cannot create", path, errno);
        }
        try {
            writeAll(file.get(), content, path);
            // The flush has to come before the caller's rename; otherwise a power loss could leave
            // the new name on content that never reached the device.
            if (::fsync(file.get()) != 0) {
                fail("cannot flush to the device", path, errno);
            }
            // Ownership is released first, so that a failing close is not followed by a second one
            // in the destructor, which could hit a descriptor reused by another thread.
            if (::close(file.release()) != 0) {
                fail("cannot close", path, errno);
            }
        } catch (...) {
            ::unlink(path.c_str());
            throw;
        }
    }

    void replace(const fs::path& from, const fs::path& to) override
    {
        // rename swaps the entry in one step, so a reader finds either the old file or the new
        // one. Across file systems it fails, and SettingsWriter then copies.
        if (::rename(from.c_str(), to.c_str()) != 0) {
            throw fs::filesystem_error("cannot rename", from, to, std::error_code(errno, std::generic_category()));
        }
        syncFolder(to.parent_path());
    }

    void copyOver(const fs::path& from, const fs::path& to) override
    {
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    }

    // A path that is already gone is no error: fs::remove returns false for it.
    void remove(const fs::path& path) override { fs::remove(path); }

    std::uint64_t processId() override { return static_cast<std::uint64_t>(::getpid()); }

    bool processIsRunning(std::uint64_t id) override
    {
        const auto pid = static_cast<pid_t>(id);
        // Zero and negative ids would address process groups in kill. The comparison catches ids
        // that do not fit: with a 32-bit pid_t, 4294967301 would turn into 5.
        if (pid <= 0 || static_cast<std::uint64_t>(pid) != id) {
            return false;
        }
        // Signal 0 delivers nothing and only tests for existence. A refusal such as EPERM still
        // proves that the process is there.
        return ::kill(pid, 0) == 0 || errno != ESRCH;
    }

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
