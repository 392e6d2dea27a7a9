// The app library of the Windows end-to-end tests: no toolkit, only the engine's
// binding. It does with the window what the start-up sequence does: the binding is
// initialised, then ensureInitialized, waitUntilReadyToShow with the product's
// window options, show and focus on the window-management channel, each after the
// previous one succeeded.
//
// It writes what it was given and how the window requests went, as one JSON object,
// to the file named by PELLORO_TEST_APP_REPORT (rewritten whole after each step, so
// a reader never sees half a file):
//   {"arguments": ["...", ...],
//    "window": {"ensureInitialized": "ok", "waitUntilReadyToShow": "ok", "show": "ok",
//               "focus": "ok"}}
// A failed step holds "<code>: <message>" instead of "ok", and ends the sequence.
// With PELLORO_TEST_APP_SKIP_WINDOW=1 it leaves the window alone.

#include "engine/AppBinding.h"
#include "support/StartUpWindowOptions.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using pelloro::engine::AppBinding;
using pelloro::engine::Json;
using pelloro::engine::MethodResult;

const std::string windowChannel = "pelloro/window_management";

Json report = {{"arguments", Json::array()}, {"window", Json::object()}};

std::wstring environmentValue(const wchar_t* name)
{
    std::vector<wchar_t> buffer(1024);
    const DWORD length = GetEnvironmentVariableW(name, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size()) {
        return {};
    }
    return std::wstring(buffer.data(), length);
}

void writeReport()
{
    const std::wstring path = environmentValue(L"PELLORO_TEST_APP_REPORT");
    if (path.empty()) {
        return;
    }
    const std::string text = report.dump(2, ' ', false, Json::error_handler_t::replace);
    const std::wstring temporary = path + L".tmp";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    if (ok && written == text.size()) {
        MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    } else {
        DeleteFileW(temporary.c_str());
    }
}

/// Calls a window-management method and records its outcome; `next` runs only
/// after a success.
void callWindow(const std::string& method, const Json& args, std::function<void()> next)
{
    AppBinding::ensureInitialized().invokeMethod(
        windowChannel, method, args, [method, next = std::move(next)](const MethodResult& result) {
            report["window"][method] = result.ok() ? "ok" : result.error().code + ": " + result.error().message;
            writeReport();
            if (result.ok() && next) {
                next();
            }
        });
}

void prepareWindow()
{
    const Json options = pelloro::engine::testing::startUpWindowOptions();
    callWindow("ensureInitialized", nullptr, [options] {
        callWindow("waitUntilReadyToShow", options,
                   [] { callWindow("show", nullptr, [] { callWindow("focus", nullptr, nullptr); }); });
    });
}

} // namespace

extern "C" ENGINE_APP_ENTRY void EngineAppMain(std::int32_t argc, const char* const* argv)
{
    report = {{"arguments", Json::array()}, {"window", Json::object()}};
    for (std::int32_t index = 0; index < argc && argv != nullptr; ++index) {
        report["arguments"].push_back(argv[index] != nullptr ? argv[index] : "");
    }
    writeReport();
    if (environmentValue(L"PELLORO_TEST_APP_SKIP_WINDOW") != L"1") {
        try {
            prepareWindow();
        } catch (const std::exception& error) {
            report["window"]["binding"] = error.what();
            writeReport();
        }
    }
}
