#pragma once

#include <QLabel>
#include <QString>

namespace pelloro {

/// What the sensor check shows for a figure not known yet.
inline QString unknownFigure()
{
    return QStringLiteral("—");
}

/// A plain-text label named `name` (for tests and screen readers' trees), one
/// line or wrapping.
inline QLabel* namedLabel(const QString& name, QWidget* parent, bool wraps = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
    return label;
}

} // namespace pelloro
