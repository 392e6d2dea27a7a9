#pragma once

#include "engine/engine_c_api.h"

#include <filesystem>
#include <memory>
#include <string>

namespace pelloro::engine {

/// The app library, loaded from a path relative to the running executable's folder
/// (an absolute path is taken as it is). The loading itself is the platform's
/// (posix/AppLibraryLoading.cpp, windows/AppLibraryLoading.cpp).
///
/// The library is never unmapped once loaded: code of the app may still be
/// referenced by toolkit objects (type registrations, pending callbacks) after the
/// engine ends, and its static objects are destroyed at process exit instead.
class AppLibrary {
public:
    /// Loads the library; null with `error` set when it cannot be loaded.
    static std::unique_ptr<AppLibrary> open(const std::filesystem::path& path, std::string& error);
    ~AppLibrary();
    AppLibrary(const AppLibrary&) = delete;
    AppLibrary& operator=(const AppLibrary&) = delete;

    /// The entry named `name`, or ENGINE_APP_DEFAULT_ENTRY when `name` is empty;
    /// null when the library exports no such symbol.
    EngineAppEntry entry(const std::string& name) const;

    /// `relative` resolved against the folder of the running executable.
    static std::filesystem::path resolve(const std::filesystem::path& relative);
    static std::filesystem::path executableFolder();
    /// `path` as UTF-8 text for messages (never throws on unconvertible names).
    static std::string displayName(const std::filesystem::path& path);

private:
    explicit AppLibrary(void* handle) : _handle(handle) {}

    /// The platform's handle of the library at `path`; null with `error` set.
    static void* _load(const std::filesystem::path& path, std::string& error);
    /// The symbol `entry` looks up for `name`.
    static std::string _entryName(const std::string& name);

    void* _handle;
};

} // namespace pelloro::engine
