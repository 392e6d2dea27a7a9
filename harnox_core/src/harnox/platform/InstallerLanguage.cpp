/*
 * Binds the product id into a reader of one hive and hands it to the detail overload, which asks
 * for the user's hive first and for the machine's hive only when the first answer is absent.
 */
#include "harnox/platform/InstallerLanguage.h"

namespace harnox {

std::optional<std::string> RegistryInstallerLanguageReader::read(std::string_view productId) const
{
    return readInstallerLanguage(productId);
}

std::optional<std::string> readInstallerLanguage(std::string_view productId)
{
    return detail::readInstallerLanguage(
        [productId](RegistryHive hive) { return detail::readRegistryValue(hive, productId); });
}

namespace detail {

std::optional<std::string> readInstallerLanguage(const RegistryValueReader& readHive)
{
    if (std::optional<std::string> value = readHive(RegistryHive::currentUser)) {
        return value;
    }
    return readHive(RegistryHive::localMachine);
}

} // namespace detail
} // namespace harnox
