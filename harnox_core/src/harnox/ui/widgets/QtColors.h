#pragma once

#include "harnox/ui/Argb.h"

#include <QColor>

namespace harnox {

/// The Qt colour of an ARGB value, alpha included.
inline QColor qColor(Argb argb)
{
    return QColor::fromRgba(argb.value());
}

} // namespace harnox
