// One-line text inputs: an outlined box with radius 10, the line in the primary
// colour and 2 px wide with the keyboard focus, dense padding.
#include "harnox/ui/widgets/ControlStyle.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/StyleMetrics.h"
#include "harnox/ui/widgets/StylePainting.h"

#include <QLineEdit>
#include <QPainter>

namespace harnox {
namespace {

using namespace styleMetrics;

bool isLineEdit(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr;
}

// A line edit, or an option drawn without a widget.
bool isLineEditOrPreview(const QWidget* widget)
{
    return widget == nullptr || isLineEdit(widget);
}

// Both the size hint and the contents rectangle take their padding from here, so the room asked
// for and the room handed out stay equal when `denseInputs` changes.
QSize paddingOf(const HarnoxTheme& theme)
{
    return theme.denseInputs ? QSize(denseInputPaddingX, denseInputPaddingY) : QSize(inputPaddingX, inputPaddingY);
}

class InputStyle final : public ControlStyle {
public:
    bool drawPrimitive(const StyleParts& parts, PE element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == QStyle::PE_FrameLineEdit) {
            // Claims the frame without painting it, so that a line edit's border is not drawn
            // twice.
            return isLineEdit(widget); // drawn with the panel
        }
        if (element != QStyle::PE_PanelLineEdit || !isLineEditOrPreview(widget)) {
            return false;
        }
        const ColorScheme& s = parts.theme.scheme;
        const bool enabled = option->state & QStyle::State_Enabled;
        // Focus counts only while the input is enabled, so a disabled one keeps the faint 1 px
        // line even if its state carries the focus flag.
        const bool focused = enabled && (option->state & QStyle::State_HasFocus);
        const QColor line = !enabled ? qColor(s.onSurface.withOpacity(HarnoxTheme::disabledContainerOpacity))
                            : focused ? qColor(s.primary)
                                      : qColor(s.outline);
        const int border = focused ? inputFocusBorder : inputBorder;
        drawBox(*painter, QRectF(option->rect), parts.theme.inputRadius, QColor(), border, line);
        return true;
    }

    std::optional<QSize> sizeFromContents(const StyleParts& parts, CT type, const QStyleOption*, const QSize& size,
                                          const QWidget* widget) const override
    {
        if (type != QStyle::CT_LineEdit || !isLineEditOrPreview(widget)) {
            return {};
        }
        // Reckons with the unfocused border even when focused, so gaining focus changes neither
        // size nor text position. Dense example: 2 * (10 + 1) and 2 * (4 + 1) turn a 100 x 16 text
        // into a 122 x 26 box.
        return size + 2 * (paddingOf(parts.theme) + QSize(inputBorder, inputBorder));
    }

    std::optional<QRect> subElementRect(const StyleParts& parts, SE element, const QStyleOption* option,
                                        const QWidget* widget) const override
    {
        if (element != QStyle::SE_LineEditContents || !isLineEditOrPreview(widget)) {
            return {};
        }
        const QSize padding = paddingOf(parts.theme);
        const int x = padding.width() + inputBorder;
        const int y = padding.height() + inputBorder;
        // The inverse of `sizeFromContents`: a 122 x 26 dense box moves in by 11 and 5 px on each
        // side and gives back 100 x 16. Change both together, or text gets clipped or sits off
        // centre.
        return option->rect.adjusted(x, y, -x, -y);
    }

    std::optional<int> pixelMetric(const StyleParts&, PM metric, const QStyleOption*,
                                   const QWidget* widget) const override
    {
        // The box is drawn by the panel; Qt's own frame takes no room.
        if (metric == QStyle::PM_DefaultFrameWidth && isLineEdit(widget)) {
            return 0;
        }
        return {};
    }
};

} // namespace

const ControlStyle& inputStyle()
{
    // Built on the first call and shared from then on; its methods are const and it holds no state
    // of its own.
    static const InputStyle style;
    return style;
}

} // namespace harnox
