/*
 * Draws the ruler and the text of a CPI pass as one flat picture, with no child widgets.
 * `setContent` is the single way in: it keeps two strings and a flag and asks for a repaint, and
 * `paintEvent` derives every position from the current widget size, so a resize needs no extra
 * state. The flag alone switches between the quiet and the highlighted look.
 */
#include "pelloro/ui/sensor/CpiPad.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/ui/ScreenText.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pelloro {
namespace {

constexpr double cornerRadius = 12;
constexpr double rulerInset = 28;
constexpr int ticks = 10;

} // namespace

CpiPad::CpiPad(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
}

void CpiPad::setContent(const QString& distance, const QString& line, bool underWay)
{
    // Callers may pass the same content on every refresh; only a real change costs a repaint.
    if (distance == _distance && line == _line && underWay == _underWay) {
        return;
    }
    _distance = distance;
    _line = line;
    _underWay = underWay;
    // The line is painted, not held by a label, so a screen reader learns it only from here.
    setAccessibleDescription(line);
    update();
}

void CpiPad::paintEvent(QPaintEvent* /*event*/)
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts a one pixel outline on pixel centres and keeps it inside
    // the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(harnox::qColor(_underWay ? scheme.primary : scheme.outlineVariant), _underWay ? 2.0 : 1.0));
    painter.setBrush(harnox::qColor(_underWay ? scheme.primaryContainer : scheme.surfaceContainerLow));
    painter.drawRoundedRect(box, cornerRadius, cornerRadius);

    // The ruler: a band with ticks, the start mark at the left, the end mark at the right.
    const double left = box.left() + rulerInset;
    const double right = box.right() - rulerInset;
    const double base = box.bottom() - 34;
    const QColor ink = harnox::qColor(_underWay ? scheme.onPrimaryContainer : scheme.onSurfaceVariant);
    painter.setPen(QPen(ink, 1.0));
    painter.drawLine(QPointF(left, base), QPointF(right, base));
    for (int i = 0; i <= ticks; ++i) {
        const double x = left + (right - left) * i / ticks;
        // Ticks 0 and 10 are the marks (14 high), tick 5 is the middle (9), the others are 5.
        const double length = (i == 0 || i == ticks) ? 14 : (i % 5 == 0 ? 9 : 5);
        painter.setPen(QPen(ink, (i == 0 || i == ticks) ? 2.0 : 1.0));
        painter.drawLine(QPointF(x, base), QPointF(x, base - length));
    }
    painter.setFont(harnox::textFont(font(), harnox::typeScale::bodySmall));
    painter.setPen(ink);
    // The marks' labels stand centred under them, kept inside the pad.
    const auto underMark = [&](double x, const QString& text) {
        const double width = painter.fontMetrics().horizontalAdvance(text) + 2;
        const double at = std::clamp(x - width / 2, box.left() + 6, box.right() - 6 - width);
        painter.drawText(QRectF(at, base + 4, width, 18), Qt::AlignHCenter | Qt::AlignTop, text);
    };
    underMark(left, QStringLiteral("0"));
    underMark(right, _distance);
    // An arrow from the start mark towards the end mark.
    const double arrowY = base - 22;
    painter.setPen(QPen(ink, 1.5));
    painter.drawLine(QPointF(left + 8, arrowY), QPointF(right - 8, arrowY));
    QPainterPath head;
    head.moveTo(right - 8, arrowY);
    head.lineTo(right - 16, arrowY - 4);
    head.lineTo(right - 16, arrowY + 4);
    head.closeSubpath();
    painter.fillPath(head, ink);

    const QFont::Weight weight = _underWay ? QFont::DemiBold : QFont::Normal;
    painter.setFont(harnox::textFont(font(), harnox::typeScale::bodyMedium.withWeight(weight)));
    painter.setPen(harnox::qColor(_underWay ? scheme.onPrimaryContainer : scheme.onSurface));
    // The text area ends 8 above the arrow: in a pad 130 high the arrow lies at 73.5 and the text
    // runs from 10.5 to 65.5.
    const QRectF text(box.left() + 16, box.top() + 10, box.width() - 32, arrowY - box.top() - 18);
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, _line);
}

} // namespace pelloro
