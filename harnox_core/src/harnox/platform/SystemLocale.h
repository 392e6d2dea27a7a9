#pragma once

#include "harnox/platform/Environment.h"

#include <optional>
#include <string>

namespace harnox {

/// The current user's locale as the operating system names it.
class SystemLocale {
public:
    virtual ~SystemLocale() = default;

    /// A locale name that begins with the language code, followed by "-", "_" or
    /// nothing (for example "de-DE", "pt_BR", "ja"); absent when the system names none.
    virtual std::optional<std::string> localeName() const = 0;
};

/// The locale of the user running this process: the user's default locale name
/// on Windows, the locale variables elsewhere (see `posixLocaleName`).
class UserSystemLocale final : public SystemLocale {
public:
    std::optional<std::string> localeName() const override;
};

/// The messages locale that the POSIX locale variables select: the first
/// non-empty of LC_ALL, LC_MESSAGES and LANG, without its codeset (".UTF-8") and
/// modifier ("@euro"). The portable locales "C" and "POSIX" name no language and
/// give absent, as does no variable at all.
std::optional<std::string> posixLocaleName(const Environment& environment);

} // namespace harnox
