// The app library through LoadLibraryW.

#include "core/AppLibrary.h"

#include <windows.h>

namespace pelloro::engine {

void* AppLibrary::_load(const std::filesystem::path& path, std::string& error)
{
    HMODULE module = LoadLibraryW(path.c_str());
    if (module == nullptr) {
        error = "cannot load " + displayName(path) + " (error " + std::to_string(GetLastError()) + ")";
    }
    return reinterpret_cast<void*>(module);
}

AppLibrary::~AppLibrary()
{
    // The module is simply kept: FreeLibrary would unmap it.
}

EngineAppEntry AppLibrary::entry(const std::string& name) const
{
    FARPROC address = GetProcAddress(reinterpret_cast<HMODULE>(_handle), _entryName(name).c_str());
    return reinterpret_cast<EngineAppEntry>(reinterpret_cast<void*>(address));
}

} // namespace pelloro::engine
