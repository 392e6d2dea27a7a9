/*
 * Implements the settings file operations with Win32 calls. Reading opens the file first and
 * judges type and size by the handle, so the checks concern the very file that is read; its
 * failures come back as a Kind. The writing operations throw filesystem_error instead, and
 * createDurably flushes and closes the new file before replace moves it over the target. Handles
 * are owned by UniqueHandle, which relies on adopt to turn the failure value of CreateFileW into
 * null.
 */
#include "harnox/services/SettingsFileSystem.h"

#include <algorithm>
#include <memory>
#include <windows.h>

namespace harnox {
namespace {

namespace fs = std::filesystem;

// The error code is passed in because building the exception could overwrite the thread's last
// error. The system category reads the number as a Windows code.
[[noreturn]] void fail(const char* what, const fs::path& path, DWORD error)
{
    throw fs::filesystem_error(what, path, std::error_code(static_cast<int>(error), std::system_category()));
}

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// CreateFileW reports failure with INVALID_HANDLE_VALUE, which is not null; unconverted, it would
// pass the callers' null tests and be handed to CloseHandle. Nothing here disturbs the last error,
// so callers can still ask for it afterwards.
UniqueHandle adopt(HANDLE handle)
{
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

void writeAll(HANDLE file, std::string_view content, const fs::path& path)
{
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // WriteFile takes a 32-bit length, so large content goes out in pieces of at most 1 GiB:
        // 2.5 GiB is offered as 1, 1 and 0.5. Without the cap the cast could cut the length down,
        // even to zero.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, data, chunk, &written, nullptr)) {
            fail("cannot write", path, ::GetLastError());
        }
        data += written;
        left -= written;
    }
}

class WindowsSettingsFileSystem final : public SettingsFileSystem {
public:
    SettingsFileContent readRegularFile(const fs::path& path, std::size_t limit) override
    {
        // Sharing is granted in full because the open would otherwise fail while another program
        // holds the file open for writing.
        UniqueHandle file = adopt(::CreateFileW(path.c_str(), GENERIC_READ,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            const DWORD error = ::GetLastError();
            // A missing parent folder counts as a missing file too, as on a first start.
            const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
            return {missing ? SettingsFileContent::Kind::missing : SettingsFileContent::Kind::unusable, {}};
        }
        BY_HANDLE_FILE_INFORMATION information{};
        // The type is tested first, so a pipe or a console is turned away before it is asked for
        // file information.
        if (::GetFileType(file.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(file.get(), &information) ||
            (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return {SettingsFileContent::Kind::unusable, {}};
        }
        // The size comes in two 32-bit halves; a high part of 1 and a low part of 5 make
        // 4294967301. The widening cast must precede the shift, which would otherwise exceed the
        // width of the type.
        const std::uint64_t size = (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
        if (size > limit) {
            return {SettingsFileContent::Kind::tooLarge, {}};
        }
        // The spare byte reveals a file that grew after the size check: with a limit of 10, an
        // eleventh byte read means too large, while a read of 0 bytes after 10 marks the end.
        std::string bytes(limit + 1, '\0');
        std::size_t filled = 0;
        while (filled < bytes.size()) {
            DWORD got = 0;
            if (!::ReadFile(file.get(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &got, nullptr)) {
                return {SettingsFileContent::Kind::unusable, {}};
            }
            if (got == 0) {
                break;
            }
            filled += got;
        }
        if (filled > limit) {
            return {SettingsFileContent::Kind::tooLarge, {}};
        }
        bytes.resize(filled);
        return {SettingsFileContent::Kind::read, std::move(bytes)};
    }

    void createDurably(const fs::path& path, std::string_view content) override
    {
        // CREATE_NEW fails on anything already there, a link included.
        UniqueHandle file = adopt(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!file) {
            const DWORD error = ::GetLastError();
            // These codes are reported as std::errc::file_exists, the condition SettingsWriter
            // tests before it tries another name, without relying on how the library maps Windows
            // codes.
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
                throw fs::filesystem_error("cannot create", path, std::make_error_code(std::errc::file_exists));
            }
            fail("cannot create", path, error);
        }
        try {
            writeAll(file.get(), content, path);
            if (!::FlushFileBuffers(file.get())) {
                fail("cannot flush to the device", path, ::GetLastError());
            }
            // The handle is released before closing, so that a failing CloseHandle is not repeated
            // by the smart pointer.
            if (!::CloseHandle(file.release())) {
                fail("cannot close", path, ::GetLastError());
            }
        } catch (...) {
            // The file was opened without sharing, so it cannot be deleted while this handle is
            // open; the handle has to go first.
            file.reset();
            ::DeleteFileW(path.c_str());
            throw;
        }
    }

    void replace(const fs::path& from, const fs::path& to) override
    {
        // Write-through makes the call return only after the move has reached the disk. Copying is
        // not allowed by these flags, so a move to another volume fails and SettingsWriter falls
        // back to copyOver.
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
            const DWORD error = ::GetLastError();
            throw fs::filesystem_error("cannot copy", from, to,
                                       std::error_code(static_cast<int>(error), std::system_category()));
        }
    }

    // A path that no longer exists is not an error; fs::remove just returns false.
    void remove(const fs::path& path) override { fs::remove(path); }

    std::uint64_t processId() override { return ::GetCurrentProcessId(); }

    bool processIsRunning(std::uint64_t id) override
    {
        // Process ids are 32 bits wide here. Without the range test, 4294967301 would be cut down
        // to 5 and another process would be asked about.
        if (id == 0 || id > MAXDWORD) {
            return false;
        }
        // OpenProcess signals failure with null, unlike CreateFileW, so its result needs no adopt.
        UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(id)));
        if (!process) {
            // No such process; any other refusal (access) means it exists.
            return ::GetLastError() != ERROR_INVALID_PARAMETER;
        }
        DWORD exitCode = 0;
        // An ended process can still be opened while someone holds a handle to it, so the exit
        // code decides. If the code cannot be queried, the process counts as running and its
        // temporary file is kept.
        return !::GetExitCodeProcess(process.get(), &exitCode) || exitCode == STILL_ACTIVE;
    }
};

} // namespace

// The object has no fields, so separate calls return instances that behave alike.
std::shared_ptr<SettingsFileSystem> systemSettingsFileSystem()
{
    return std::make_shared<WindowsSettingsFileSystem>();
}

} // namespace harnox
