// Horizontal sliders: a 4 px track with round ends, in the primary colour up to
// a 20 px round handle and in the secondary container after it; a ring round
// the handle with the keyboard focus.
#include "harnox/ui/widgets/ControlStyle.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/StyleMetrics.h"
#include "harnox/ui/widgets/StylePainting.h"

#include <QPainter>
#include <QSlider>
#include <QStyleOption>

#include <algorithm>

namespace harnox {
namespace {

using namespace styleMetrics;

// Gives null for another option type and for vertical sliders alike; the callers then decline, so
// this style answers for horizontal sliders only.
const QStyleOptionSlider* horizontalSlider(const QStyleOption* option)
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    return slider != nullptr && slider->orientation == Qt::Horizontal ? slider : nullptr;
}

// The track is centred vertically: in a 200 x 28 slider it starts at (28 - 4) / 2 = 12 and covers
// rows 12 to 15.
QRect grooveOf(const QStyleOptionSlider& slider)
{
    const QRect rect = slider.rect;
    return {rect.left(), rect.top() + (rect.height() - sliderTrack) / 2, rect.width(), sliderTrack};
}

// Used both for painting and for the handle rectangle given to Qt, so that the two agree.
QRect handleOf(const QStyleOptionSlider& slider)
{
    const QRect groove = grooveOf(slider);
    // The handle's left edge travels over the track less one handle width, which keeps it inside
    // at both ends. A slider narrower than the handle gets a span of 0 instead of a negative one.
    const int span = std::max(0, groove.width() - sliderHandle);
    const int position =
        QStyle::sliderPositionFromValue(slider.minimum, slider.maximum, slider.sliderPosition, span, slider.upsideDown);
    // At 50 of 0 to 100 in a 200 x 28 slider the span is 180, so x = 90; y = 12 + (4 - 20) / 2 =
    // 4, which centres the 20 px handle on the track.
    const QRect handle(groove.left() + position, groove.top() + (sliderTrack - sliderHandle) / 2, sliderHandle,
                       sliderHandle);
    return QStyle::visualRect(slider.direction, slider.rect, handle);
}

class SliderStyle final : public ControlStyle {
public:
    std::optional<QSize> leastSize(const QWidget& widget) const override
    {
        const auto* slider = qobject_cast<const QSlider*>(&widget);
        if (slider == nullptr || slider->orientation() != Qt::Horizontal) {
            return {};
        }
        // Only the height is asked for; a width of 0 sets no lower limit.
        return QSize(0, sliderMinHeight);
    }

    bool drawComplexControl(const StyleParts& parts, CC control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget*) const override
    {
        const QStyleOptionSlider* slider = horizontalSlider(option);
        if (control != QStyle::CC_Slider || slider == nullptr) {
            return false;
        }
        const ColorScheme& s = parts.theme.scheme;
        const bool enabled = slider->state & QStyle::State_Enabled;
        const QRect groove = grooveOf(*slider);
        const QRect handle = handleOf(*slider);
        const QColor active =
            enabled ? qColor(s.primary) : qColor(s.onSurface.withOpacity(HarnoxTheme::disabledContentOpacity));
        const QColor inactive = enabled ? qColor(s.secondaryContainer)
                                        : qColor(s.onSurface.withOpacity(HarnoxTheme::disabledContainerOpacity));
        const double radius = sliderTrack / 2.0;
        if (slider->subControls & QStyle::SC_SliderGroove) {
            // The two parts of the track meet under the handle's centre, so the handle covers
            // their rounded inner ends. With the handle at x = 90, the left part runs from 0 to
            // 100 and the right one from 101 to 199.
            const int middle = handle.x() + handle.width() / 2;
            drawBox(*painter, QRectF(groove), radius, inactive);
            drawBox(*painter, QRectF(QRect(QPoint(middle + 1, groove.top()), groove.bottomRight())), radius,
                    inactive);
            drawBox(*painter, QRectF(QRect(groove.topLeft(), QPoint(middle, groove.bottom()))), radius, active);
        }
        // Drawn after the track because it has to lie on top of it.
        if (slider->subControls & QStyle::SC_SliderHandle) {
            // The state alone covers the whole slider; the check of the active part limits the
            // hover colour to a pointer on the handle itself.
            const bool hovered = enabled && (slider->state & QStyle::State_MouseOver) &&
                                 (slider->activeSubControls & QStyle::SC_SliderHandle);
            const QColor fill = !enabled ? active
                                : hovered ? overlay(s.primary, s.onPrimary, HarnoxTheme::hoverOpacity)
                                          : qColor(s.primary);
            const bool focused = enabled && showsFocusRing(*slider);
            // Half the width as radius makes the handle a circle; a border width of 0 stands for
            // no focus ring.
            drawBox(*painter, QRectF(handle), handle.width() / 2.0, fill, focused ? sliderFocusRing : 0,
                    qColor(s.primaryContainer));
        }
        return true;
    }

    std::optional<QSize> sizeFromContents(const StyleParts&, CT type, const QStyleOption* option, const QSize& size,
                                          const QWidget*) const override
    {
        if (type != QStyle::CT_Slider || horizontalSlider(option) == nullptr) {
            return {};
        }
        // Raises the height to at least 28 px, which leaves 4 px above and below the 20 px handle
        // for the 3 px focus ring; a taller size is kept.
        return QSize(size.width(), std::max(size.height(), sliderMinHeight));
    }

    std::optional<QRect> subControlRect(const StyleParts&, CC control, const QStyleOptionComplex* option,
                                        SC subControl, const QWidget*) const override
    {
        const QStyleOptionSlider* slider = horizontalSlider(option);
        if (control != QStyle::CC_Slider || slider == nullptr) {
            return {};
        }
        switch (subControl) {
        case QStyle::SC_SliderGroove:
            return grooveOf(*slider);
        case QStyle::SC_SliderHandle:
            return handleOf(*slider);
        default:
            // An empty rectangle is still an answer, unlike the empty optional above: parts other
            // than track and handle are given no area instead of being declined.
            return QRect();
        }
    }
};

} // namespace

const ControlStyle& sliderStyle()
{
    // One shared instance, created on first use; the reference stays valid for callers that keep
    // it while the program runs.
    static const SliderStyle style;
    return style;
}

} // namespace harnox
