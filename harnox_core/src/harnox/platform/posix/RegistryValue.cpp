#include "harnox/platform/InstallerLanguage.h"

namespace harnox::detail {

std::optional<std::string> readRegistryValue(RegistryHive, std::string_view)
{
    // There is no registry here; installers record no language.
    return std::nullopt;
}

} // namespace harnox::detail
