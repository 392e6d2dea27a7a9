// What loading the app library means on every platform; the loading itself is in
// posix/ and windows/.

#include "AppLibrary.h"

#include "ExecutablePath.h"

namespace pelloro::engine {

std::unique_ptr<AppLibrary> AppLibrary::open(const std::filesystem::path& path, std::string& error)
{
    // Refused here, so the platform's _load is not called with an empty path.
    if (path.empty()) {
        error = "no app library path";
        return nullptr;
    }
    void* handle = _load(path, error);
    // The constructor is private, so std::make_unique cannot reach it.
    return handle != nullptr ? std::unique_ptr<AppLibrary>(new AppLibrary(handle)) : nullptr;
}

std::filesystem::path AppLibrary::executableFolder()
{
    const std::filesystem::path executable = runningExecutablePath();
    // For /opt/app/run this gives /opt/app; when the path is unknown, relative libraries are
    // looked up from the current directory.
    return executable.empty() ? std::filesystem::current_path() : executable.parent_path();
}

std::string AppLibrary::displayName(const std::filesystem::path& path)
{
    // u8string yields std::u8string from C++20 on and std::string before, so copying through
    // iterators compiles with both.
    const auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::filesystem::path AppLibrary::resolve(const std::filesystem::path& relative)
{
    return relative.is_absolute() ? relative : executableFolder() / relative;
}

std::string AppLibrary::_entryName(const std::string& name)
{
    return name.empty() ? std::string(ENGINE_APP_DEFAULT_ENTRY) : name;
}

} // namespace pelloro::engine
