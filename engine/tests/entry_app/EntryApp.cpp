// An app library for the engine's tests: its entries record how they were called,
// and the tests read the record back through EntryAppRecord.

#include "engine/engine_c_api.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#define ENTRY_APP_EXPORT extern "C" __declspec(dllexport)
#else
#define ENTRY_APP_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

std::string record;

void recordCall(const char* entry, std::int32_t argc, const char* const* argv)
{
    record += entry;
    record += argv == nullptr ? "(no argv)" : "";
    for (std::int32_t index = 0; index < argc && argv != nullptr; ++index) {
        record += "|";
        record += argv[index];
    }
    record += ";";
}

} // namespace

ENTRY_APP_EXPORT void EngineAppMain(std::int32_t argc, const char* const* argv)
{
    recordCall("default", argc, argv);
}

ENTRY_APP_EXPORT void AlternativeEntry(std::int32_t argc, const char* const* argv)
{
    recordCall("alternative", argc, argv);
}

/// A command line that starts with "--echo" is a command: each further argument
/// goes to standard output on a line of its own, "done" to standard error, and
/// the exit code is the number of arguments. "--throw" is a command that fails.
ENTRY_APP_EXPORT bool EngineAppCommand(std::int32_t argc, const char* const* argv, const EngineCommandOutput* output,
                                       std::int32_t* exitCode)
{
    const std::string first = argv[0];
    if (first == "--throw") {
        throw std::runtime_error("thrown");
    }
    if (first != "--echo") {
        return false;
    }
    for (std::int32_t index = 1; index < argc; ++index) {
        const std::string line = std::string(argv[index]) + "\n";
        output->write(ENGINE_COMMAND_STANDARD_OUTPUT, line.data(), line.size(), output->userData);
    }
    output->write(ENGINE_COMMAND_STANDARD_ERROR, "done\n", 5, output->userData);
    *exitCode = argc;
    return true;
}

/// Every entry call so far, as "entry|arg|arg;" per call.
ENTRY_APP_EXPORT const char* EntryAppRecord()
{
    return record.c_str();
}

ENTRY_APP_EXPORT void EntryAppReset()
{
    record.clear();
}
