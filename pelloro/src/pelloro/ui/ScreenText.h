#pragma once

#include "harnox/ui/widgets/QtText.h"
#include "harnox/ui/widgets/ThemeColors.h"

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

/// Gives `widget` its own font and, as its text colour, the scheme's `role`
/// through every change of the look (harnox::setSchemeTextColor).
void setTextLook(QWidget& widget, const QFont& font, harnox::SchemeRole role);

/// A label named `name` for plain text that wraps at its width.
QLabel* wrappingLabel(const QString& name, QWidget* parent);

/// A label named `name`, its text placed by `alignment`.
QLabel* namedLabel(const QString& name, QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace pelloro
