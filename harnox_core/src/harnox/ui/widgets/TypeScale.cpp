/*
 * Derives a text font by setting pixel size and weight on a copy of the base font.
 */
#include "harnox/ui/widgets/TypeScale.h"

namespace harnox {

QFont textFont(const QFont& base, const TextStyle& style)
{
    QFont font(base);
    font.setPixelSize(style.pixelSize);
    font.setWeight(style.weight);
    if (style.letterSpacing != 0) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    }
    return font;
}

} // namespace harnox
