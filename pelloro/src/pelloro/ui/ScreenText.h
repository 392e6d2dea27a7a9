#pragma once

#include "harnox/ui/widgets/QtText.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <string>
#include <string_view>

class QLabel;
class QWidget;

namespace pelloro {

/// A UTF-8 text from the catalogues as a QString.
inline QString qText(std::string_view utf8)
{
    return harnox::qString(utf8);
}

/// Gives `widget` its own font and text colour (the palette's WindowText and Text
/// roles), leaving every other role to its parent.
void setTextLook(QWidget& widget, const QFont& font, const QColor& color);

/// A label named `name` for plain text that wraps at its width.
QLabel* wrappingLabel(const QString& name, QWidget* parent);

/// A label named `name`, its text placed by `alignment`.
QLabel* namedLabel(const QString& name, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace pelloro
