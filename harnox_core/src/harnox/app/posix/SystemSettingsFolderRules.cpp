#include "harnox/app/SettingsDirectory.h"

#include "harnox/platform/Utf8Path.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace harnox {
namespace {

// Makes `path` a folder that only this user can enter: creates it with mode
// 0700, or accepts the one already there only if it is a real folder (not a
// link) owned by this user, closing it to others if it was open.
bool makePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    struct stat status {};
    const bool ours = ::fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
                      ((status.st_mode & 077) == 0 || ::fchmod(folder, 0700) == 0);
    ::close(folder);
    return ours;
}

} // namespace

SettingsFolderRules systemSettingsFolderRules()
{
    std::error_code error;
    const auto temporary = std::filesystem::temp_directory_path(error);
    std::string temporaryText = error ? std::string("/tmp") : utf8FromPath(temporary);
    // The temporary folder is shared by every user: each gets a private folder of
    // their own in it, so nobody else can read, replace or plant links among the
    // settings.
    auto privateFolder = [temporaryText](std::string_view company) -> std::string {
        std::string folder =
            joinPath({temporaryText, std::string(company) + "-" + std::to_string(::geteuid())}, '/');
        return makePrivateFolder(folder) ? folder : std::string();
    };
    return SettingsFolderRules{'/', true, temporaryText, std::move(privateFolder)};
}

} // namespace harnox
