// The app library through the dynamic loader.

#include "core/AppLibrary.h"

#include <dlfcn.h>

namespace pelloro::engine {

void* AppLibrary::_load(const std::filesystem::path& path, std::string& error)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "cannot load " + displayName(path);
    }
    return handle;
}

AppLibrary::~AppLibrary()
{
    // Loaded with RTLD_NODELETE: this drops the reference but keeps the code mapped.
    dlclose(_handle);
}

EngineAppEntry AppLibrary::entry(const std::string& name) const
{
    return reinterpret_cast<EngineAppEntry>(dlsym(_handle, _entryName(name).c_str()));
}

} // namespace pelloro::engine
