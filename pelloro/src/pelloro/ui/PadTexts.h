#pragma once

#include "harnox/ui/ColorScheme.h"

#include <QFont>
#include <QRect>
#include <QStaticText>
#include <QString>

class QPaintDevice;
class QPainter;

namespace pelloro {

/// The texts centred in the pad's panel, one above the other: the figure in the
/// largest display style, extra bold, in the primary colour; the caption; and,
/// after a larger gap, the hint, centred, in the muted outline colour. The
/// caption and the hint wrap within the panel (at most 460 px wide) and are laid
/// out once per change of text, font or width.
class PadTexts {
public:
    /// New texts, laid out at the next paint.
    void setTexts(const QString& caption, const QString& hint);

    /// Paints the texts into `panel` with `base` as the font the styles start
    /// from, on `device`. Returns where the figure went: a new figure repaints
    /// only there.
    QRect paint(QPainter& painter, const QRectF& panel, const QFont& base, const QString& figure,
                const harnox::ColorScheme& scheme, const QPaintDevice* device);

private:
    /// Lays out the caption and the hint for `width` in `base`'s family.
    void _layout(double width, const QFont& base, const QPaintDevice* device);

    QString _captionText;
    QString _hintText;
    QStaticText _caption;
    QStaticText _hint;
    double _width = -1;
    QFont _base;
    QFont _figureFont;
    double _figureHeight = 0;
};

} // namespace pelloro
