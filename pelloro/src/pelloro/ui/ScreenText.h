#pragma once

#include "harnox/ui/widgets/QtText.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace pelloro {

/// A UTF-8 text from the catalogues as a QString.
inline QString qText(std::string_view utf8)
{
    return harnox::qString(utf8);
}

/// The sizes of the theme's type scale used on the test screen, in logical pixels.
namespace typeScale {
inline constexpr int displayLarge = 57;
inline constexpr int displaySmall = 36;
inline constexpr int headlineMedium = 28;
inline constexpr int titleLarge = 20;
inline constexpr int titleMedium = 16;
inline constexpr int bodyMedium = 14;
inline constexpr int bodySmall = 12;
} // namespace typeScale

/// `base` at `pixelSize` and `weight`; the family and its fallbacks stay, so CJK
/// texts still find their glyphs.
QFont textStyle(const QFont& base, int pixelSize, QFont::Weight weight = QFont::Normal);

/// Gives `widget` its own font and text colour (the palette's WindowText and Text
/// roles), leaving every other role to its parent.
void setTextLook(QWidget& widget, const QFont& font, const QColor& color);

} // namespace pelloro
