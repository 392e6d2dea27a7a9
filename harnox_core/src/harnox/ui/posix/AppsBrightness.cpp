#include "harnox/ui/AppsBrightness.h"

namespace harnox {

std::optional<Brightness> readAppsBrightness(std::string_view /*keyPath*/)
{
    // There is no registry here; the desktop's own setting is read elsewhere.
    return std::nullopt;
}

} // namespace harnox
