#pragma once

#include "harnox/ui/ColorScheme.h"

#include <QColor>

class QPainter;
class QRect;
class QRegion;

namespace pelloro {

/// The colours and the border of the pad's panel at one moment.
struct PadPanelLook {
    /// The window's background, shown in the pad's margin and around the corners.
    QColor background;
    QColor fill;
    QColor border;
    double borderWidth = 1.0;
};

/// The panel's look at `flashLevel` (0 resting, 1 pressed) with the border at
/// `borderLevel` (the pressed border also shows the keyboard's focus): the low
/// surface-container fill and a 1 px outline-variant border at rest, the
/// primary-container fill and a 2 px primary border when pressed, mixed between.
PadPanelLook padPanelLook(const harnox::ColorScheme& scheme, const QColor& background, double flashLevel,
                          double borderLevel);

/// Paints the pad: the rounded panel (radius 20) in `panel` in `look`, and the
/// background over the rest of `area`. Corners outside `dirty` are left as
/// they are; every other pixel is painted.
void paintPadPanel(QPainter& painter, const QRect& area, const QRect& panel, const QRegion& dirty,
                   const PadPanelLook& look);

} // namespace pelloro
