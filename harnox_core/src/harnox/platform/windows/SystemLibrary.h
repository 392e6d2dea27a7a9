#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace harnox {

struct LibraryDeleter {
    void operator()(HMODULE module) const noexcept { FreeLibrary(module); }
};

/// A loaded library, released when the owner goes.
using UniqueLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter>;

/// A function looked up in a library that stays loaded while this value lives.
template <class Function>
struct LibraryFunction {
    UniqueLibrary library;
    Function function = nullptr;
};

/// Loads `libraryName` and looks up `functionName` in it. Throws
/// std::runtime_error naming the library or the function when either fails.
template <class Function>
LibraryFunction<Function> loadLibraryFunction(const wchar_t* libraryName, const char* libraryDisplayName,
                                              const char* functionName)
{
    static_assert(std::is_pointer_v<Function>);
    UniqueLibrary library(LoadLibraryW(libraryName));
    if (!library) {
        throw std::runtime_error(std::string("cannot load ") + libraryDisplayName + " (code " +
                                 std::to_string(GetLastError()) + ")");
    }
    const FARPROC address = GetProcAddress(library.get(), functionName);
    if (address == nullptr) {
        throw std::runtime_error(std::string("cannot find ") + functionName + " in " + libraryDisplayName +
                                 " (code " + std::to_string(GetLastError()) + ")");
    }
    // FARPROC is the generic function pointer; the caller names the real type.
    return {std::move(library), reinterpret_cast<Function>(reinterpret_cast<void*>(address))};
}

} // namespace harnox
