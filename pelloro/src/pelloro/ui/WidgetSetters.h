#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace pelloro {

// Setters that touch a widget only when the value differs: a press then changes
// nothing on screen, in the layout or in the accessibility tree that it did not
// change.

inline void setText(QLabel& label, const QString& text)
{
    if (label.text() != text) {
        label.setText(text);
    }
}

inline void setName(QWidget& widget, const QString& name)
{
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

inline void setDescription(QWidget& widget, const QString& description)
{
    if (widget.accessibleDescription() != description) {
        widget.setAccessibleDescription(description);
    }
}

} // namespace pelloro
