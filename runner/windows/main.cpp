// pelloro.exe: the process entry. Prepares the process (a console for diagnostics
// where one is wanted, COM), creates the top-level window that hosts the engine
// with the app, and runs the message loop until the window is closed.
// Exit code 0 after a close, 1 when the window or the engine's view cannot be
// created. No message boxes: failures show only in the exit code (and on standard
// error where a console is attached). A command line that the app carries out by
// itself (`pelloro --analyse FILE`) runs before any window and ends the process
// with its own exit code.

#include "AppCommand.h"
#include "DebugConsole.h"
#include "EngineProject.h"
#include "HostWindow.h"
#include "Utf8Arguments.h"

#include <windows.h>
#include <objbase.h>

#include <cstdlib>
#include <optional>
#include <utility>

int APIENTRY wWinMain(HINSTANCE instance, HINSTANCE previousInstance, wchar_t* commandLine, int showCommand)
{
    // The command line is read again from the process, and the window always
    // starts normal: none of the four is used.
    (void)instance, (void)previousInstance, (void)commandLine, (void)showCommand;
    using namespace pelloro::runner;

    // Started from a command prompt: its console takes the output. Otherwise a
    // console of its own only under a debugger.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) {
        OpenDebugConsole();
    }

    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project = EngineProject::FromDataFolder(L"data");
    project.entryPointArguments = ArgumentsAsUtf8();

    if (const std::optional<std::int32_t> exitCode = RunAppCommand(project)) {
        CoUninitialize();
        return *exitCode;
    }

    HostWindow window(project);
    if (!window.Create(L"pelloro", WindowOrigin{10, 10}, WindowSize{1280, 720})) {
        return EXIT_FAILURE;
    }
    window.SetQuitWhenClosed(true);

    MSG message;
    // GetMessageW answers -1 only on an error; the loop ends then too, rather than
    // spinning on it.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    return EXIT_SUCCESS;
}
