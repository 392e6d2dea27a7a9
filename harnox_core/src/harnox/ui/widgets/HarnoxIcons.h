#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace harnox {

/// The frame's own icons, drawn from vector paths (outlined style).
enum class HarnoxIconKind {
    sun,            ///< light look
    moon,           ///< dark look
    autoBrightness, ///< follow the system's look
    globe,          ///< interface language
    moreVertical,   ///< three vertical dots: overflow menu
    envelope,       ///< feedback
    refresh,        ///< start over
};

/// Draws the icon `kind` into the square `target` in `color`.
void paintHarnoxIcon(QPainter& painter, HarnoxIconKind kind, const QRectF& target, const QColor& color);

/// The icon `kind` in `color`, rendered afresh at every requested size and pixel
/// ratio, so it stays crisp at 1x and 2x. The disabled mode is drawn at 38 %
/// opacity.
QIcon harnoxIcon(HarnoxIconKind kind, const QColor& color);

} // namespace harnox
