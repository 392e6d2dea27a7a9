/*
 * Keeps the whole text in _fullText and hands QLabel only the part that fits. New text, a resize
 * and a font change all end in _elide(), which measures the whole text again, so a label that
 * grows gets its letters back. Text set directly through QLabel is replaced at the next cut.
 */
#include "harnox/ui/widgets/ElidedLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace harnox {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text)
{
    _fullText = text;
    setAccessibleName(text);
    _elide();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins margins = contentsMargins();
    // One pixel more than the advance: some fonts draw slightly past it.
    return {metrics.horizontalAdvance(_fullText) + 1 + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    _elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        _elide();
        updateGeometry();
    }
}

void ElidedLabel::_elide()
{
    const QFontMetrics metrics(font());
    const int width = contentsRect().width();
    // The strict test matches the extra pixel of sizeHint(): without margins, an advance of 80
    // asks for a width of 81, and 80 < 81 shows the text whole.
    const QString shown =
        metrics.horizontalAdvance(_fullText) < width ? _fullText : metrics.elidedText(_fullText, Qt::ElideRight, width);
    if (shown != text()) {
        QLabel::setText(shown);
    }
}

} // namespace harnox
