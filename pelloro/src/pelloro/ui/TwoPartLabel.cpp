/*
 * Paints and measures a bold lead and a coloured rest through one cached QTextLayout instead of
 * QLabel's own drawing. `setParts` stores the parts and drops the cache; the size hints,
 * `heightForWidth` and painting go through `_layoutAt`, which lays out again only for another
 * width. One width is kept at a time, so a caller must read `_laidOutSize` right after its own
 * `_layoutAt` call.
 */
#include "pelloro/ui/TwoPartLabel.h"

#include "harnox/ui/widgets/QtColors.h"

#include <QEvent>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace pelloro {
namespace {

/// Between the two parts: two spaces that do not break and one that may.
const QString separator = QStringLiteral("\u00a0\u00a0 ");

} // namespace

TwoPartLabel::TwoPartLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TwoPartLabel::setParts(const QString& lead, const QString& rest, harnox::SchemeRole restRole)
{
    if (lead == _lead && rest == _rest && restRole == _restRole) {
        return;
    }
    _lead = lead;
    _rest = rest;
    _restRole = restRole;
    // No caller asks for a negative width, so -1 forces a new layout. A change of role alone needs
    // it too, as the colour is part of the layout's formats.
    _layoutWidth = -1;
    // The plain text, for screen readers and for QLabel's own bookkeeping; this
    // label paints and measures itself.
    setText(lead + separator + rest);
}

const QTextLayout& TwoPartLabel::_layoutAt(int width) const
{
    if (width == _layoutWidth) {
        return _layout;
    }
    _layoutWidth = width;
    _layout.setText(_lead + separator + _rest);
    _layout.setFont(font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    _layout.setTextOption(option);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat coloured;
    if (_restRole != nullptr) {
        coloured.setForeground(harnox::qColor(harnox::currentColorScheme().*_restRole));
    }
    // Formats address the text by offset: a lead of 4 characters and the separator's 3 put the
    // rest at 7.
    const int restStart = static_cast<int>(_lead.size() + separator.size());
    _layout.setFormats({{0, static_cast<int>(_lead.size()), bold},
                        {restStart, static_cast<int>(_rest.size()), coloured}});
    // Width 0 asks for the whole text on one line.
    const double lineWidth = width > 0 ? width : 1'000'000.0;
    double height = 0;
    double widest = 0;
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    _layout.endLayout();
    _laidOutSize = QSizeF(widest, height);
    return _layout;
}

QSize TwoPartLabel::sizeHint() const
{
    _layoutAt(0);
    const QSize size(static_cast<int>(std::ceil(_laidOutSize.width())),
                     static_cast<int>(std::ceil(_laidOutSize.height())));
    return size + QSize(contentsMargins().left() + contentsMargins().right(),
                        contentsMargins().top() + contentsMargins().bottom());
}

QSize TwoPartLabel::minimumSizeHint() const
{
    // Lets a layout make the label narrower than its text; the extra height that wrapping then
    // takes comes from `heightForWidth`.
    return {0, sizeHint().height()};
}

int TwoPartLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // At least 1, since 0 would mean one unwrapped line to `_layoutAt`.
    _layoutAt(std::max(1, width - margins.left() - margins.right()));
    return static_cast<int>(std::ceil(_laidOutSize.height())) + margins.top() + margins.bottom();
}

void TwoPartLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QRect area = contentsRect();
    const QTextLayout& layout = _layoutAt(std::max(1, area.width()));
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, area.topLeft());
}

void TwoPartLabel::changeEvent(QEvent* event)
{
    // A new theme, and every step of its animated change, comes as a new palette.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        // The colour was resolved when the formats were set, so the same width has to be laid out
        // again.
        _layoutWidth = -1;
    }
    QLabel::changeEvent(event);
}

} // namespace pelloro
