// What the Qt engine asks of Windows: the program's name and the scale of a
// monitor (from Shcore, looked up at run time, also before Qt has started).

#include "ViewSurface.h"
#include "core/ExecutablePath.h"
#include "core/ViewBackend.h"

#include "win32_support/MonitorDpi.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pelloro::engine {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool hasPlatformPlugin(const std::filesystem::path& pluginFolder)
{
    std::error_code error;
    return std::filesystem::is_regular_file(pluginFolder / L"platforms" / L"qwindows.dll", error)
        || std::filesystem::is_regular_file(pluginFolder / L"platforms" / L"qwindowsd.dll", error);
}

} // namespace

std::string runningProgramName()
{
    const std::u8string name = runningExecutablePath().filename().u8string();
    return name.empty() ? std::string("pelloro.exe") : std::string(name.begin(), name.end());
}

bool platformCanShowViews()
{
    // Without its platform plug-in Qt ends the process on the spot, with a message
    // box; the engine fails instead, so that the runner reports it and exits 1.
    // Where the environment chooses a platform or a plug-in folder, Qt is trusted.
    if (QCoreApplication::instance() != nullptr || isSet("QT_QPA_PLATFORM") || isSet("QT_QPA_PLATFORM_PLUGIN_PATH")
        || isSet("QT_PLUGIN_PATH")) {
        return true;
    }
    const std::filesystem::path programFolder = runningExecutablePath().parent_path();
    const std::filesystem::path qtPlugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdWString();
    if ((!programFolder.empty() && hasPlatformPlugin(programFolder)) || hasPlatformPlugin(qtPlugins)) {
        return true;
    }
    std::fprintf(stderr, "engine: Qt's platform plug-in (platforms\\qwindows.dll) is missing beside the program\n");
    return false;
}

std::uint32_t platformMonitorDpi(EngineMonitor monitor)
{
    return win32::shcoreMonitorDpi(monitor);
}

} // namespace pelloro::engine
