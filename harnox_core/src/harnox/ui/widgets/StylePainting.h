#pragma once

#include "harnox/ui/Argb.h"

#include <QColor>
#include <QPalette>
#include <QRectF>
#include <QStyleOption>

class QPainter;

namespace harnox {

/// `base` with `layer` laid over it at `opacity`, as one opaque colour: the
/// state layer of a hovered or pressed filled control.
QColor overlay(Argb base, Argb layer, double opacity);

/// Fills `rect` with `fill` and strokes a `border` px line of `line` inside it,
/// both with corners of `radius`. An invalid or transparent colour draws nothing.
void drawBox(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, double border = 0,
             const QColor& line = QColor());

/// Sets `role` to `color` in every colour group of `palette`.
void setAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color);

/// Whether the control of `option` shows its focus ring: only once the keyboard
/// has moved the focus in its window (Tab, a shortcut); the focus a window
/// starts with, or that a click gives, is not worth a ring.
bool showsFocusRing(const QStyleOption& option);

} // namespace harnox
