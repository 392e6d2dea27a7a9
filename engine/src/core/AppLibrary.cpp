#include "AppLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <system_error>
#include <vector>

namespace pelloro::engine {

std::filesystem::path AppLibrary::executableFolder()
{
#ifdef _WIN32
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return std::filesystem::current_path();
        }
        if (length < buffer.size()) {
            return std::filesystem::path(std::wstring(buffer.data(), length)).parent_path();
        }
        buffer.resize(buffer.size() * 2);
    }
#else
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : executable.parent_path();
#endif
}

std::string AppLibrary::displayName(const std::filesystem::path& path)
{
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path AppLibrary::resolve(const std::filesystem::path& relative)
{
    return relative.is_absolute() ? relative : executableFolder() / relative;
}

std::unique_ptr<AppLibrary> AppLibrary::open(const std::filesystem::path& path, std::string& error)
{
    if (path.empty()) {
        error = "no app library path";
        return nullptr;
    }
#ifdef _WIN32
    HMODULE module = LoadLibraryW(path.c_str());
    if (module == nullptr) {
        error = "cannot load " + displayName(path) + " (error " + std::to_string(GetLastError()) + ")";
        return nullptr;
    }
    return std::unique_ptr<AppLibrary>(new AppLibrary(reinterpret_cast<void*>(module)));
#else
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "cannot load " + displayName(path);
        return nullptr;
    }
    return std::unique_ptr<AppLibrary>(new AppLibrary(handle));
#endif
}

AppLibrary::~AppLibrary()
{
#ifndef _WIN32
    // Loaded with RTLD_NODELETE: this drops the reference but keeps the code mapped.
    dlclose(_handle);
#endif
    // On Windows the module is simply kept: FreeLibrary would unmap it.
}

void* AppLibrary::_symbol(const char* name) const
{
#ifdef _WIN32
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(_handle), name));
#else
    return dlsym(_handle, name);
#endif
}

EngineAppEntry AppLibrary::entry(const std::string& name) const
{
    const std::string symbol = name.empty() ? std::string(ENGINE_APP_DEFAULT_ENTRY) : name;
    return reinterpret_cast<EngineAppEntry>(_symbol(symbol.c_str()));
}

EngineAppCommandEntry AppLibrary::commandEntry() const
{
    return reinterpret_cast<EngineAppCommandEntry>(_symbol(ENGINE_APP_COMMAND_ENTRY));
}

} // namespace pelloro::engine
