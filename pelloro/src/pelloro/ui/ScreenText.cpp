/*
 * Small helpers that give a text widget its font and colour role and create labels owned by the
 * given parent, with an object name to find them by.
 */
#include "pelloro/ui/ScreenText.h"

#include <QLabel>
#include <QWidget>

namespace pelloro {

void setTextLook(QWidget& widget, const QFont& font, harnox::SchemeRole role)
{
    if (widget.font() != font) {
        widget.setFont(font);
    }
    harnox::setSchemeTextColor(widget, role);
}

QLabel* wrappingLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // Keeps Qt from showing a text that looks like markup as rich text.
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
