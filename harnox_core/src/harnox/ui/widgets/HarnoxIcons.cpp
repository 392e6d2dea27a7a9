/*
 * Draws small icons from vector paths and wraps them as QIcons. harnoxIcon() puts a kind and a
 * colour into an engine; when Qt asks that engine for a pixmap or a direct paint, the request ends
 * in paintHarnoxIcon(). That function maps the 24-unit grid onto the target, then draws the
 * stroked path and the filled path over it. A kind may use either path or both, and an empty path
 * draws nothing.
 */
#include "harnox/ui/widgets/HarnoxIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace harnox {
namespace {

// Every icon is drawn on a 24 × 24 grid and scaled to its target.
constexpr double grid = 24.0;
constexpr double strokeWidth = 2.0;
constexpr double disabledOpacity = 0.38;

// The point at an angle, with 0° to the right and 90° at the top: centre (12, 12), radius 7.5 and
// 90° give (12, 4.5).
QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    // Qt's angles run counter-clockwise with y pointing down.
    return {centre.x() + radius * std::cos(radians), centre.y() - radius * std::sin(radians)};
}

// Paths stroked with the outline pen.
QPainterPath strokedPath(HarnoxIconKind kind)
{
    const QPointF centre(12, 12);
    QPainterPath path;
    switch (kind) {
    case HarnoxIconKind::sun:
        path.addEllipse(centre, 4.5, 4.5);
        // The pen reaches 1 unit to each side of a path, so the disc ends at 5.5 and the rays
        // begin at 6.5, which leaves a gap of 1. Their outer ends reach 11, inside the grid's half
        // width of 12.
        for (int ray = 0; ray < 8; ++ray) {
            path.moveTo(onCircle(centre, 7.5, ray * 45.0));
            path.lineTo(onCircle(centre, 10.0, ray * 45.0));
        }
        break;
    case HarnoxIconKind::moon: {
        QPainterPath disc;
        disc.addEllipse(QPointF(11.5, 12.5), 8.5, 8.5);
        QPainterPath bite;
        bite.addEllipse(QPointF(17, 7), 6.5, 6.5);
        path = disc.subtracted(bite);
        break;
    }
    case HarnoxIconKind::autoBrightness:
        path.addEllipse(centre, 9.5, 9.5);
        path.moveTo(8.3, 16.5);
        path.lineTo(12, 7.5);
        path.lineTo(15.7, 16.5);
        path.moveTo(9.5, 13.5);
        path.lineTo(14.5, 13.5);
        break;
    case HarnoxIconKind::globe: {
        const double radius = 9.5;
        path.addEllipse(centre, radius, radius);
        path.addEllipse(centre, 4.2, radius);
        path.moveTo(centre.x() - radius, centre.y());
        path.lineTo(centre.x() + radius, centre.y());
        for (const double offset : {-5.0, 5.0}) {
            // Half the chord at this height, so that the line ends on the outer circle: sqrt(90.25
            // - 25) is about 8.08, giving x from 3.92 to 20.08.
            const double half = std::sqrt(radius * radius - offset * offset);
            path.moveTo(centre.x() - half, centre.y() + offset);
            path.lineTo(centre.x() + half, centre.y() + offset);
        }
        break;
    }
    case HarnoxIconKind::envelope:
        path.addRoundedRect(QRectF(3, 5.5, 18, 13), 2, 2);
        path.moveTo(3.8, 7.2);
        path.lineTo(12, 13);
        path.lineTo(20.2, 7.2);
        break;
    case HarnoxIconKind::refresh: {
        // An open circle running counter-clockwise from 40° to 330°.
        const QRectF circle(centre.x() - 7.5, centre.y() - 7.5, 15, 15);
        // arcTo() joins the current point to the arc with a straight line; moving to the arc's
        // start first avoids a stray line from the origin.
        path.arcMoveTo(circle, 40);
        path.arcTo(circle, 40, 290);
        break;
    }
    case HarnoxIconKind::moreVertical:
        break;
    }
    return path;
}

// Paths filled with the icon's colour.
QPainterPath filledPath(HarnoxIconKind kind)
{
    QPainterPath path;
    switch (kind) {
    case HarnoxIconKind::moreVertical:
        for (const double y : {5.0, 12.0, 19.0}) {
            path.addEllipse(QPointF(12, y), 2, 2);
        }
        break;
    case HarnoxIconKind::refresh: {
        // The arrow head at the start of the arc (40°), pointing clockwise, the
        // way the arrow turns.
        const QPointF centre(12, 12);
        const QPointF tip = onCircle(centre, 7.5, 40);
        const double radians = 40 * std::numbers::pi / 180.0;
        // With y pointing down, a point at angle a lies in direction (cos a, -sin a), and a
        // falling angle moves it along (sin a, cos a). At 40° that is about (0.64, 0.77): right
        // and down.
        const QPointF along(std::sin(radians), std::cos(radians)); // clockwise tangent
        const QPointF outward(std::cos(radians), -std::sin(radians));
        const QPointF head = tip + along * 2.6;
        const QPointF back = tip - along * 1.6;
        path.moveTo(head);
        path.lineTo(back + outward * 3.2);
        path.lineTo(back - outward * 3.2);
        path.closeSubpath();
        break;
    }
    default:
        break;
    }
    return path;
}

class HarnoxIconEngine final : public QIconEngine {
public:
    HarnoxIconEngine(HarnoxIconKind kind, const QColor& color) : _kind(kind), _color(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QColor color = _color;
        if (mode == QIcon::Disabled) {
            // Scales the colour's own alpha instead of replacing it: an alpha of 0.5 becomes 0.19.
            color.setAlphaF(float(color.alphaF() * disabledOpacity));
        }
        paintHarnoxIcon(*painter, _kind, QRectF(rect), color);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap result(size);
        // A new pixmap's contents are undefined, and the icon covers only part of it.
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return result;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` is in logical pixels: drawing at the device pixel size keeps the
        // strokes sharp on high-density screens.
        QPixmap result = pixmap(QSize(qRound(size.width() * scale), qRound(size.height() * scale)), mode, state);
        // A request for 16 × 16 at scale 2 yields 32 × 32 pixels; the ratio makes them take up 16
        // × 16 logical pixels again.
        result.setDevicePixelRatio(scale);
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Icons are square, so the shorter side decides: 24 × 16 gives 16 × 16.
        const int edge = std::min(size.width(), size.height());
        return {edge, edge};
    }

    QIconEngine* clone() const override { return new HarnoxIconEngine(_kind, _color); }

    QString key() const override { return QStringLiteral("harnox"); }

private:
    HarnoxIconKind _kind;
    QColor _color;
};

} // namespace

void paintHarnoxIcon(QPainter& painter, HarnoxIconKind kind, const QRectF& target, const QColor& color)
{
    const double edge = std::min(target.width(), target.height());
    if (edge <= 0) {
        return;
    }
    // The caller's pen, brush, hints and transform come back at restore(), so nothing between the
    // two may return early.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the square in the target: in one of 48 × 24 the edge is 24 and the drawing starts 12
    // to the right. This must precede scale(), which would otherwise multiply the offset too.
    painter.translate(target.center() - QPointF(edge / 2, edge / 2));
    painter.scale(edge / grid, edge / grid);

    // The width is in grid units and grows with the icon: 2 at an edge of 24, 4 at 48.
    QPen pen(color, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strokedPath(kind));

    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(filledPath(kind));
    painter.restore();
}

QIcon harnoxIcon(HarnoxIconKind kind, const QColor& color)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new HarnoxIconEngine(kind, color));
}

} // namespace harnox
