/*
 * Looks up a variable by walking the process's environment, returning an exact match at once and
 * keeping the first match that differs only in case as a fallback.
 */
#include "harnox/platform/Environment.h"

#include <cstring>

extern char** environ;

namespace harnox {
namespace {

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> SystemEnvironment::variable(std::string_view name) const
{
    // POSIX names are case-sensitive, so the whole environment is searched.
    std::optional<std::string_view> found;
    // The array ends with a null pointer, and environ itself can be null when the environment has
    // been cleared.
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view entryName = text.substr(0, equals);
        if (entryName == name) {
            return std::string(text.substr(equals + 1));
        }
        if (!found && equalIgnoringAsciiCase(entryName, name)) {
            // With Path=a ahead of PATH=b, a lookup of PATH notes a here but still returns b when
            // the loop reaches the exact name.
            found = text.substr(equals + 1);
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return std::string(*found);
}

} // namespace harnox
