// EngineRunAppCommand: the app's command line, carried out before the runner
// creates an engine or a window. No exception leaves this file.

#include "AppLibrary.h"
#include "EngineProject.h"

#include <exception>
#include <string>
#include <vector>

namespace {

// Hands the text over by pointer and length; the bytes last only for the call, so a receiver that
// keeps them must copy them.
void writeError(const EngineCommandOutput* output, const std::string& text)
{
    if (output != nullptr && output->write != nullptr) {
        output->write(ENGINE_COMMAND_STANDARD_ERROR, text.data(), text.size(), output->userData);
    }
}

} // namespace

extern "C" bool EngineRunAppCommand(const EngineProperties* properties, const EngineCommandOutput* output,
                                    int32_t* exitCode)
{
    if (properties == nullptr || output == nullptr || exitCode == nullptr || properties->entryPointArgc <= 0) {
        return false;
    }
    try {
        using pelloro::engine::AppLibrary;
        const auto project = pelloro::engine::EngineProject::fromProperties(*properties);
        // Checked before resolving: joining an empty path to the executable's folder gives the
        // folder itself, such as /opt/app/, which the empty check in AppLibrary::open would let
        // through.
        if (project.appLibraryPath.empty()) {
            return false;
        }
        std::string error;
        // The same library the view controller loads later: loading it twice
        // maps it once.
        const auto library = AppLibrary::open(AppLibrary::resolve(std::filesystem::path(project.appLibraryPath)), error);
        const EngineAppCommandEntry command = library != nullptr ? library->commandEntry() : nullptr;
        if (command == nullptr) {
            return false;
        }
        // Borrows the strings of `project`, which must outlive the call. No null pointer follows
        // the last one: for two arguments the command gets 2 and may read argv[0] and argv[1].
        std::vector<const char*> argv;
        for (const auto& argument : project.entryPointArguments) {
            argv.push_back(argument.c_str());
        }
        std::int32_t code = 0;
        // A throw means the command had begun, so it counts as handled, with exit code 1; false
        // would tell the caller that there was no command.
        try {
            if (!command(static_cast<std::int32_t>(argv.size()), argv.data(), output, &code)) {
                return false;
            }
        } catch (const std::exception& failure) {
            writeError(output, std::string("engine: the app's command failed: ") + failure.what() + "\n");
            code = 1;
        } catch (...) {
            writeError(output, "engine: the app's command failed\n");
            code = 1;
        }
        *exitCode = code;
        return true;
    } catch (...) {
        return false;
    }
}
