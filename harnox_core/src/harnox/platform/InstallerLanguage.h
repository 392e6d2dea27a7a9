#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace harnox {

/// The two registry hives the installer may record its language in.
enum class RegistryHive { currentUser, localMachine };

/// The language that the product's installer recorded.
class InstallerLanguageReader {
public:
    virtual ~InstallerLanguageReader() = default;

    /// The recorded language for the product `productId` (trimmed; may be empty),
    /// or absent when none is recorded.
    virtual std::optional<std::string> read(std::string_view productId) const = 0;
};

/// Reads the value "InstallerLanguage" of the key "Software\Harnox\<productId>"
/// (see `readInstallerLanguage`). Outside Windows there is no registry and the
/// answer is always absent.
class RegistryInstallerLanguageReader final : public InstallerLanguageReader {
public:
    std::optional<std::string> read(std::string_view productId) const override;
};

/// The installer's language from the current user's hive, or, only when that
/// hive has no usable value, from the machine's hive. An empty text from the
/// user's hive is a value: the machine's hive is then not consulted.
std::optional<std::string> readInstallerLanguage(std::string_view productId);

namespace detail {

using RegistryValueReader = std::function<std::optional<std::string>(RegistryHive)>;

/// The hive order of `readInstallerLanguage`, over any reader of one hive.
std::optional<std::string> readInstallerLanguage(const RegistryValueReader& readHive);

/// One read of "InstallerLanguage" under "Software\Harnox\<productId>" in `hive`:
/// a string value of at most 63 characters, cut at its first zero character and
/// trimmed. Absent for a missing key or value, a value that is not a string, a
/// longer value, or any failure. Never throws.
std::optional<std::string> readRegistryValue(RegistryHive hive, std::string_view productId);

} // namespace detail
} // namespace harnox
