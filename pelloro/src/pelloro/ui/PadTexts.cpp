/*
 * Draws a figure, a caption and a hint as one block centred in a panel. Setting the texts only
 * stores them and marks the layout stale; the next paint calls _layout before it reads a height,
 * then stacks the three texts from the measured sizes. Caption and hint are kept as prepared
 * static texts, while the figure is passed to each paint and drawn directly, so a new figure needs
 * no new layout.
 */
#include "pelloro/ui/PadTexts.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/TypeScale.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace pelloro {
namespace {

/// Room between the panel's edge and its texts.
constexpr double contentPadding = 24.0;
/// The hint stays a comfortable paragraph on wide pads.
constexpr double maxTextWidth = 460.0;
constexpr double captionGap = 4.0;
constexpr double hintGap = 28.0;

constexpr harnox::TextStyle figureStyle = harnox::typeScale::displayLarge.withWeight(QFont::ExtraBold);
constexpr harnox::TextStyle captionStyle = harnox::typeScale::titleMedium.withWeight(QFont::DemiBold);
constexpr harnox::TextStyle hintStyle = harnox::typeScale::bodyMedium;

} // namespace

void PadTexts::setTexts(const QString& caption, const QString& hint)
{
    _captionText = caption;
    _hintText = hint;
    _width = -1; // lay the texts out again
}

QRect PadTexts::paint(QPainter& painter, const QRectF& panel, const QFont& base, const QString& figure,
                      const harnox::ColorScheme& scheme, const QPaintDevice* device)
{
    // Never below 1, so it cannot match the -1 that marks a stale layout. A panel 300 wide gives
    // 300 - 48 = 252; one 600 wide gives 552, which is cut to 460.
    const double textWidth = std::max(1.0, std::min(panel.width() - 2 * contentPadding, maxTextWidth));
    _layout(textWidth, base, device);
    const double captionHeight = _caption.size().height();
    const double hintHeight = _hint.size().height();
    const double blockHeight = _figureHeight + captionGap + captionHeight + hintGap + hintHeight;

    // The clip stays 12 px from the edges, half of what the wrapped texts keep, so a figure wider
    // than the wrapping width still has some room.
    const double padding = contentPadding / 2;
    const QRectF content = panel.adjusted(padding, padding, -padding, -padding);
    // Centred; on a pad too low for the whole block it starts at the top and the
    // hint is cut at the panel's edge rather than drawn over the border.
    double top = std::max(content.top(), panel.center().y() - blockHeight / 2.0);
    const double left = panel.center().x() - textWidth / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(content);

    const QRectF figureBox(panel.left(), top, panel.width(), _figureHeight);
    painter.setFont(_figureFont);
    painter.setPen(harnox::qColor(scheme.primary));
    painter.drawText(figureBox, Qt::AlignHCenter | Qt::AlignTop, figure);
    top += _figureHeight + captionGap;

    // The same font as in _layout: with another one Qt would lay the static text out again while
    // drawing.
    painter.setFont(harnox::textFont(base, captionStyle));
    painter.setPen(harnox::qColor(scheme.onSurface));
    painter.drawStaticText(QPointF(left, top), _caption);
    top += captionHeight + hintGap;

    painter.setFont(harnox::textFont(base, hintStyle));
    painter.setPen(harnox::qColor(scheme.outline));
    painter.drawStaticText(QPointF(left, top), _hint);
    // Rounded outwards, so that pixels the box covers only in part are repainted too.
    return figureBox.intersected(content).toAlignedRect();
}

void PadTexts::_layout(double width, const QFont& base, const QPaintDevice* device)
{
    if (width == _width && base == _base) {
        return;
    }
    _width = width;
    _base = base;
    _figureFont = harnox::textFont(base, figureStyle);
    // The height comes from the font and not from the figure, so the caption and the hint stay in
    // place when the figure changes.
    _figureHeight = QFontMetricsF(_figureFont, device).height();
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    // Format, wrapping and width are set before prepare, which does the layout with them. Plain
    // text keeps characters that look like markup visible as they are.
    const auto prepare = [&](QStaticText& text, const QString& content, const QFont& textFont) {
        text.setText(content);
        text.setTextFormat(Qt::PlainText);
        text.setTextOption(centred);
        text.setTextWidth(width);
        text.prepare(QTransform(), textFont);
    };
    prepare(_caption, _captionText, harnox::textFont(base, captionStyle));
    prepare(_hint, _hintText, harnox::textFont(base, hintStyle));
}

} // namespace pelloro
