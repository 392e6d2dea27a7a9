#include "pelloro/ui/ScreenText.h"

#include <QPalette>
#include <QWidget>

namespace pelloro {

QFont textStyle(const QFont& base, int pixelSize, QFont::Weight weight)
{
    QFont font(base);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

void setTextLook(QWidget& widget, const QFont& font, const QColor& color)
{
    if (widget.font() != font) {
        widget.setFont(font);
    }
    QPalette palette = widget.palette();
    if (palette.color(QPalette::WindowText) != color || palette.color(QPalette::Text) != color) {
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        widget.setPalette(palette);
    }
}

} // namespace pelloro
