#include "pelloro/input/linux/EvdevDevices.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace pelloro::input {
namespace {

bool hasBit(const unsigned char* bits, int bit)
{
    return (bits[bit / 8] & (1u << (bit % 8))) != 0;
}

bool reportsRelativeXY(int fd)
{
    unsigned char types[EV_MAX / 8 + 1] = {};
    unsigned char axes[REL_MAX / 8 + 1] = {};
    return ::ioctl(fd, EVIOCGBIT(0, sizeof types), types) >= 0 && hasBit(types, EV_REL) &&
           ::ioctl(fd, EVIOCGBIT(EV_REL, sizeof axes), axes) >= 0 && hasBit(axes, REL_X) && hasBit(axes, REL_Y);
}

std::string kernelName(int fd, const std::string& path)
{
    std::array<char, 256> name{};
    if (::ioctl(fd, EVIOCGNAME(name.size() - 1), name.data()) > 0 && name[0] != '\0') {
        return std::string(name.data());
    }
    return path.substr(path.find_last_of('/') + 1);
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

std::vector<std::string> eventNodeNames(const std::string& folder, std::string& detail)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
    if (!dir) {
        detail = folder + ": " + std::strerror(errno);
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        if (isEventNodeName(entry->d_name)) {
            names.emplace_back(entry->d_name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

bool sysfsSaysPointing(const std::string& sysfsFolder, const std::string& node)
{
    std::ifstream file(sysfsFolder + "/" + node + "/device/capabilities/rel");
    std::string mask;
    return std::getline(file, mask) && maskHasRelativeXY(mask);
}

} // namespace

EvdevOpenResult openPointingDevice(const std::string& path, EvdevDevice& device)
{
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd) {
        return errno == EACCES || errno == EPERM ? EvdevOpenResult::denied : EvdevOpenResult::failed;
    }
    if (!reportsRelativeXY(fd.get())) {
        return EvdevOpenResult::other;
    }
    struct stat status{};
    const dev_t number = ::fstat(fd.get(), &status) == 0 && S_ISCHR(status.st_mode) ? status.st_rdev : 0;
    std::string name = kernelName(fd.get(), path);
    device = EvdevDevice{.fd = std::move(fd), .name = std::move(name), .number = number};
    return EvdevOpenResult::pointing;
}

EvdevScan scanPointingDevices(const std::string& inputFolder, const std::string& sysfsFolder)
{
    EvdevScan scan;
    for (const std::string& node : eventNodeNames(inputFolder, scan.detail)) {
        const std::string path = inputFolder + "/" + node;
        EvdevDevice device;
        switch (openPointingDevice(path, device)) {
        case EvdevOpenResult::pointing:
            scan.devices.push_back(std::move(device));
            break;
        case EvdevOpenResult::denied:
            ++scan.denied;
            if (sysfsSaysPointing(sysfsFolder, node)) {
                ++scan.deniedPointing;
            }
            scan.detail = path + ": " + std::strerror(EACCES);
            break;
        case EvdevOpenResult::other:
        case EvdevOpenResult::failed:
            break;
        }
    }
    return scan;
}

bool isEventNodeName(std::string_view name)
{
    constexpr std::string_view prefix = "event";
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) {
        return false;
    }
    const std::string_view digits = name.substr(prefix.size());
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool maskHasRelativeXY(std::string_view mask)
{
    while (!mask.empty() && (mask.back() == '\n' || mask.back() == ' ')) {
        mask.remove_suffix(1);
    }
    // REL_X and REL_Y are bits 0 and 1: the lowest hexadecimal digit of the
    // last word.
    if (mask.empty()) {
        return false;
    }
    const char lowest = mask.back();
    int value = 0;
    if (lowest >= '0' && lowest <= '9') {
        value = lowest - '0';
    } else if (lowest >= 'a' && lowest <= 'f') {
        value = lowest - 'a' + 10;
    } else if (lowest >= 'A' && lowest <= 'F') {
        value = lowest - 'A' + 10;
    } else {
        return false;
    }
    return (value & 0x3) == 0x3;
}

} // namespace pelloro::input
