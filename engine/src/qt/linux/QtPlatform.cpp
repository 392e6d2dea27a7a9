// What the Qt engine asks of Linux: the program's name, whether there is a display,
// and the scale of a screen.

#include "ViewSurface.h"
#include "core/ExecutablePath.h"
#include "core/ViewBackend.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pelloro::engine {

namespace {

constexpr double baseDpi = 96.0;

} // namespace

std::string runningProgramName()
{
    const auto executable = runningExecutablePath();
    return executable.empty() ? std::string("pelloro") : executable.filename().string();
}

bool platformCanShowViews()
{
    // Without any display Qt's default platform ends the process on the spot; the
    // engine fails instead, so that the runner can report it and exit normally.
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (QCoreApplication::instance() == nullptr && !isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY")
        && !isSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "engine: no display to show the view on\n");
        return false;
    }
    return true;
}

std::uint32_t platformMonitorDpi(EngineMonitor monitor)
{
    if (qApp == nullptr) {
        return static_cast<std::uint32_t>(baseDpi);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (monitor != nullptr) {
        screen = nullptr;
        for (const QScreen* candidate : QGuiApplication::screens()) {
            if (candidate == monitor) {
                screen = candidate;
            }
        }
    }
    if (screen == nullptr) {
        return static_cast<std::uint32_t>(baseDpi);
    }
    return static_cast<std::uint32_t>(std::lround(baseDpi * screen->devicePixelRatio()));
}

} // namespace pelloro::engine
