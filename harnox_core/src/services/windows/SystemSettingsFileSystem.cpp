/*
 * Implements the settings file operations with Win32 calls, turning failures into filesystem_error
 * with the system's own error code. As writeDurably flushes before it returns, a replace that
 * follows it moves a file whose content has already been sent to the device.
 */
#include "services/SettingsFileSystem.h"

#include <memory>
#include <windows.h>

namespace harnox {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* what, const fs::path& path, DWORD error)
{
    throw fs::filesystem_error(what, path, std::error_code(static_cast<int>(error), std::system_category()));
}

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

class WindowsSettingsFileSystem final : public SettingsFileSystem {
public:
    void writeDurably(const fs::path& path, std::string_view content) override
    {
        // Share mode 0 keeps others from opening the file while it is being written.
        UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                        nullptr));
        if (file.get() == INVALID_HANDLE_VALUE) {
            // CreateFileW reports failure with INVALID_HANDLE_VALUE, not null, so the smart
            // pointer would try to close it during unwinding.
            file.release();
            fail("cannot open for writing", path, ::GetLastError());
        }
        const char* data = content.data();
        std::size_t left = content.size();
        while (left > 0) {
            // WriteFile takes a 32-bit length, so large content goes out in pieces of at most 1
            // GiB: 2.5 GiB becomes 1, 1 and 0.5.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(file.get(), data, chunk, &written, nullptr)) {
                fail("cannot write", path, ::GetLastError());
            }
            data += written;
            left -= written;
        }
        if (!::FlushFileBuffers(file.get())) {
            fail("cannot flush to the device", path, ::GetLastError());
        }
        // Released first so that the deleter does not close the handle again if this close fails
        // and throws.
        HANDLE raw = file.release();
        if (!::CloseHandle(raw)) {
            fail("cannot close", path, ::GetLastError());
        }
    }

    void replace(const fs::path& from, const fs::path& to) override
    {
        // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a
        // copy. Write-through makes the call wait until the move has reached the disk.
        if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            const DWORD error = ::GetLastError();
            throw fs::filesystem_error("cannot rename", from, to,
                                       std::error_code(static_cast<int>(error), std::system_category()));
        }
    }

    void copyOver(const fs::path& from, const fs::path& to) override
    {
        // The standard library's copy_file refuses to overwrite here; the system
        // call does it directly.
        if (!::CopyFileW(from.c_str(), to.c_str(), FALSE)) {
            // Read at once, since building the exception may make system calls that change the
            // last error.
            const DWORD error = ::GetLastError();
            throw fs::filesystem_error("cannot copy", from, to,
                                       std::error_code(static_cast<int>(error), std::system_category()));
        }
    }

    void remove(const fs::path& path) override { fs::remove(path); }
};

} // namespace

std::shared_ptr<SettingsFileSystem> systemSettingsFileSystem()
{
    return std::make_shared<WindowsSettingsFileSystem>();
}

} // namespace harnox
