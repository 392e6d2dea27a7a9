#pragma once

#include <QString>

namespace pelloro {

/// What the sensor check shows for a figure not known yet.
inline QString unknownFigure()
{
    return QStringLiteral("—");
}

} // namespace pelloro
