#include "harnox/app/OpenUrl.h"

#include "harnox/platform/ErrorLog.h"
#include "harnox/platform/windows/SystemLibrary.h"
#include "harnox/platform/windows/WideText.h"

#include <windows.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace harnox {
namespace {

using ShellExecuteWFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

} // namespace

Completion openUrl(std::string_view url)
{
    const std::string address(url);
    try {
        // Looked up on every call; the library is released when `shellExecute` goes.
        const auto shellExecute =
            loadLibraryFunction<ShellExecuteWFunction>(L"shell32.dll", "shell32.dll", "ShellExecuteW");

        // The native copies are owned here and released on every path.
        const std::wstring verb = L"open";
        const std::wstring wideAddress = wideFromUtf8(address);
        const HINSTANCE result =
            shellExecute.function(nullptr, verb.c_str(), wideAddress.c_str(), nullptr, nullptr, SW_SHOWNORMAL);

        // Not a real handle: a number above 32 means success, else an error code.
        const auto code = reinterpret_cast<std::intptr_t>(result);
        if (code > 32) {
            return completedCompletion();
        }
        throw std::runtime_error("ShellExecuteW failed for \"" + address + "\" (code " + std::to_string(code) + ")");
    } catch (const std::exception& error) {
        logErrorLine(std::string("Could not open a link: ") + error.what());
        return failedCompletion(std::current_exception());
    }
}

} // namespace harnox
