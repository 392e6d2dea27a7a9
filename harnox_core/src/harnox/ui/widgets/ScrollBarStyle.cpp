// Scroll bars: 10 px thick on a clear track, no arrows, a round handle in the
// on-surface-variant colour, fainter until the pointer is on it.
#include "harnox/ui/widgets/ControlStyle.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/StyleMetrics.h"
#include "harnox/ui/widgets/StylePainting.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace harnox {
namespace {

using namespace styleMetrics;

// Reads only the rectangle and the state of `option`, so a caller expresses hover and press
// through the state flags it leaves set.
void drawHandle(const StyleParts& parts, const QStyleOption& option, QPainter& painter)
{
    const ColorScheme& s = parts.theme.scheme;
    const bool active = option.state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    const QColor fill = active ? qColor(s.onSurfaceVariant)
                               : qColor(s.onSurfaceVariant.withOpacity(HarnoxTheme::scrollHandleOpacity));
    // In a 10 px thick bar the 2 px margins leave 6 px, and radius 3 is half of that, which makes
    // the ends fully round. Changing the extent or the margin calls for a new radius.
    const QRectF handle = QRectF(option.rect).adjusted(scrollHandleMargin, scrollHandleMargin, -scrollHandleMargin,
                                                       -scrollHandleMargin);
    drawBox(painter, handle, scrollHandleRadius, fill);
}

// The one source of the bar's geometry, used for painting as well as for the sub-control
// rectangles Qt asks for, so the handle is grabbed where it is seen. Positions are computed left
// to right; horizontal parts are mirrored at the end for right-to-left layouts, vertical ones need
// no mirroring.
QRect partOf(const QStyleOptionSlider& bar, QStyle::SubControl subControl)
{
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const QRect rect = bar.rect;
    const int length = horizontal ? rect.width() : rect.height();
    const int range = bar.maximum - bar.minimum;
    // With nothing to scroll (a range of 0) the handle keeps the full length, and the division
    // below is skipped.
    int handleLength = length;
    if (range > 0) {
        // The handle takes the visible share of the whole content: range 300 and page 100 give 100
        // / 400, so 50 px of a 200 px bar.
        const double share = double(bar.pageStep) / double(range + bar.pageStep);
        // `std::clamp` needs its lower bound to be no greater than its upper one. Taking the
        // smaller of the minimum and the length ensures this on a bar shorter than 36 px, where
        // the handle then fills the bar.
        handleLength = std::clamp(static_cast<int>(length * share), std::min(scrollHandleMin, length), length);
    }
    // The handle can travel only over the length it does not occupy. Continuing the example,
    // position 150 of 300 maps to 75 of the 150 free pixels, so the handle covers 75 to 124.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition,
                                                      length - handleLength, bar.upsideDown);
    const QRect handle = horizontal ? QRect(rect.left() + start, rect.top(), handleLength, rect.height())
                                    : QRect(rect.left(), rect.top() + start, rect.width(), handleLength);
    const auto visual = [&](const QRect& r) { return QStyle::visualRect(bar.direction, rect, r); };
    switch (subControl) {
    case QStyle::SC_ScrollBarGroove:
        return rect;
    case QStyle::SC_ScrollBarSlider:
        return horizontal ? visual(handle) : handle;
    // The page areas end one pixel before the handle and begin one after it, since `QRect` corners
    // are inclusive: 0 to 74 and 125 to 199 in the example. With the handle at an end, the area on
    // that side is empty.
    case QStyle::SC_ScrollBarSubPage:
        return horizontal ? visual(QRect(rect.topLeft(), QPoint(handle.left() - 1, rect.bottom())))
                          : QRect(rect.topLeft(), QPoint(rect.right(), handle.top() - 1));
    case QStyle::SC_ScrollBarAddPage:
        return horizontal ? visual(QRect(QPoint(handle.right() + 1, rect.top()), rect.bottomRight()))
                          : QRect(QPoint(rect.left(), handle.bottom() + 1), rect.bottomRight());
    default:
        // A null rectangle for the remaining parts, such as the arrow buttons, so they take no
        // room.
        return {};
    }
}

class ScrollBarStyle final : public ControlStyle {
public:
    bool drawControl(const StyleParts& parts, CE element, const QStyleOption* option, QPainter* painter,
                     const QWidget*) const override
    {
        switch (element) {
        case QStyle::CE_ScrollBarAddLine:
        case QStyle::CE_ScrollBarSubLine:
        case QStyle::CE_ScrollBarAddPage:
        case QStyle::CE_ScrollBarSubPage:
        case QStyle::CE_ScrollBarFirst:
        case QStyle::CE_ScrollBarLast:
            return true; // bars without arrows on a clear track
        case QStyle::CE_ScrollBarSlider:
            drawHandle(parts, *option, *painter);
            return true;
        default:
            return false;
        }
    }

    bool drawComplexControl(const StyleParts& parts, CC control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget*) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != QStyle::CC_ScrollBar || bar == nullptr) {
            return false;
        }
        if (bar->subControls & QStyle::SC_ScrollBarSlider) {
            // Copies just the base option, which is all `drawHandle` reads.
            QStyleOption handle(*bar);
            handle.rect = partOf(*bar, QStyle::SC_ScrollBarSlider);
            // The bar's own state says that the pointer is somewhere on the bar. Hover and press
            // are cleared and put back only if the handle is the active part, so pointing at the
            // track leaves the handle faint.
            handle.state &= ~(QStyle::State_MouseOver | QStyle::State_Sunken);
            if (bar->activeSubControls & QStyle::SC_ScrollBarSlider) {
                handle.state |= bar->state & (QStyle::State_MouseOver | QStyle::State_Sunken);
            }
            // A bar without any area yields an invalid rectangle, and there is nothing to draw.
            if (handle.rect.isValid()) {
                drawHandle(parts, handle, *painter);
            }
        }
        // Claimed even when no handle was drawn, since the track is meant to stay clear.
        return true;
    }

    std::optional<QSize> sizeFromContents(const StyleParts&, CT type, const QStyleOption*, const QSize& size,
                                          const QWidget*) const override
    {
        return type == QStyle::CT_ScrollBar ? std::optional<QSize>(size) : std::nullopt;
    }

    std::optional<QRect> subControlRect(const StyleParts&, CC control, const QStyleOptionComplex* option,
                                        SC subControl, const QWidget*) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != QStyle::CC_ScrollBar || bar == nullptr) {
            return {};
        }
        return partOf(*bar, subControl);
    }

    std::optional<int> pixelMetric(const StyleParts&, PM metric, const QStyleOption*, const QWidget*) const override
    {
        switch (metric) {
        case QStyle::PM_ScrollBarExtent:
            return scrollBarExtent;
        case QStyle::PM_ScrollBarSliderMin:
            // The same minimum that `partOf` enforces: 36 px, of which 32 are visible after the
            // margins.
            return scrollHandleMin;
        default:
            return {};
        }
    }

    std::optional<int> styleHint(SH hint) const override
    {
        // Always shown, never fading in and out.
        return hint == QStyle::SH_ScrollBar_Transient ? std::optional<int>(0) : std::nullopt;
    }
};

} // namespace

const ControlStyle& scrollBarStyle()
{
    static const ScrollBarStyle style;
    return style;
}

} // namespace harnox
