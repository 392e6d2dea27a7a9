/*
 * Paints and tints what the styled controls are made of: boxes with borders, state layers and
 * palette roles, plus the test for a focus ring. The functions keep no state of their own, and
 * drawBox restores the painter it was given.
 */
#include "harnox/ui/widgets/StylePainting.h"

#include "harnox/ui/ColorSchemeLerp.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace harnox {

QColor overlay(Argb base, Argb layer, double opacity)
{
    // The layer takes the base's alpha first, so the blend shifts only the colour channels.
    return qColor(lerpArgb(base, layer.withAlpha(base.alpha()), opacity));
}

void drawBox(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, double border,
             const QColor& line)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (fill.isValid() && fill.alpha() > 0) {
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, radius, radius);
    }
    if (border > 0 && line.isValid() && line.alpha() > 0) {
        // The line fills the `border` px inside the edge, its inner corners
        // rounded by what is left of the radius.
        QPainterPath ring;
        // The area inside both outlines counts twice and stays unpainted, so the fill shows
        // through the ring.
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(rect, radius, radius);
        // Radius 8 with a 1 px border leaves 7; a border wider than the radius gives square inner
        // corners.
        const double inner = std::max(0.0, radius - border);
        ring.addRoundedRect(rect.adjusted(border, border, -border, -border), inner, inner);
        painter.setBrush(line);
        painter.drawPath(ring);
    }
    painter.restore();
}

void setAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, color);
    }
}

bool showsFocusRing(const QStyleOption& option)
{
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

} // namespace harnox
