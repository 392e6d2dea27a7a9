// Tooltips: on-surface text colour as the fill (the palette gives the text the
// surface colour), with room around the text.
#include "harnox/ui/widgets/ControlStyle.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/StyleMetrics.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace harnox {
namespace {

using namespace styleMetrics;

// Answers the style queries that concern tooltips and declines others with false or an empty
// optional. One shared object without state paints the panel, shrinks the contents rectangle by
// the padding and reports the frame width. Other framed widgets ask for the contents rectangle
// too, so the tip label is recognised by its class name, as Qt keeps that class private; a null
// widget does not count as one.
bool isTipLabel(const QWidget* widget)
{
    return widget != nullptr && widget->inherits("QTipLabel");
}

class ToolTipStyle final : public ControlStyle {
public:
    bool drawPrimitive(const StyleParts& parts, PE element, const QStyleOption* option, QPainter* painter,
                       const QWidget*) const override
    {
        if (element != QStyle::PE_PanelTipLabel) {
            return false;
        }
        painter->fillRect(option->rect, qColor(parts.theme.scheme.onSurface));
        return true;
    }

    std::optional<QRect> subElementRect(const StyleParts&, SE element, const QStyleOption* option,
                                        const QWidget* widget) const override
    {
        if (element != QStyle::SE_ShapedFrameContents || !isTipLabel(widget)) {
            return {};
        }
        // Positive offsets on the left and top and negative ones on the right and bottom move all
        // four edges inward.
        return option->rect.adjusted(toolTipHorizontalPadding, toolTipVerticalPadding, -toolTipHorizontalPadding,
                                     -toolTipVerticalPadding);
    }

    std::optional<int> pixelMetric(const StyleParts&, PM metric, const QStyleOption*, const QWidget*) const override
    {
        return metric == QStyle::PM_ToolTipLabelFrameWidth ? std::optional<int>(toolTipFrameWidth) : std::nullopt;
    }
};

} // namespace

const ControlStyle& toolTipStyle()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ToolTipStyle style;
    return style;
}

} // namespace harnox
