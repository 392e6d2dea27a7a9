#pragma once

#include <QString>

#include <string_view>

namespace harnox {

/// A UTF-8 text (the catalogues, the identity, the settings) as a QString.
inline QString qString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace harnox
