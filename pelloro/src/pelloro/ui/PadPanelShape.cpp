#include "pelloro/ui/PadPanelShape.h"

#include "harnox/ui/widgets/QtColors.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace pelloro {
namespace {

constexpr int cornerRadius = 20;
/// The widest border the panel has (in the pressed look); inside it, away from the
/// corners, the panel is one plain fill.
constexpr int widestBorder = 2;

QColor mixed(const QColor& from, const QColor& to, double level)
{
    const auto channel = [level](float a, float b) { return static_cast<float>(a + (b - a) * level); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

} // namespace

PadPanelLook padPanelLook(const harnox::ColorScheme& scheme, const QColor& background, double flashLevel,
                          double borderLevel)
{
    const double level = std::clamp(flashLevel, 0.0, 1.0);
    const double edgeLevel = std::clamp(borderLevel, 0.0, 1.0);
    return PadPanelLook{
        .background = background,
        .fill = mixed(harnox::qColor(scheme.surfaceContainerLow), harnox::qColor(scheme.primaryContainer), level),
        .border = mixed(harnox::qColor(scheme.outlineVariant), harnox::qColor(scheme.primary), edgeLevel),
        .borderWidth = 1.0 + edgeLevel,
    };
}

void paintPadPanel(QPainter& painter, const QRect& area, const QRect& panel, const QRegion& dirty,
                   const PadPanelLook& look)
{
    const QColor& background = look.background;
    const QColor& fill = look.fill;
    const QColor& border = look.border;
    const double borderWidth = look.borderWidth;
    const double inset = borderWidth / 2.0;
    const double radius = cornerRadius - inset;
    const QRectF shape = QRectF(panel).adjusted(inset, inset, -inset, -inset);
    const auto drawShape = [&](const QRectF& outline) {
        painter.setPen(QPen(border, borderWidth));
        painter.setBrush(fill);
        painter.drawRoundedRect(outline, radius, radius);
    };

    for (const QRect& part : QRegion(area).subtracted(QRegion(panel))) {
        painter.fillRect(part, background);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int r = cornerRadius;
    const int b = widestBorder;
    if (panel.width() <= 2 * r + 2 || panel.height() <= 2 * r + 2) {
        painter.fillRect(panel, background);
        drawShape(shape);
        return;
    }

    // The shape is drawn in parts, each at its own cost, together giving the
    // pixels of the whole shape: inside the border and away from the corners one
    // plain fill (the bulk of the pixels), the straight stretches of the border as
    // rows and columns of whole pixels, and only the four corners antialiased.
    painter.fillRect(panel.adjusted(b, r, -b, -r), fill);
    painter.fillRect(panel.adjusted(r, b, -r, r - panel.height()), fill);
    painter.fillRect(panel.adjusted(r, panel.height() - r, -r, -b), fill);

    // Along a straight edge the border covers the outer pixel fully and the next
    // one by the width beyond the first pixel, over the fill.
    const QColor inner = mixed(fill, border, borderWidth - 1.0);
    const int across = panel.width() - 2 * r;
    const int down = panel.height() - 2 * r;
    const QRect stretches[] = {
        QRect(panel.left() + r, panel.top(), across, 1),    QRect(panel.left() + r, panel.top() + 1, across, 1),
        QRect(panel.left() + r, panel.bottom(), across, 1), QRect(panel.left() + r, panel.bottom() - 1, across, 1),
        QRect(panel.left(), panel.top() + r, 1, down),      QRect(panel.left() + 1, panel.top() + r, 1, down),
        QRect(panel.right(), panel.top() + r, 1, down),     QRect(panel.right() - 1, panel.top() + r, 1, down),
    };
    for (int index = 0; index < 8; ++index) {
        painter.fillRect(stretches[index], index % 2 == 0 ? border : inner);
    }

    // Each corner: a quarter of a disc in the fill under a quarter of a circle in
    // the border, both ending square at the corner's edges where the stretches go on.
    const double diameter = 2.0 * radius;
    const QRectF circles[] = {QRectF(shape.left(), shape.top(), diameter, diameter),
                              QRectF(shape.right() - diameter, shape.top(), diameter, diameter),
                              QRectF(shape.left(), shape.bottom() - diameter, diameter, diameter),
                              QRectF(shape.right() - diameter, shape.bottom() - diameter, diameter, diameter)};
    constexpr int quarter = 90 * 16;
    const int starts[] = {quarter, 0, 2 * quarter, 3 * quarter};
    const QPoint corners[] = {panel.topLeft(),
                              {panel.right() - r + 1, panel.top()},
                              {panel.left(), panel.bottom() - r + 1},
                              {panel.right() - r + 1, panel.bottom() - r + 1}};
    QPen edge(border, borderWidth);
    edge.setCapStyle(Qt::FlatCap);
    for (int index = 0; index < 4; ++index) {
        const QRect corner(corners[index], QSize(r, r));
        if (!dirty.intersects(corner)) {
            continue;
        }
        painter.fillRect(corner, background);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPie(circles[index], starts[index], quarter);
        painter.setPen(edge);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(circles[index], starts[index], quarter);
    }
}

} // namespace pelloro
