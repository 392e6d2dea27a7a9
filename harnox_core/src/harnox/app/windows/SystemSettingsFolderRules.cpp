#include "harnox/app/SettingsDirectory.h"

#include "harnox/platform/Utf8Path.h"

#include <filesystem>
#include <system_error>

namespace harnox {

SettingsFolderRules systemSettingsFolderRules()
{
    // The temporary folder is the user's own here (inside the user's profile).
    std::error_code error;
    const auto temporary = std::filesystem::temp_directory_path(error);
    return SettingsFolderRules{'\\', false, error ? std::string() : utf8FromPath(temporary), nullptr};
}

} // namespace harnox
