// The pelloro program on Linux: builds the engine project, creates the engine and
// its view (which is the top-level window here), registers the plug-ins, shows the
// window after the first frame and runs the loop until the window is closed.
// Exit code 0 after a close, 1 when the view cannot be created. A command line
// that the app carries out by itself (`pelloro --analyse FILE`) runs first, with
// no engine and no window, and ends the program with its own exit code.

#include "engine/engine_c_api.h"
#include "screen_info_plugin.h"
#include "window_management_plugin.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#ifndef PELLORO_RUNNER_REGISTERS_WINDOW_PLUGIN
#define PELLORO_RUNNER_REGISTERS_WINDOW_PLUGIN 1
#endif

namespace {

constexpr std::int32_t initialWidth = 1280;
constexpr std::int32_t initialHeight = 720;
constexpr const char* initialTitle = "pelloro";

/// What the engine is told to load; paths relative to the program's folder.
struct EngineProject {
    std::string assetsPath;
    std::string icuDataPath;
    std::string appLibraryPath;
    std::string entryPointName;
    std::vector<std::string> entryPointArguments;
    std::int32_t gpuPreference = 0;
    std::int32_t uiThreadPolicy = 0;
};

EngineProject buildProject(const std::string& dataFolder, std::vector<std::string> arguments)
{
    EngineProject project;
    project.assetsPath = dataFolder;
    project.icuDataPath = dataFolder + "/icudtl.dat";
    project.appLibraryPath = dataFolder + "/app.so";
    project.entryPointArguments = std::move(arguments);
    return project;
}

/// The command-line arguments without the program name, in order.
std::vector<std::string> argumentsOf(int argc, char** argv)
{
    std::vector<std::string> arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.emplace_back(argv[index] != nullptr ? argv[index] : "");
    }
    return arguments;
}

/// Calls `use` with the engine properties of `project`, valid during the call.
template <typename Use>
auto withProperties(const EngineProject& project, Use use)
{
    std::vector<const char*> argv;
    for (const auto& argument : project.entryPointArguments) {
        argv.push_back(argument.c_str());
    }
    const EngineProperties properties{project.assetsPath.c_str(),
                                      project.icuDataPath.c_str(),
                                      project.appLibraryPath.c_str(),
                                      project.entryPointName.c_str(),
                                      static_cast<std::int32_t>(argv.size()),
                                      argv.empty() ? nullptr : argv.data(),
                                      project.gpuPreference,
                                      project.uiThreadPolicy};
    return use(properties);
}

EngineRef createEngine(const EngineProject& project)
{
    return withProperties(project, [](const EngineProperties& properties) { return EngineCreate(&properties); });
}

/// A command's output goes to this process's standard output and error as it is.
void writeCommandOutput(std::int32_t stream, const char* text, size_t size, void* /*userData*/)
{
    std::FILE* file = stream == ENGINE_COMMAND_STANDARD_ERROR ? stderr : stdout;
    std::fwrite(text, 1, size, file);
    std::fflush(file);
}

/// The exit code of the command the app carried out; none when the arguments
/// are no command.
std::optional<std::int32_t> runAppCommand(const EngineProject& project)
{
    const EngineCommandOutput output{sizeof(EngineCommandOutput), writeCommandOutput, nullptr};
    std::int32_t exitCode = 0;
    const bool handled = withProperties(project, [&](const EngineProperties& properties) {
        return EngineRunAppCommand(&properties, &output, &exitCode);
    });
    return handled ? std::optional(exitCode) : std::nullopt;
}

void RegisterPluginLibraries(EngineRef engine)
{
    RegisterScreenPlugin(EngineGetPluginRegistrar(engine, SCREEN_PLUGIN_REGISTRATION_NAME));
#if PELLORO_RUNNER_REGISTERS_WINDOW_PLUGIN
    RegisterWindowPlugin(EngineGetPluginRegistrar(engine, WINDOW_PLUGIN_REGISTRATION_NAME));
#endif
}

/// For start-up measurements, opt-in through PELLORO_REPORT_FIRST_FRAME=1: prints
/// "first-frame <microseconds since the Unix epoch>" when the first frame is done.
void reportFirstFrame()
{
    const char* report = std::getenv("PELLORO_REPORT_FIRST_FRAME");
    if (report == nullptr || std::strcmp(report, "1") != 0) {
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::printf("first-frame %lld\n", static_cast<long long>(microseconds));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const EngineProject project = buildProject("data", argumentsOf(argc, argv));
    if (const std::optional<std::int32_t> exitCode = runAppCommand(project)) {
        return *exitCode;
    }

    EngineRef engine = createEngine(project);
    ViewControllerRef controller =
        engine != nullptr ? ViewControllerCreate(initialWidth, initialHeight, engine) : nullptr;
    if (controller == nullptr) {
        std::fputs("Failed to create view controller.\n", stderr);
        return 1;
    }
    ViewRef view = ViewControllerGetView(controller);
    ViewSetWindowTitle(view, initialTitle);
    RegisterPluginLibraries(engine);

    // The window stays hidden until the engine has drawn its first frame; the app
    // may show it earlier through the window-management plug-in.
    EngineSetNextFrameCallback(engine, [](void* shownView) {
        reportFirstFrame();
        ViewShowWindow(static_cast<ViewRef>(shownView));
    }, view);
    ViewControllerForceRedraw(controller);

    ViewControllerRunLoop(controller);
    ViewControllerDestroy(controller);
    return 0;
}
