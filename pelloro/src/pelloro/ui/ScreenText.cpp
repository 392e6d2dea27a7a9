#include "pelloro/ui/ScreenText.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace pelloro {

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

QLabel* wrappingLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* namedLabel(const QString& name, QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(alignment);
    return label;
}

} // namespace pelloro
