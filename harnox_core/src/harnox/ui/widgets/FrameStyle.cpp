// Frames: cards (a QFrame with `harnoxCard`: the low surface container, radius
// 12, a 1 px outline-variant border at 50 %), dividers (a QFrame of shape HLine
// or VLine: one line as thick as the theme's), and the frames of views.
#include "harnox/ui/widgets/ControlStyle.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/StylePainting.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOption>

namespace harnox {
namespace {

bool isCard(const QWidget* widget)
{
    return widget != nullptr && widget->property("harnoxCard").toBool();
}

bool isDivider(const QStyleOption* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame != nullptr && (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine);
}

class FrameStyle final : public ControlStyle {
public:
    void polish(const StyleParts& parts, QWidget& widget) const override
    {
        auto* frame = qobject_cast<QFrame*>(&widget);
        if (frame == nullptr) {
            return;
        }
        // A divider is as thick as the theme's line, whatever its frame asks for.
        const int thickness = static_cast<int>(parts.theme.dividerThickness);
        if (frame->frameShape() == QFrame::HLine) {
            frame->setFixedHeight(thickness);
        } else if (frame->frameShape() == QFrame::VLine) {
            frame->setFixedWidth(thickness);
        }
    }

    bool drawPrimitive(const StyleParts& parts, PE element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* shaped = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != QStyle::PE_Frame || shaped == nullptr) {
            return false;
        }
        // Frames of views (text, tables) take their line from the screen's
        // background, also inside a window of another colour.
        QStyleOptionFrame frame(*shaped);
        setAllGroups(frame.palette, QPalette::Window, parts.theme.screenBackground());
        parts.fusion.drawPrimitive(element, &frame, painter, widget);
        return true;
    }

    bool drawControl(const StyleParts& parts, CE element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element != QStyle::CE_ShapedFrame || frame == nullptr) {
            return false;
        }
        const HarnoxTheme& theme = parts.theme;
        if (isCard(widget)) {
            drawBox(*painter, QRectF(frame->rect), theme.cardRadius, theme.cardFill(), theme.cardBorderWidth,
                    theme.cardBorder());
            return true;
        }
        if (isDivider(option)) {
            painter->fillRect(frame->rect, qColor(theme.scheme.outlineVariant));
            return true;
        }
        return false;
    }

    std::optional<QRect> subElementRect(const StyleParts& parts, SE element, const QStyleOption* option,
                                        const QWidget* widget) const override
    {
        if (element != QStyle::SE_ShapedFrameContents) {
            return {};
        }
        if (isCard(widget)) {
            const int border = static_cast<int>(parts.theme.cardBorderWidth);
            return option->rect.adjusted(border, border, -border, -border);
        }
        if (isDivider(option)) {
            return option->rect;
        }
        return {};
    }

    std::optional<int> pixelMetric(const StyleParts& parts, PM metric, const QStyleOption*,
                                   const QWidget* widget) const override
    {
        if (metric == QStyle::PM_DefaultFrameWidth && isCard(widget)) {
            return static_cast<int>(parts.theme.cardBorderWidth);
        }
        return {};
    }
};

} // namespace

const ControlStyle& frameStyle()
{
    static const FrameStyle style;
    return style;
}

} // namespace harnox
