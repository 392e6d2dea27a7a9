#include "CommandOutput.h"

#include "win32_support/Utf16.h"

#include <algorithm>
#include <string>

namespace pelloro::runner {

CommandOutput::~CommandOutput()
{
    if (_console != INVALID_HANDLE_VALUE) {
        CloseHandle(_console);
    }
}

HANDLE CommandOutput::_handleFor(std::int32_t stream)
{
    HANDLE handle = GetStdHandle(stream == ENGINE_COMMAND_STANDARD_ERROR ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
        return handle;
    }
    if (!_consoleTried) {
        _consoleTried = true;
        _console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
    }
    return _console;
}

void CommandOutput::Write(std::int32_t stream, std::string_view text)
{
    HANDLE handle = _handleFor(stream);
    if (handle == INVALID_HANDLE_VALUE || text.empty()) {
        return;
    }
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // In pieces: older consoles refuse a single write of much more.
        const std::wstring wide = win32::wideFromUtf8(std::string(text));
        for (std::size_t at = 0; at < wide.size();) {
            auto piece = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 8192));
            if (piece > 1 && IS_HIGH_SURROGATE(wide[at + piece - 1])) {
                --piece; // a pair of surrogates stays together
            }
            DWORD written = 0;
            if (!WriteConsoleW(handle, wide.data() + at, piece, &written, nullptr) || written == 0) {
                return;
            }
            at += written;
        }
        return;
    }
    while (!text.empty()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 20));
        if (!WriteFile(handle, text.data(), piece, &written, nullptr) || written == 0) {
            return; // a closed pipe: nobody reads any more
        }
        text.remove_prefix(written);
    }
}

EngineCommandOutput CommandOutput::ForEngine()
{
    return EngineCommandOutput{sizeof(EngineCommandOutput),
                               [](std::int32_t stream, const char* text, size_t size, void* userData) {
                                   static_cast<CommandOutput*>(userData)->Write(stream, std::string_view(text, size));
                               },
                               this};
}

} // namespace pelloro::runner
