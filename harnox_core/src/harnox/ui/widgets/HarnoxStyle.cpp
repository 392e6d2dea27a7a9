#include "harnox/ui/widgets/HarnoxStyle.h"

#include "harnox/ui/ColorSchemeLerp.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

namespace harnox {
namespace {

// Push buttons: the content box is 34 px tall and at least 48 px wide inside a
// 1 px border; outlined and filled buttons keep 20 px on each side of their
// content, text buttons 12 px. The focus ring is 2 px wide and eats into the
// padding, so the button keeps its size.
constexpr int buttonBorder = 1;
constexpr int buttonFocusBorder = 2;
constexpr int buttonContentHeight = 34;
constexpr int buttonContentMinWidth = 48;
constexpr int buttonPadding = 20;
constexpr int textButtonPadding = 12;

// Icon buttons: 8 px around the icon; the 2 px focus ring takes 2 px of it.
constexpr int toolButtonPadding = 8;
constexpr int toolButtonFocusBorder = 2;
// The slack Qt's box model adds around a tool button's contents.
constexpr int toolButtonSlack = 3;

// Menus: 8 px above the first entry and under the last; entries keep 12 px on
// the left and 24 px on the right of their text; a separator is a 1 px line
// with 8 px above and under it.
constexpr int menuBorder = 1;
constexpr int menuVerticalPadding = 8;
constexpr double menuRadius = 4;
constexpr int menuItemLeft = 12;
constexpr int menuItemRight = 24;
constexpr int menuSeparatorMargin = 8;
// Width an entry of a menu with checkable entries gains besides the check mark's.
constexpr int menuCheckSpacing = 4;

// Tooltips: 8 px on the sides, 4 px above and under the text, inside the
// label's own margin (1 px and its frame width, 8 px).
constexpr int toolTipHorizontalPadding = 8;
constexpr int toolTipVerticalPadding = 4;
constexpr int toolTipFrameWidth = 8;

// Text inputs: 4 px above and under the text and 10 px on its sides when dense
// (8 and 12 px otherwise), inside a 1 px border; the 2 px focus ring eats into
// the padding.
constexpr int inputBorder = 1;

// Sliders: a 4 px track with round ends and a 20 px round handle; with the
// keyboard focus the handle gets a 3 px ring.
constexpr int sliderMinHeight = 28;
constexpr int sliderTrack = 4;
constexpr int sliderHandle = 20;
constexpr double sliderFocusRing = 3;

// Scroll bars: 10 px thick, no arrows, a handle at least 32 px long, 2 px
// inside the bar, with radius 3.
constexpr int scrollBarExtent = 10;
constexpr int scrollHandleMargin = 2;
constexpr int scrollHandleMin = 32 + 2 * scrollHandleMargin;
constexpr double scrollHandleRadius = 3;

enum class ButtonKind { outlined, filled, text };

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

// A control shows its focus ring only once the keyboard has moved the focus in
// its window (Tab, a shortcut): the focus a window starts with, or that a click
// gives, is not worth a ring.
bool showsFocusRing(const QStyleOption& option)
{
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

bool isPushButton(const QStyleOption* option, const QWidget* widget)
{
    // A QPushButton, or an option drawn without a widget (as the style's own
    // previews do); never the command link or any other button.
    return widget == nullptr ? option != nullptr : qobject_cast<const QPushButton*>(widget) != nullptr;
}

// The minimum size the style gave a widget, so that it can change it again.
constexpr const char* leastSizeProperty = "_harnox_least_size";

bool isCard(const QWidget* widget)
{
    return widget != nullptr && widget->property("harnoxCard").toBool();
}

bool isTipLabel(const QWidget* widget)
{
    return widget != nullptr && widget->inherits("QTipLabel");
}

QColor color(Argb argb)
{
    return qColor(argb);
}

// `base` with `layer` laid over it at `opacity`, as one opaque colour.
QColor overlay(Argb base, Argb layer, double opacity)
{
    return qColor(lerpArgb(base, layer.withAlpha(base.alpha()), opacity));
}

// Fills `rect` with `fill` and strokes a `border` px line of `line` inside it,
// both with corners of `radius`.
void drawBox(QPainter* painter, const QRectF& rect, double radius, const QColor& fill, double border = 0,
             const QColor& line = QColor())
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    if (fill.isValid() && fill.alpha() > 0) {
        painter->setBrush(fill);
        painter->drawRoundedRect(rect, radius, radius);
    }
    if (border > 0 && line.isValid() && line.alpha() > 0) {
        // The line fills the `border` px inside the edge, its inner corners
        // rounded by what is left of the radius.
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addRoundedRect(rect, radius, radius);
        const double inner = std::max(0.0, radius - border);
        ring.addRoundedRect(rect.adjusted(border, border, -border, -border), inner, inner);
        painter->setBrush(line);
        painter->drawPath(ring);
    }
    painter->restore();
}

void setAllGroups(QPalette& palette, QPalette::ColorRole role, const QColor& color)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, color);
    }
}

} // namespace

HarnoxStyle::HarnoxStyle(const HarnoxTheme& theme)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), _theme(theme)
{
}

void HarnoxStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The least size of a push button and the least height of a slider hold in
    // layouts, also where a widget's own minimum size hint would allow less. A
    // minimum the widget was given is kept.
    QSize least;
    if (qobject_cast<QPushButton*>(widget) != nullptr) {
        const int padding = buttonKind(widget) == ButtonKind::text ? textButtonPadding : buttonPadding;
        least = QSize(buttonContentMinWidth + 2 * (padding + buttonBorder), buttonContentHeight + 2 * buttonBorder);
    } else if (auto* slider = qobject_cast<QSlider*>(widget); slider != nullptr && slider->orientation() == Qt::Horizontal) {
        least = QSize(0, sliderMinHeight);
    }
    if (least.isValid() && widget->minimumSize() == QSize(0, 0)) {
        widget->setMinimumSize(least);
        widget->setProperty(leastSizeProperty, least);
    }
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        // A divider is as thick as the theme's line, whatever its frame asks for.
        const int thickness = static_cast<int>(_theme.dividerThickness);
        if (frame->frameShape() == QFrame::HLine) {
            frame->setFixedHeight(thickness);
        } else if (frame->frameShape() == QFrame::VLine) {
            frame->setFixedWidth(thickness);
        }
    }
}

void HarnoxStyle::unpolish(QWidget* widget)
{
    const QVariant given = widget->property(leastSizeProperty);
    if (given.isValid()) {
        if (widget->minimumSize() == given.toSize()) {
            widget->setMinimumSize(0, 0);
        }
        widget->setProperty(leastSizeProperty, QVariant());
    }
    QProxyStyle::unpolish(widget);
}

void HarnoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    const ColorScheme& s = _theme.scheme;
    switch (element) {
    case PE_FrameFocusRect:
        // The focus shows as a ring drawn with the control, never a dotted box.
        if (qobject_cast<const QPushButton*>(widget) != nullptr || qobject_cast<const QToolButton*>(widget) != nullptr) {
            return;
        }
        break;
    case PE_PanelMenu:
    case PE_FrameMenu: {
        // The square window is filled; the border has round corners.
        if (element == PE_PanelMenu) {
            painter->fillRect(option->rect, color(s.surfaceContainer));
        }
        drawBox(painter, QRectF(option->rect), menuRadius, QColor(), menuBorder, color(s.outlineVariant));
        return;
    }
    case PE_Frame: {
        // Frames of views (text, tables) take their line from the screen's
        // background, also inside a window of another colour.
        if (const auto* shaped = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            QStyleOptionFrame frame(*shaped);
            setAllGroups(frame.palette, QPalette::Window, _theme.screenBackground());
            QProxyStyle::drawPrimitive(element, &frame, painter, widget);
            return;
        }
        break;
    }
    case PE_PanelTipLabel:
        painter->fillRect(option->rect, color(s.onSurface));
        return;
    case PE_PanelLineEdit: {
        if (qobject_cast<const QLineEdit*>(widget) == nullptr && widget != nullptr) {
            break;
        }
        const bool enabled = option->state & State_Enabled;
        const bool focused = enabled && (option->state & State_HasFocus);
        const QColor line = !enabled ? color(s.onSurface.withOpacity(HarnoxTheme::disabledContainerOpacity))
                            : focused ? color(s.primary)
                                      : color(s.outline);
        drawBox(painter, QRectF(option->rect), _theme.inputRadius, QColor(), focused ? 2 : inputBorder, line);
        return;
    }
    case PE_FrameLineEdit:
        if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
            return; // drawn with the panel
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void HarnoxStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const ColorScheme& s = _theme.scheme;
    const QColor disabledContent = color(s.onSurface.withOpacity(HarnoxTheme::disabledContentOpacity));
    const QColor disabledContainer = color(s.onSurface.withOpacity(HarnoxTheme::disabledContainerOpacity));
    switch (element) {
    case CE_PushButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (button == nullptr || !isPushButton(option, widget) || (button->features & QStyleOptionButton::Flat)) {
            break;
        }
        const ButtonKind kind = buttonKind(widget);
        const bool enabled = button->state & State_Enabled;
        const bool focused = showsFocusRing(*button);
        const bool pressed = enabled && (button->state & (State_Sunken | State_On));
        const bool hovered = enabled && (button->state & State_MouseOver);

        QColor fill = Qt::transparent;
        QColor line = Qt::transparent;
        QColor ink = color(s.primary);
        if (kind == ButtonKind::filled) {
            fill = pressed ? overlay(s.primary, s.onPrimary, HarnoxTheme::pressOpacity)
                   : hovered ? overlay(s.primary, s.onPrimary, HarnoxTheme::hoverOpacity)
                             : color(s.primary);
            line = fill;
            ink = color(s.onPrimary);
            if (focused) {
                line = color(s.onPrimaryContainer);
            }
            if (!enabled) {
                fill = disabledContainer;
                line = Qt::transparent;
            }
        } else {
            if (pressed) {
                fill = color(s.primary.withOpacity(HarnoxTheme::pressOpacity));
            } else if (hovered) {
                fill = color(s.primary.withOpacity(HarnoxTheme::hoverOpacity));
            }
            if (kind == ButtonKind::outlined) {
                line = color(s.outline);
            }
            if (focused) {
                line = color(s.primary);
            }
            if (!enabled) {
                line = kind == ButtonKind::outlined ? disabledContainer : QColor(Qt::transparent);
            }
        }
        if (!enabled) {
            ink = disabledContent;
        }
        const int border = focused ? buttonFocusBorder : buttonBorder;
        drawBox(painter, QRectF(button->rect), _theme.buttonRadius, fill, border, line);

        QStyleOptionButton label(*button);
        label.rect = subElementRect(SE_PushButtonContents, button, widget);
        setAllGroups(label.palette, QPalette::ButtonText, ink);
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        return;
    }
    case CE_PushButtonBevel:
        if (isPushButton(option, widget)) {
            return; // drawn with CE_PushButton
        }
        break;
    case CE_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item == nullptr) {
            break;
        }
        // The menu clears an entry's place before it is drawn.
        const QRect rect = item->rect;
        painter->fillRect(rect, color(s.surfaceContainer));
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            const QRect line(rect.left(), rect.top() + menuSeparatorMargin, rect.width(), 1);
            painter->fillRect(line.intersected(rect), color(s.outlineVariant));
            return;
        }
        const bool enabled = item->state & State_Enabled;
        if ((item->state & State_Selected) && enabled) {
            painter->fillRect(rect, color(s.onSurface.withOpacity(HarnoxTheme::hoverOpacity)));
        }
        const QColor ink = enabled ? color(s.onSurface) : disabledContent;
        const QRect content = rect.adjusted(menuItemLeft, 0, -menuItemRight, 0);
        int textOffset = item->maxIconWidth;
        if (item->menuHasCheckableItems) {
            const int checkWidth = proxy()->pixelMetric(PM_IndicatorWidth, option, widget);
            const int checkHeight = proxy()->pixelMetric(PM_IndicatorHeight, option, widget);
            if (item->checked) {
                QStyleOptionMenuItem check(*item);
                // The mark sits at the entry's left edge, in the padding.
                check.rect = QRect(rect.left(), rect.top() + (rect.height() - checkHeight) / 2, checkWidth, checkHeight);
                check.rect = visualRect(item->direction, rect, check.rect);
                check.state = (item->state & ~State_Selected) | State_On;
                setAllGroups(check.palette, QPalette::Text, ink);
                setAllGroups(check.palette, QPalette::HighlightedText, ink);
                setAllGroups(check.palette, QPalette::ButtonText, ink);
                setAllGroups(check.palette, QPalette::WindowText, ink);
                QProxyStyle::drawPrimitive(PE_IndicatorMenuCheckMark, &check, painter, widget);
            }
            textOffset = std::max(textOffset, checkWidth);
        }
        QRect textRect = content.adjusted(textOffset, 0, 0, 0);
        textRect.setWidth(textRect.width() - item->reservedShortcutWidth);
        const QRect shown = visualRect(item->direction, rect, textRect);
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget)) {
            flags |= Qt::TextHideMnemonic;
        }
        QString text = item->text;
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        painter->save();
        painter->setFont(item->font);
        painter->setPen(ink);
        if (tab >= 0) {
            const QRect shortcut(textRect.topRight(), QPoint(content.right(), textRect.bottom()));
            painter->drawText(visualRect(item->direction, rect, shortcut), flags, text.mid(tab + 1));
            text = text.left(tab);
        }
        painter->drawText(shown, flags, text);
        painter->restore();
        if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
            const int arrow = proxy()->pixelMetric(PM_MenuButtonIndicator, option, widget);
            QStyleOptionMenuItem arrowOption(*item);
            arrowOption.rect = visualRect(item->direction, rect,
                                          QRect(rect.right() - menuItemRight + (menuItemRight - arrow) / 2,
                                                rect.top() + (rect.height() - arrow) / 2, arrow, arrow));
            setAllGroups(arrowOption.palette, QPalette::ButtonText, ink);
            setAllGroups(arrowOption.palette, QPalette::WindowText, ink);
            proxy()->drawPrimitive(item->direction == Qt::RightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight,
                                   &arrowOption, painter, widget);
        }
        return;
    }
    case CE_MenuEmptyArea:
        painter->fillRect(option->rect, color(s.surfaceContainer));
        return;
    case CE_MenuScroller:
        painter->fillRect(option->rect, color(s.surfaceContainer));
        break;
    case CE_ShapedFrame: {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame == nullptr) {
            break;
        }
        if (isCard(widget)) {
            drawBox(painter, QRectF(frame->rect), _theme.cardRadius, _theme.cardFill(), _theme.cardBorderWidth,
                    _theme.cardBorder());
            return;
        }
        if (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine) {
            painter->fillRect(frame->rect, color(s.outlineVariant));
            return;
        }
        break;
    }
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine:
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage:
    case CE_ScrollBarFirst:
    case CE_ScrollBarLast:
        return; // bars without arrows on a clear track
    case CE_ScrollBarSlider: {
        const bool active = option->state & (State_MouseOver | State_Sunken);
        const QColor fill = active ? color(s.onSurfaceVariant)
                                   : color(s.onSurfaceVariant.withOpacity(HarnoxTheme::scrollHandleOpacity));
        const QRectF handle = QRectF(option->rect).adjusted(scrollHandleMargin, scrollHandleMargin, -scrollHandleMargin,
                                                            -scrollHandleMargin);
        drawBox(painter, handle, scrollHandleRadius, fill);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void HarnoxStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const ColorScheme& s = _theme.scheme;
    switch (control) {
    case CC_ToolButton: {
        const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        if (button == nullptr) {
            break;
        }
        const bool enabled = button->state & State_Enabled;
        const bool pressed = enabled && (button->state & (State_Sunken | State_On));
        const bool hovered = enabled && (button->state & State_MouseOver);
        const bool focused = showsFocusRing(*button);
        QColor fill = Qt::transparent;
        if (pressed) {
            fill = color(s.onSurfaceVariant.withOpacity(HarnoxTheme::pressOpacity));
        } else if (hovered) {
            fill = color(s.onSurfaceVariant.withOpacity(HarnoxTheme::hoverOpacity));
        }
        const double radius = std::min(button->rect.width(), button->rect.height()) / 2.0;
        drawBox(painter, QRectF(button->rect), radius, fill, focused ? toolButtonFocusBorder : 0, color(s.primary));

        QStyleOptionToolButton label(*button);
        label.rect = button->rect.adjusted(toolButtonPadding, toolButtonPadding, -toolButtonPadding, -toolButtonPadding);
        label.state &= ~(State_Sunken | State_On);
        setAllGroups(label.palette, QPalette::ButtonText, enabled ? color(s.onSurfaceVariant)
                                                                  : color(s.onSurface.withOpacity(
                                                                        HarnoxTheme::disabledContentOpacity)));
        proxy()->drawControl(CE_ToolButtonLabel, &label, painter, widget);
        return;
    }
    case CC_Slider: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider == nullptr || slider->orientation != Qt::Horizontal) {
            break;
        }
        const bool enabled = slider->state & State_Enabled;
        const QRect groove = subControlRect(control, option, SC_SliderGroove, widget);
        const QRect handle = subControlRect(control, option, SC_SliderHandle, widget);
        const QColor active = enabled ? color(s.primary)
                                      : color(s.onSurface.withOpacity(HarnoxTheme::disabledContentOpacity));
        const QColor inactive = enabled ? color(s.secondaryContainer)
                                        : color(s.onSurface.withOpacity(HarnoxTheme::disabledContainerOpacity));
        const double radius = sliderTrack / 2.0;
        if (slider->subControls & SC_SliderGroove) {
            const int middle = handle.x() + handle.width() / 2;
            drawBox(painter, QRectF(groove), radius, inactive);
            drawBox(painter, QRectF(QRect(QPoint(middle + 1, groove.top()), groove.bottomRight())), radius, inactive);
            drawBox(painter, QRectF(QRect(groove.topLeft(), QPoint(middle, groove.bottom()))), radius, active);
        }
        if (slider->subControls & SC_SliderHandle) {
            const bool hovered = enabled && (slider->state & State_MouseOver) &&
                                 (slider->activeSubControls & SC_SliderHandle);
            const QColor fill = !enabled ? active
                                : hovered ? overlay(s.primary, s.onPrimary, HarnoxTheme::hoverOpacity)
                                          : color(s.primary);
            const bool focused = enabled && showsFocusRing(*slider);
            drawBox(painter, QRectF(handle), handle.width() / 2.0, fill, focused ? sliderFocusRing : 0,
                    color(s.primaryContainer));
        }
        return;
    }
    case CC_ScrollBar: {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (bar == nullptr) {
            break;
        }
        if (bar->subControls & SC_ScrollBarSlider) {
            QStyleOption handle(*bar);
            handle.rect = subControlRect(control, option, SC_ScrollBarSlider, widget);
            handle.state &= ~(State_MouseOver | State_Sunken);
            if (bar->activeSubControls & SC_ScrollBarSlider) {
                handle.state |= bar->state & (State_MouseOver | State_Sunken);
            }
            if (handle.rect.isValid()) {
                drawControl(CE_ScrollBarSlider, &handle, painter, widget);
            }
        }
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize HarnoxStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                    const QWidget* widget) const
{
    switch (type) {
    case CT_PushButton: {
        if (!isPushButton(option, widget)) {
            break;
        }
        const int padding = buttonKind(widget) == ButtonKind::text ? textButtonPadding : buttonPadding;
        return {std::max(size.width(), buttonContentMinWidth) + 2 * (padding + buttonBorder),
                std::max(size.height(), buttonContentHeight) + 2 * buttonBorder};
    }
    case CT_ToolButton:
        return size + QSize(2 * toolButtonPadding + toolButtonSlack, 2 * toolButtonPadding + toolButtonSlack);
    case CT_MenuItem: {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item == nullptr) {
            break;
        }
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            return {size.width(), 1 + 2 * menuSeparatorMargin};
        }
        int width = size.width();
        if (item->text.contains(QLatin1Char('\t'))) {
            width += 12;
        }
        if (item->menuHasCheckableItems) {
            width += std::max(item->maxIconWidth, proxy()->pixelMetric(PM_IndicatorWidth, option, widget)) +
                     menuCheckSpacing;
        } else {
            width += item->maxIconWidth;
        }
        return {width + menuItemLeft + menuItemRight, std::max(size.height(), _theme.menuItemHeight)};
    }
    case CT_LineEdit: {
        if (qobject_cast<const QLineEdit*>(widget) == nullptr && widget != nullptr) {
            break;
        }
        const QSize padding = _theme.denseInputs ? QSize(10, 4) : QSize(12, 8);
        return size + 2 * (padding + QSize(inputBorder, inputBorder));
    }
    case CT_Slider: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider == nullptr || slider->orientation != Qt::Horizontal) {
            break;
        }
        return {size.width(), std::max(size.height(), sliderMinHeight)};
    }
    case CT_ScrollBar:
        return size;
    default:
        break;
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect HarnoxStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    switch (element) {
    case SE_PushButtonContents:
    case SE_PushButtonFocusRect:
        if (isPushButton(option, widget)) {
            const int padding = buttonKind(widget) == ButtonKind::text ? textButtonPadding : buttonPadding;
            const int inset = padding + buttonBorder; // the focus ring takes a pixel of the padding
            return option->rect.adjusted(inset, buttonBorder, -inset, -buttonBorder);
        }
        break;
    case SE_LineEditContents:
        if (qobject_cast<const QLineEdit*>(widget) != nullptr || widget == nullptr) {
            const QSize padding = _theme.denseInputs ? QSize(10, 4) : QSize(12, 8);
            const int x = padding.width() + inputBorder;
            const int y = padding.height() + inputBorder;
            return option->rect.adjusted(x, y, -x, -y);
        }
        break;
    case SE_ShapedFrameContents:
        if (isCard(widget)) {
            const int border = static_cast<int>(_theme.cardBorderWidth);
            return option->rect.adjusted(border, border, -border, -border);
        }
        if (isTipLabel(widget)) {
            return option->rect.adjusted(toolTipHorizontalPadding, toolTipVerticalPadding, -toolTipHorizontalPadding,
                                         -toolTipVerticalPadding);
        }
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            if (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine) {
                return option->rect;
            }
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect HarnoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const
{
    switch (control) {
    case CC_Slider: {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (slider == nullptr || slider->orientation != Qt::Horizontal) {
            break;
        }
        const QRect rect = slider->rect;
        const QRect groove(rect.left(), rect.top() + (rect.height() - sliderTrack) / 2, rect.width(), sliderTrack);
        switch (subControl) {
        case SC_SliderGroove:
            return groove;
        case SC_SliderHandle: {
            const int span = std::max(0, groove.width() - sliderHandle);
            const int position = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderPosition, span,
                                                         slider->upsideDown);
            const QRect handle(groove.left() + position, groove.top() + (sliderTrack - sliderHandle) / 2, sliderHandle,
                               sliderHandle);
            return visualRect(slider->direction, rect, handle);
        }
        default:
            return {};
        }
    }
    case CC_ScrollBar: {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (bar == nullptr) {
            break;
        }
        const bool horizontal = bar->orientation == Qt::Horizontal;
        const QRect rect = bar->rect;
        const int length = horizontal ? rect.width() : rect.height();
        const int range = bar->maximum - bar->minimum;
        int handleLength = length;
        if (range > 0) {
            const double share = double(bar->pageStep) / double(range + bar->pageStep);
            handleLength = std::clamp(static_cast<int>(length * share), std::min(scrollHandleMin, length), length);
        }
        const int start = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                                  length - handleLength, bar->upsideDown);
        QRect handle = horizontal ? QRect(rect.left() + start, rect.top(), handleLength, rect.height())
                                  : QRect(rect.left(), rect.top() + start, rect.width(), handleLength);
        switch (subControl) {
        case SC_ScrollBarGroove:
            return rect;
        case SC_ScrollBarSlider:
            return horizontal ? visualRect(bar->direction, rect, handle) : handle;
        case SC_ScrollBarSubPage:
            return horizontal ? visualRect(bar->direction, rect, QRect(rect.topLeft(), QPoint(handle.left() - 1, rect.bottom())))
                              : QRect(rect.topLeft(), QPoint(rect.right(), handle.top() - 1));
        case SC_ScrollBarAddPage:
            return horizontal ? visualRect(bar->direction, rect, QRect(QPoint(handle.right() + 1, rect.top()), rect.bottomRight()))
                              : QRect(QPoint(rect.left(), handle.bottom() + 1), rect.bottomRight());
        default:
            return {};
        }
    }
    default:
        break;
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

int HarnoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
        return scrollBarExtent;
    case PM_ScrollBarSliderMin:
        return scrollHandleMin;
    case PM_MenuPanelWidth:
        return menuBorder;
    case PM_MenuHMargin:
        return 0;
    case PM_MenuVMargin:
        return menuVerticalPadding;
    case PM_MenuButtonIndicator:
        if (qobject_cast<const QToolButton*>(widget) != nullptr) {
            return 0;
        }
        break;
    case PM_DefaultFrameWidth:
        if (isCard(widget)) {
            return static_cast<int>(_theme.cardBorderWidth);
        }
        if (qobject_cast<const QLineEdit*>(widget) != nullptr) {
            return 0;
        }
        break;
    case PM_ToolTipLabelFrameWidth:
        return toolTipFrameWidth;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int HarnoxStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_Menu_Scrollable:
        return 1;
    case SH_ScrollBar_Transient:
        return 0;
    default:
        break;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace harnox
