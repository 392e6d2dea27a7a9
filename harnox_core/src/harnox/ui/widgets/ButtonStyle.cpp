// Push buttons (outlined, filled and text, all with radius 10) and round icon
// buttons: their shapes, state layers, focus rings and sizes.
#include "harnox/ui/widgets/ControlStyle.h"
#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/StyleMetrics.h"
#include "harnox/ui/widgets/StylePainting.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace harnox {
namespace {

using namespace styleMetrics;

enum class ButtonKind { outlined, filled, text };

// Reads the look from the widget's "harnoxButton" property. No widget, no such property, or any
// text but exactly "filled" or "text" gives outlined, so a plain QPushButton needs no set-up.
ButtonKind buttonKind(const QWidget* widget)
{
    if (widget == nullptr) {
        return ButtonKind::outlined;
    }
    const QVariant kind = widget->property("harnoxButton");
    if (!kind.isValid()) {
        return ButtonKind::outlined;
    }
    const QString name = kind.toString();
    if (name == QLatin1String("filled")) {
        return ButtonKind::filled;
    }
    if (name == QLatin1String("text")) {
        return ButtonKind::text;
    }
    return ButtonKind::outlined;
}

// The padding on one side, without the border, which callers add. leastSize, sizeFromContents and
// subElementRect all take it from here, so the room reserved for a button matches the inset of its
// label.
int paddingOf(const QWidget* widget)
{
    return buttonKind(widget) == ButtonKind::text ? textButtonPadding : buttonPadding;
}

bool isPushButton(const QStyleOption* option, const QWidget* widget)
{
    // A QPushButton, or an option drawn without a widget (as the style's own
    // previews do); never the command link or any other button.
    return widget == nullptr ? option != nullptr : qobject_cast<const QPushButton*>(widget) != nullptr;
}

// Holds no data, so what is drawn depends on the arguments and the widget's property alone. Push
// buttons are painted in drawControl and icon buttons in drawComplexControl; both draw the box
// first, then let the proxy style draw the label over it from a changed copy of the option.
class ButtonStyle final : public ControlStyle {
public:
    std::optional<QSize> leastSize(const QWidget& widget) const override
    {
        if (qobject_cast<const QPushButton*>(&widget) == nullptr) {
            return {};
        }
        // The same sum that sizeFromContents makes for empty contents, so a button with a short
        // label is sized at exactly its least size. Change the two together.
        return QSize(buttonContentMinWidth + 2 * (paddingOf(&widget) + buttonBorder),
                     buttonContentHeight + 2 * buttonBorder);
    }

    // Returning true without painting claims the call, so neither a later kind nor Fusion draws
    // the focus rectangle. With no widget both casts give null and the call is passed on.
    bool drawPrimitive(const StyleParts&, PE element, const QStyleOption*, QPainter*,
                       const QWidget* widget) const override
    {
        // The focus shows as a ring drawn with the control, never a dotted box.
        return element == QStyle::PE_FrameFocusRect &&
               (qobject_cast<const QPushButton*>(widget) != nullptr ||
                qobject_cast<const QToolButton*>(widget) != nullptr);
    }

    bool drawControl(const StyleParts& parts, CE element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == QStyle::CE_PushButtonBevel) {
            return isPushButton(option, widget); // drawn with CE_PushButton
        }
        if (element != QStyle::CE_PushButton) {
            return false;
        }
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // The cast gives null for an option of another type. Such options and flat buttons are
        // left to the later kinds and Fusion.
        if (button == nullptr || !isPushButton(option, widget) || (button->features & QStyleOptionButton::Flat)) {
            return false;
        }
        _drawPushButton(parts, *button, *painter, widget);
        return true;
    }

    bool drawComplexControl(const StyleParts& parts, CC control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (control != QStyle::CC_ToolButton || button == nullptr) {
            return false;
        }
        const ColorScheme& s = parts.theme.scheme;
        const bool enabled = button->state & QStyle::State_Enabled;
        // A checked button (State_On) looks the same as one held down. Both flags count only while
        // the button is enabled, and pressed is tested before hovered below, so it wins when both
        // are set.
        const bool pressed = enabled && (button->state & (QStyle::State_Sunken | QStyle::State_On));
        const bool hovered = enabled && (button->state & QStyle::State_MouseOver);
        const bool focused = showsFocusRing(*button);
        QColor fill = Qt::transparent;
        if (pressed) {
            fill = qColor(s.onSurfaceVariant.withOpacity(HarnoxTheme::pressOpacity));
        } else if (hovered) {
            fill = qColor(s.onSurfaceVariant.withOpacity(HarnoxTheme::hoverOpacity));
        }
        // Half the shorter side gives a circle in a square rectangle and rounded ends otherwise:
        // 40 by 30 gives a radius of 15.
        const double radius = std::min(button->rect.width(), button->rect.height()) / 2.0;
        drawBox(*painter, QRectF(button->rect), radius, fill, focused ? toolButtonFocusBorder : 0, qColor(s.primary));

        // The label gets its own copy, because the caller's option is const and the rectangle,
        // state and palette all change.
        QStyleOptionToolButton label(*button);
        const int inset = toolButtonPadding;
        label.rect = button->rect.adjusted(inset, inset, -inset, -inset);
        // Qt's label drawing can shift the contents of a sunken or checked button and pick another
        // icon image for a checked one. With both flags cleared the label stays put, and the press
        // shows only in the fill.
        label.state &= ~(QStyle::State_Sunken | QStyle::State_On);
        const QColor ink = enabled ? qColor(s.onSurfaceVariant)
                                   : qColor(s.onSurface.withOpacity(HarnoxTheme::disabledContentOpacity));
        setAllGroups(label.palette, QPalette::ButtonText, ink);
        parts.proxy.drawControl(QStyle::CE_ToolButtonLabel, &label, painter, widget);
        return true;
    }

    std::optional<QSize> sizeFromContents(const StyleParts&, CT type, const QStyleOption* option, const QSize& size,
                                          const QWidget* widget) const override
    {
        if (type == QStyle::CT_PushButton && isPushButton(option, widget)) {
            const int padding = paddingOf(widget);
            // The minimum applies to the contents before padding and border are added, so these
            // keep their full width around a short label.
            return QSize(std::max(size.width(), buttonContentMinWidth) + 2 * (padding + buttonBorder),
                         std::max(size.height(), buttonContentHeight) + 2 * buttonBorder);
        }
        if (type == QStyle::CT_ToolButton) {
            // The padding counts once for each side, as drawComplexControl insets the label by it
            // on each side. The slack is not taken off there, so it remains as extra room for the
            // label.
            return size + QSize(2 * toolButtonPadding + toolButtonSlack, 2 * toolButtonPadding + toolButtonSlack);
        }
        return {};
    }

    std::optional<QRect> subElementRect(const StyleParts&, SE element, const QStyleOption* option,
                                        const QWidget* widget) const override
    {
        if ((element != QStyle::SE_PushButtonContents && element != QStyle::SE_PushButtonFocusRect) ||
            !isPushButton(option, widget)) {
            return {};
        }
        // Undoes what sizeFromContents added, so a button of the size computed there gets its
        // contents size back. The inset does not depend on focus.
        const int inset = paddingOf(widget) + buttonBorder; // the focus ring takes a pixel of the padding
        return option->rect.adjusted(inset, buttonBorder, -inset, -buttonBorder);
    }

    std::optional<int> pixelMetric(const StyleParts&, PM metric, const QStyleOption*,
                                   const QWidget* widget) const override
    {
        // An icon button that opens a menu shows no arrow.
        if (metric == QStyle::PM_MenuButtonIndicator && qobject_cast<const QToolButton*>(widget) != nullptr) {
            return 0;
        }
        return {};
    }

private:
    // Chooses fill, line and ink from the kind and state, then paints the box and the label. The
    // order of the tests matters: focus replaces the resting line, and disabled, tested last,
    // replaces both.
    static void _drawPushButton(const StyleParts& parts, const QStyleOptionButton& button, QPainter& painter,
                                const QWidget* widget)
    {
        const ColorScheme& s = parts.theme.scheme;
        const ButtonKind kind = buttonKind(widget);
        const bool enabled = button.state & QStyle::State_Enabled;
        const bool focused = showsFocusRing(button);
        const bool pressed = enabled && (button.state & (QStyle::State_Sunken | QStyle::State_On));
        const bool hovered = enabled && (button.state & QStyle::State_MouseOver);
        const QColor disabledContainer = qColor(s.onSurface.withOpacity(HarnoxTheme::disabledContainerOpacity));

        // These starting values are already the resting text button: no visible box, only a label
        // in the primary colour.
        QColor fill = Qt::transparent;
        QColor line = Qt::transparent;
        QColor ink = qColor(s.primary);
        if (kind == ButtonKind::filled) {
            // The tint is laid over primary here, since the button has a fill of its own; the
            // other kinds use a translucent primary that lets the background through.
            fill = pressed ? overlay(s.primary, s.onPrimary, HarnoxTheme::pressOpacity)
                   : hovered ? overlay(s.primary, s.onPrimary, HarnoxTheme::hoverOpacity)
                             : qColor(s.primary);
            // The line follows the fill, hover and press included, so no separate edge shows until
            // the button has the focus.
            line = fill;
            ink = qColor(s.onPrimary);
            if (focused) {
                // The other kinds use primary for the ring, but here it would vanish against a
                // fill of the same colour.
                line = qColor(s.onPrimaryContainer);
            }
            if (!enabled) {
                fill = disabledContainer;
                line = Qt::transparent;
            }
        } else {
            if (pressed) {
                fill = qColor(s.primary.withOpacity(HarnoxTheme::pressOpacity));
            } else if (hovered) {
                fill = qColor(s.primary.withOpacity(HarnoxTheme::hoverOpacity));
            }
            if (kind == ButtonKind::outlined) {
                line = qColor(s.outline);
            }
            if (focused) {
                line = qColor(s.primary);
            }
            if (!enabled) {
                // Also drops the focus colour set just above, so a disabled text button has no
                // visible line whatever its state flags say.
                line = kind == ButtonKind::outlined ? disabledContainer : QColor(Qt::transparent);
            }
        }
        if (!enabled) {
            ink = qColor(s.onSurface.withOpacity(HarnoxTheme::disabledContentOpacity));
        }
        // A focused button gets a different border width, but the contents rectangle is always
        // computed from buttonBorder, so the label does not move when the focus comes or goes.
        const int border = focused ? buttonFocusBorder : buttonBorder;
        drawBox(painter, QRectF(button.rect), parts.theme.buttonRadius, fill, border, line);

        QStyleOptionButton label(button);
        // Asked of the proxy, so a style wrapped around this one can still adjust the rectangle.
        // The widget must be passed on, because its kind decides the padding.
        label.rect = parts.proxy.subElementRect(QStyle::SE_PushButtonContents, &button, widget);
        setAllGroups(label.palette, QPalette::ButtonText, ink);
        parts.proxy.drawControl(QStyle::CE_PushButtonLabel, &label, &painter, widget);
    }
};

} // namespace

const ControlStyle& buttonStyle()
{
    // Made on the first call and shared by all callers from then on; the reference stays valid
    // until the program's statics are destroyed.
    static const ButtonStyle style;
    return style;
}

} // namespace harnox
