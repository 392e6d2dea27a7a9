// The app library's command entry: the engine offers it the command line before
// the runner creates any window. Pelloro's one command, `--analyse FILE`, runs
// here without the interface; any other arguments are left to the usual start,
// which ignores them.
#include "PelloroIdentity.h"
#include "harnox/app/CommandLineLocale.h"
#include "pelloro/recording/AnalyseCommand.h"

#include "engine/AppBinding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// A command's text through the runner's output.
class RunnerOutput final : public pelloro::recording::CommandOutput {
public:
    explicit RunnerOutput(const EngineCommandOutput& output) : _output(output) {}

    void standardOutput(std::string_view text) override { _write(ENGINE_COMMAND_STANDARD_OUTPUT, text); }
    void standardError(std::string_view text) override { _write(ENGINE_COMMAND_STANDARD_ERROR, text); }

private:
    void _write(std::int32_t stream, std::string_view text)
    {
        if (_output.write != nullptr) {
            _output.write(stream, text.data(), text.size(), _output.userData);
        }
    }

    const EngineCommandOutput& _output;
};

} // namespace

extern "C" ENGINE_APP_ENTRY bool EngineAppCommand(std::int32_t argc, const char* const* argv,
                                                  const EngineCommandOutput* output, std::int32_t* exitCode)
{
    if (argv == nullptr || output == nullptr || exitCode == nullptr) {
        return false;
    }
    const std::vector<std::string> arguments(argv, argv + argc);
    RunnerOutput runnerOutput(*output);
    const auto code = pelloro::recording::runCommandLine(
        arguments, [] { return harnox::commandLineLocale(pelloro::pelloroIdentity()); }, runnerOutput);
    if (!code) {
        return false;
    }
    *exitCode = *code;
    return true;
}
