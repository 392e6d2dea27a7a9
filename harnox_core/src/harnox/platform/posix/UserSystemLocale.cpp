/*
 * Takes the user's locale from the POSIX variables of this process's environment.
 */
#include "harnox/platform/SystemLocale.h"

namespace harnox {

std::optional<std::string> UserSystemLocale::localeName() const
{
    return posixLocaleName(SystemEnvironment());
}

} // namespace harnox
