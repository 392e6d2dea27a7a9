// An app library for the engine's tests: its entries record how they were called,
// and the tests read the record back through EntryAppRecord.

#include "engine/engine_c_api.h"

#include <cstdint>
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

/// Every entry call so far, as "entry|arg|arg;" per call.
ENTRY_APP_EXPORT const char* EntryAppRecord()
{
    return record.c_str();
}

ENTRY_APP_EXPORT void EntryAppReset()
{
    record.clear();
}
