// End-to-end tests of pelloro.exe, run under Wine. Each test puts an installation
// together in a temporary folder (pelloro.exe, the engine and both plug-in
// libraries side by side, the plain test app as data\app.so), starts it as a user
// would, and observes it from outside the process: the window's title, geometry
// and content, what the app reports it was given, standard error and the exit code.
//
// The plain test app (engine/tests/win32/PlainTestApp.cpp) prepares the window as
// the start-up sequence does and writes a report to PELLORO_TEST_APP_REPORT. The
// tests' engine library takes its monitor DPI from PELLORO_TEST_MONITOR_DPI.

#include "Win32Window.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// RECT lives in the global namespace, where the comparisons below find it.
inline bool operator==(const RECT& left, const RECT& right)
{
    return EqualRect(&left, &right) != 0;
}

// GoogleTest finds this operator through the global namespace of RECT and prints the four edges
// when a comparison fails, instead of the raw bytes of the structure.
inline std::ostream& operator<<(std::ostream& stream, const RECT& rect)
{
    return stream << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Upper bound for both the start and the exit of the program. The waits return as soon as their
// condition holds, so only a failing test takes this long.
constexpr auto startTimeout = 90s;

/// The built files the installations are made of (from the command line).
struct BuiltFiles {
    fs::path runner;
    fs::path engine;
    fs::path forcedDpiEngine;
    fs::path windowPlugin;
    fs::path screenPlugin;
    fs::path app;
    /// The product's command entry and core without the interface.
    fs::path commandApp;
    /// The recordings of real mice (tests/data/evemu).
    fs::path recordings;
};
// Filled by main before the tests run and only read afterwards. The installations copy from these
// paths, and the resource tests open the runner at its own path.
BuiltFiles built;

/// A path from the command line: build paths arrive as Unix paths, which Wine
/// shows as drive Z:.
fs::path windowsPath(std::string text)
{
    // "/build/out/pelloro.exe" becomes "Z:\build\out\pelloro.exe". A path that already starts with
    // a drive letter keeps it and only has its slashes turned.
    if (!text.empty() && text.front() == '/') {
        text = "Z:" + text;
    }
    for (char& character : text) {
        if (character == '/') {
            character = '\\';
        }
    }
    return fs::path(text);
}

// Sets an environment variable, or removes it when the value is absent, and puts the former state
// back on destruction. A child process takes over the environment at the moment it starts, so
// these objects have to exist before the RunningProgram that should see them.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::wstring name, const std::optional<std::wstring>& value) : _name(std::move(name))
    {
        // Windows limits a variable to 32767 characters, so this buffer holds the longest one with
        // its terminator.
        std::vector<wchar_t> buffer(32768);
        const DWORD length = GetEnvironmentVariableW(_name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        // A length of 0 stands for a missing variable as well as an empty one. Both leave
        // _previous absent, and the destructor then removes the variable.
        if (length > 0 && length < buffer.size()) {
            _previous = std::wstring(buffer.data(), length);
        }
        SetEnvironmentVariableW(_name.c_str(), value ? value->c_str() : nullptr);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { SetEnvironmentVariableW(_name.c_str(), _previous ? _previous->c_str() : nullptr); }

private:
    std::wstring _name;
    std::optional<std::wstring> _previous;
};

/// Polls `condition` until it holds or `timeout` has passed; whether it holds.
template<typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout)
{
    // The condition is tested before the deadline, so it runs at least once even with a timeout of
    // zero, and a change during the last sleep still counts. The steady clock keeps the wait
    // independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

/// An installation in a fresh temporary folder, removed with the object.
class Installation {
public:
    struct Options {
        bool withApp = true;
        bool forcedDpiEngine = false;
        /// The command app as data\app.so instead of the plain test app.
        bool commandApp = false;
    };

    explicit Installation(Options options)
    {
        wchar_t temporary[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temporary);
        static int counter = 0;
        folder = fs::path(temporary)
                 / (L"pelloro-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter));
        fs::remove_all(folder);
        fs::create_directories(folder / L"data");
        fs::copy_file(built.runner, folder / L"pelloro.exe");
        fs::copy_file(options.forcedDpiEngine ? built.forcedDpiEngine : built.engine, folder / built.engine.filename());
        fs::copy_file(built.windowPlugin, folder / built.windowPlugin.filename());
        fs::copy_file(built.screenPlugin, folder / built.screenPlugin.filename());
        if (options.withApp) {
            fs::copy_file(options.commandApp ? built.commandApp : built.app, folder / L"data" / L"app.so");
        }
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path program() const { return folder / L"pelloro.exe"; }
    fs::path report() const { return folder / L"report.json"; }

    /// The app's report; absent until it has written one.
    std::optional<Json> readReport() const
    {
        std::ifstream file(report(), std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // With exceptions turned off, a report caught half-written yields a discarded value. It is
        // treated like a missing one, and a polling caller simply reads again.
        Json parsed = Json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            return std::nullopt;
        }
        return parsed;
    }

    fs::path folder;
};

/// pelloro.exe started with a command line, its standard output and error
/// collected through pipes, each its own. A program still running at the end of
/// the test is ended.
class RunningProgram {
public:
    RunningProgram(const fs::path& program, const std::wstring& arguments)
    {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        HANDLE outputRead = nullptr;
        HANDLE outputWrite = nullptr;
        HANDLE errorRead = nullptr;
        HANDLE errorWrite = nullptr;
        if (!CreatePipe(&outputRead, &outputWrite, &inheritable, 0)
            || !CreatePipe(&errorRead, &errorWrite, &inheritable, 0)) {
            ADD_FAILURE() << "CreatePipe failed";
            return;
        }
        SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(errorRead, HANDLE_FLAG_INHERIT, 0);
        HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                   OPEN_EXISTING, 0, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = outputWrite;
        startup.hStdError = errorWrite;
        std::wstring commandLine = L"\"" + program.wstring() + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
        const fs::path folder = program.parent_path();
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                            &startup, &_process)) {
            ADD_FAILURE() << "CreateProcessW failed with error " << GetLastError();
            _process = {};
        }
        CloseHandle(outputWrite);
        CloseHandle(errorWrite);
        if (input != INVALID_HANDLE_VALUE) {
            CloseHandle(input);
        }
        _readers[0] = std::thread([this, outputRead] { _collect(outputRead, _standardOutput); });
        _readers[1] = std::thread([this, errorRead] { _collect(errorRead, _standardError); });
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    ~RunningProgram()
    {
        if (_process.hProcess != nullptr) {
            if (WaitForSingleObject(_process.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(_process.hProcess, 99);
                WaitForSingleObject(_process.hProcess, 30000);
            }
            CloseHandle(_process.hThread);
            CloseHandle(_process.hProcess);
        }
        _joinReaders();
    }

    /// The exit code; absent when the program is still running after `timeout`.
    std::optional<DWORD> waitForExit(std::chrono::milliseconds timeout)
    {
        if (_process.hProcess == nullptr
            || WaitForSingleObject(_process.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
            return std::nullopt;
        }
        DWORD code = 0;
        GetExitCodeProcess(_process.hProcess, &code);
        _joinReaders();
        return code;
    }

    /// Standard output and error so far.
    std::string output()
    {
        std::lock_guard lock(_outputMutex);
        return _standardOutput + _standardError;
    }
    std::string standardOutput()
    {
        std::lock_guard lock(_outputMutex);
        return _standardOutput;
    }
    std::string standardError()
    {
        std::lock_guard lock(_outputMutex);
        return _standardError;
    }

    /// The program's top-level window of the runner's class; null when none exists.
    HWND window() const
    {
        // EnumWindows takes a plain function pointer, so the lambda cannot capture anything. The
        // process id it looks for and the result travel through the LPARAM in this structure.
        struct Search {
            DWORD processId;
            HWND found;
        } search{_process.dwProcessId, nullptr};
        EnumWindows(
            [](HWND candidate, LPARAM data) -> BOOL {
                auto* wanted = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                GetWindowThreadProcessId(candidate, &owner);
                wchar_t className[64] = {};
                GetClassNameW(candidate, className, 64);
                // The class name alone would also match a window of another running instance; the
                // process id narrows it to the program started here. Returning FALSE stops the
                // enumeration at the first match.
                if (owner == wanted->processId && std::wstring(className) == pelloro::runner::Win32Window::className) {
                    wanted->found = candidate;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

private:
    void _collect(HANDLE readEnd, std::string& collected)
    {
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
            std::lock_guard lock(_outputMutex);
            collected.append(buffer, read);
        }
        CloseHandle(readEnd);
    }

    void _joinReaders()
    {
        for (std::thread& reader : _readers) {
            if (reader.joinable()) {
                reader.join();
            }
        }
    }

    PROCESS_INFORMATION _process{};
    std::thread _readers[2];
    std::mutex _outputMutex;
    std::string _standardOutput;
    std::string _standardError;
};

// The client area starts at 0, 0 in its own coordinates, so right and bottom are its width and
// height in pixels.
RECT clientRect(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

// In screen coordinates and including the frame, unlike clientRect.
RECT windowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

/// The rectangle of `child` in the client coordinates of `parent`.
RECT rectIn(HWND parent, HWND child)
{
    RECT rect = windowRect(child);
    // The RECT is passed as two points, its top left and bottom right corners. HWND_DESKTOP as the
    // source means that they are in screen coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::wstring titleOf(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// --- The program as the product starts: prepared window, arguments, close -----

struct Scale {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    /// The DPI the tests' engine library reports; absent: the real engine library.
    std::optional<std::uint32_t> forcedDpi;
    // Physical pixels per logical pixel, the DPI divided by 96: 120 / 96 = 1.25.
    double factor;
};

// GoogleTest calls this to describe the parameter, which would otherwise appear as raw bytes.
void PrintTo(const Scale& scale, std::ostream* stream)
{
    *stream << scale.name;
}

class PreparedWindow : public ::testing::TestWithParam<Scale> {
protected:
    // At a factor of 1.25 a logical width of 1100 becomes 1375 pixels and a height of 760 becomes
    // 950.
    LONG scaled(int logical) const { return static_cast<LONG>(std::lround(logical * GetParam().factor)); }
};

TEST_P(PreparedWindow, ReceivesTheArgumentsIsPreparedByTheAppAndClosesWithExitCodeZero)
{
    const Scale& scale = GetParam();
    Installation installation({.withApp = true, .forcedDpiEngine = scale.forcedDpi.has_value()});
    ScopedEnvironment report(L"PELLORO_TEST_APP_REPORT", installation.report().wstring());
    ScopedEnvironment dpi(L"PELLORO_TEST_MONITOR_DPI",
                          scale.forcedDpi ? std::optional(std::to_wstring(*scale.forcedDpi)) : std::nullopt);
    // Removed, so that a value from the caller's environment does not reach the program.
    ScopedEnvironment showAll(L"PELLORO_TEST_APP_SKIP_WINDOW", std::nullopt);

    // An empty argument between two others, one with an unpaired surrogate and one
    // beyond ASCII.
    RunningProgram program(installation.program(), L"alpha \"\" \"x\xD800y\" Gr\u00FC\u00DFe");

    // Declared outside the condition so that the last report read is still there for the failure
    // message when the wait runs out.
    std::optional<Json> written;
    const bool prepared = waitFor(
        [&] {
            written = installation.readReport();
            return written && written->contains("window") && (*written)["window"].size() == 4;
        },
        startTimeout);
    ASSERT_TRUE(prepared) << (written ? written->dump(2) : "no report") << "\n" << program.output();
    // The quotes of the command line are gone and the empty argument keeps its place. The argument
    // with the unpaired surrogate arrives as an empty string, and the last one as UTF-8. Its
    // literal is split before the "e" because that letter is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    EXPECT_EQ((*written)["arguments"], Json({"alpha", "", "", "Gr\xC3\xBC\xC3\x9F" "e"}));
    for (const char* step : {"ensureInitialized", "waitUntilReadyToShow", "show", "focus"}) {
        EXPECT_EQ((*written)["window"][step], "ok") << step;
    }

    HWND window = program.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(titleOf(window), L"Pelloro");
    EXPECT_EQ(clientRect(window), (RECT{0, 0, scaled(1100), scaled(760)}));

    // Centred in the work area of its monitor (to a pixel: the work area travels
    // in logical pixels).
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size of the structure is filled in beforehand.
    monitor.cbSize = sizeof(monitor);
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT outer = windowRect(window);
    const RECT& work = monitor.rcWork;
    // With 1920 pixels available and an extent of 1116, the offset is (1920 - 1116) / 2 = 402. A
    // window larger than the work area starts at its edge instead of at a negative offset.
    const auto centred = [](LONG start, LONG available, LONG extent) {
        return start + std::max<LONG>(0, (available - extent) / 2);
    };
    EXPECT_NEAR(outer.left, centred(work.left, work.right - work.left, outer.right - outer.left), 1) << outer;
    EXPECT_NEAR(outer.top, centred(work.top, work.bottom - work.top, outer.bottom - outer.top), 1) << outer;

    // Asked to be smaller than the minimum size, it stops there.
    SetWindowPos(window, nullptr, 0, 0, 200, 150, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The requested 200 by 150 is the outer size, while the minimum is checked on the client area:
    // 680 by 480 at 96 DPI, 850 by 600 at 120 DPI.
    EXPECT_EQ(clientRect(window), (RECT{0, 0, scaled(680), scaled(480)}));

    // Resized, the content fills the new client area.
    SetWindowPos(window, nullptr, 0, 0, scaled(1000), scaled(700), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HWND content = GetWindow(window, GW_CHILD);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(rectIn(window, content), clientRect(window));
    // Makes sure that the window really grew from its minimum. Without this, the comparison above
    // could hold although the resize had no effect.
    EXPECT_GT(clientRect(window).right, scaled(680));

    // Posted, not sent, so the test does not wait inside the program's message handling but goes
    // on to wait for its exit.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.waitForExit(startTimeout), std::optional<DWORD>(0)) << program.output();
}

INSTANTIATE_TEST_SUITE_P(Monitors, PreparedWindow,
                         ::testing::Values(Scale{"RealEngineAt96Dpi", std::nullopt, 1.0},
                                           Scale{"At120Dpi", 120, 1.25}),
                         [](const ::testing::TestParamInfo<Scale>& scale) { return std::string(scale.param.name); });

// --- Failure -------------------------------------------------------------------

TEST(ProgramFailure, WithoutTheAppLibraryExitsWithOneAndSaysWhyOnStandardError)
{
    Installation installation({.withApp = false});
    RunningProgram program(installation.program(), L"");

    // Has to come before the output is searched, because waitForExit also waits for the last of
    // the text to be read.
    EXPECT_EQ(program.waitForExit(startTimeout), std::optional<DWORD>(1));
    EXPECT_NE(program.output().find("Failed to create view controller."), std::string::npos) << program.output();
}

// --- A command line the app carries out without a window -------------------------

/// Lines of `text` (without their line ends).
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t stop = end == std::string::npos ? text.size() : end;
        lines.push_back(text.substr(start, stop - start - (stop > start && text[stop - 1] == '\r' ? 1 : 0)));
        start = stop + 1;
    }
    return lines;
}

TEST(AnalyseCommand, PrintsTheReportOfARecordingOnStandardOutputThroughAPipe)
{
    Installation installation({.commandApp = true});
    const fs::path recording = built.recordings / L"bluetooth-touch-mouse.events";
    RunningProgram program(installation.program(), L"--analyse \"" + recording.wstring() + L"\"");

    ASSERT_EQ(program.waitForExit(startTimeout), std::optional<DWORD>(0)) << program.output();
    EXPECT_EQ(program.standardError(), "");
    const Json report = Json::parse(program.standardOutput(), nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << program.standardOutput();
    EXPECT_EQ(report["format"], "evemu");
    ASSERT_EQ(report["devices"].size(), 1u) << report.dump(2);
    const Json& device = report["devices"][0];
    EXPECT_EQ(device["name"], "Ultrathin Touch Mouse");
    EXPECT_EQ(device["reports"], 349);
    for (const char* key : {"rate_hz", "nominal_hz", "median_interval_ms", "jitter_ms", "missed", "bunched"}) {
        EXPECT_TRUE(device.contains(key)) << key;
    }
    EXPECT_EQ(device["nominal_hz"], nullptr) << "a Bluetooth mouse polls at no USB rate";
}

TEST(AnalyseCommand, AFileThatIsMissingOrNoRecordingGivesOneLineOnStandardErrorAndExitCodeOne)
{
    Installation installation({.commandApp = true});
    const fs::path garbage = installation.folder / L"garbage.events";
    std::ofstream(garbage, std::ios::binary) << "This is no recording.\n\x01\x02\x03\n";
    const fs::path missing = installation.folder / L"missing.events";
    const std::pair<fs::path, std::string> cases[] = {
        {missing, "Cannot read "},
        {garbage, " is not a recording: "},
    };
    for (const auto& [file, sentence] : cases) {
        SCOPED_TRACE(file.string());
        // English whatever the machine says, and no saved choice to find.
        ScopedEnvironment language(L"HARNOX_LOCALE", L"en");
        ScopedEnvironment data(L"HARNOX_DATA_DIR", installation.folder.wstring());
        RunningProgram program(installation.program(), L"--analyse \"" + file.wstring() + L"\"");

        ASSERT_EQ(program.waitForExit(startTimeout), std::optional<DWORD>(1)) << program.output();
        EXPECT_EQ(program.standardOutput(), "");
        const auto lines = linesOf(program.standardError());
        ASSERT_EQ(lines.size(), 1u) << program.standardError();
        EXPECT_NE(lines[0].find(sentence), std::string::npos) << lines[0];
    }
}

// --- Resources of the executable ------------------------------------------------

/// A resource of the executable as bytes; empty when it is missing.
std::string resourceOf(HMODULE module, LPCWSTR name, LPCWSTR type)
{
    // Each step runs only if the one before it succeeded. The locked data belongs to the loaded
    // module, so the bytes are copied and stay usable after FreeLibrary.
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    return data != nullptr ? std::string(static_cast<const char*>(data), SizeofResource(module, found)) : std::string();
}

TEST(ProgramResources, IconGroupHasTheSevenSizesAt32BitsPerPixel)
{
    // Loaded as data only: the resources can be read, but no code of the executable runs in the
    // test process.
    HMODULE module = LoadLibraryExW(built.runner.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    const std::string group = resourceOf(module, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON

    // GRPICONDIR: reserved, type 1, count; then 14-byte entries: width, height
    // (0 = 256), colour count, reserved, planes, bits per pixel, size, id.
    ASSERT_GE(group.size(), 6u);
    // Reads a little-endian 16-bit number: the bytes 0x20 0x00 give 32. The casts to unsigned char
    // keep bytes from 0x80 upwards from turning negative. The offset is not checked here; the size
    // assertions around the calls keep it in range.
    const auto word = [&group](std::size_t offset) {
        return static_cast<unsigned>(static_cast<unsigned char>(group[offset]))
               | static_cast<unsigned>(static_cast<unsigned char>(group[offset + 1])) << 8;
    };
    EXPECT_EQ(word(2), 1u);
    const unsigned count = word(4);
    // Guards the reads in the loop below. Seven images need exactly 6 + 14 * 7 = 104 bytes.
    ASSERT_EQ(group.size(), 6u + 14u * count);
    std::vector<unsigned> sizes;
    for (unsigned index = 0; index < count; ++index) {
        const std::size_t entry = 6 + 14 * index;
        const unsigned width = static_cast<unsigned char>(group[entry]);
        const unsigned height = static_cast<unsigned char>(group[entry + 1]);
        EXPECT_EQ(width, height);
        EXPECT_EQ(word(entry + 6), 32u) << "bits per pixel of image " << index;
        // One byte cannot hold 256, so that size is stored as 0 and turned back here. The
        // comparison after the loop also fixes the order of the images.
        sizes.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(sizes, (std::vector<unsigned>{16, 24, 32, 48, 64, 128, 256}));
    FreeLibrary(module);
}

TEST(ProgramResources, VersionBlockNamesTheProductAndTheMaker)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(built.runner.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(built.runner.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first, so this is 0 in the high word and 1 in the low word. The
    // MS field holds the first two numbers of the version, the LS field the last two.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(1, 0)); // 0.1
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0)); // .0.1
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                               &length));
    // One pair of language and code page takes two words, that is four bytes.
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x0409); // US English
    EXPECT_EQ(translation[1], 1252);

    // Looks a string up under the language and code page checked above, written in hexadecimal:
    // 0x0409 and 1252 = 0x04E4 give 040904E4. A missing entry yields a placeholder, so the
    // comparison fails with a readable message instead of following a null pointer.
    const auto text = [&block](const std::wstring& name) {
        wchar_t* value = nullptr;
        UINT characters = 0;
        const std::wstring path = L"\\StringFileInfo\\040904E4\\" + name;
        if (!VerQueryValueW(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &characters)
            || value == nullptr) {
            return std::wstring(L"(missing)");
        }
        return std::wstring(value);
    };
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"CompanyName", L"Harnox"},         {L"FileDescription", L"Pelloro"}, {L"ProductName", L"Pelloro"},
        {L"InternalName", L"pelloro"},       {L"OriginalFilename", L"pelloro.exe"},
        {L"FileVersion", L"0.1.0+1"},        {L"ProductVersion", L"0.1.0+1"},
    };
    for (const auto& [name, value] : expected) {
        // The names are plain ASCII, so narrowing them character by character for the message
        // loses nothing.
        EXPECT_EQ(text(name), value) << std::string(name, name + std::wcslen(name));
    }
    EXPECT_NE(text(L"LegalCopyright").find(L"Harnox"), std::wstring::npos);
}

TEST(ProgramResources, ManifestAsksForNoElevationPerMonitorDpiAndWindowsTen)
{
    HMODULE module = LoadLibraryExW(built.runner.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    const std::string manifest = resourceOf(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    FreeLibrary(module);

    // The parts are searched for as literal text, so a different spacing or quoting in the
    // manifest fails the test even where the XML means the same.
    for (const char* part : {R"(level="asInvoker")", R"(uiAccess="false")", ">PerMonitorV2<",
                             R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part << " in\n" << manifest;
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const std::pair<std::string, fs::path*> options[] = {
        {"--runner=", &built.runner},
        {"--engine=", &built.engine},
        {"--forced-dpi-engine=", &built.forcedDpiEngine},
        {"--window-plugin=", &built.windowPlugin},
        {"--screen-plugin=", &built.screenPlugin},
        {"--app=", &built.app},
        {"--command-app=", &built.commandApp},
        {"--recordings=", &built.recordings},
    };
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        for (const auto& [prefix, target] : options) {
            if (argument.rfind(prefix, 0) == 0) {
                *target = windowsPath(argument.substr(prefix.size()));
            }
        }
    }
    for (const auto& [prefix, target] : options) {
        if (target->empty()) {
            std::cerr << "missing " << prefix << "PATH\n";
            return 2;
        }
    }
    // Wine starts its desktop process (explorer.exe /desktop) for the first
    // window of a session, from whichever process asks, and hands it that
    // process's standard handles. Were the first program under test to ask, the
    // desktop would hold the write end of that program's output pipe for as long
    // as the session lives, and reading the output to its end would never finish.
    // Asked for here, the desktop process starts from this process instead.
    (void)GetDesktopWindow();
    return RUN_ALL_TESTS();
}
