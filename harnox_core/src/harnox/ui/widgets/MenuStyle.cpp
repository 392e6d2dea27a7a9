// Menus: a panel on the surface container with a rounded outline, entries as
// tall as the theme asks with a state layer under the pointer, the check mark
// in the entry's left padding, separators as 1 px lines.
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

// The sizes reported here and the places computed in `_drawItem` are two halves of one layout:
// paddings, check column and shortcut gap are added to an entry's width first and taken off its
// rectangle when it is painted. A change to one side needs the same change on the other.
class MenuStyle final : public ControlStyle {
public:
    bool drawPrimitive(const StyleParts& parts, PE element, const QStyleOption* option, QPainter* painter,
                       const QWidget*) const override
    {
        if (element != QStyle::PE_PanelMenu && element != QStyle::PE_FrameMenu) {
            return false;
        }
        // The square window is filled; the border has round corners.
        const ColorScheme& s = parts.theme.scheme;
        // Only the panel is filled; for the frame element the border alone is drawn, which leaves
        // whatever is already painted inside it untouched.
        if (element == QStyle::PE_PanelMenu) {
            painter->fillRect(option->rect, qColor(s.surfaceContainer));
        }
        drawBox(*painter, QRectF(option->rect), menuRadius, QColor(), menuBorder, qColor(s.outlineVariant));
        return true;
    }

    bool drawControl(const StyleParts& parts, CE element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const QColor container = qColor(parts.theme.scheme.surfaceContainer);
        switch (element) {
        case QStyle::CE_MenuItem:
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                _drawItem(parts, *item, *painter, widget);
                return true;
            }
            // An option of another type lacks the entry's text and icon data, so the element is
            // declined rather than drawn from a wrong cast.
            return false;
        case QStyle::CE_MenuEmptyArea:
            painter->fillRect(option->rect, container);
            return true;
        case QStyle::CE_MenuScroller:
            // On the menu's colour; Fusion draws the arrow over it.
            painter->fillRect(option->rect, container);
            return false;
        default:
            return false;
        }
    }

    std::optional<QSize> sizeFromContents(const StyleParts& parts, CT type, const QStyleOption* option,
                                          const QSize& size, const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != QStyle::CT_MenuItem || item == nullptr) {
            return {};
        }
        if (item->menuItemType == QStyleOptionMenuItem::Separator) {
            return QSize(size.width(), 1 + 2 * menuSeparatorMargin);
        }
        int width = size.width();
        // A tab in the text separates the label from its shortcut, as in "Open\tCtrl+O".
        if (item->text.contains(QLatin1Char('\t'))) {
            width += menuShortcutGap;
        }
        // In a menu with checkable entries each entry pays for the check column, also those that
        // cannot be checked, so that all labels start at the same x. Icons and check marks share
        // that column, hence the larger of the two widths.
        if (item->menuHasCheckableItems) {
            width += std::max(item->maxIconWidth, parts.proxy.pixelMetric(QStyle::PM_IndicatorWidth, option, widget)) +
                     menuCheckSpacing;
        } else {
            width += item->maxIconWidth;
        }
        // With a 16 px indicator and no icons, a checkable entry with a shortcut whose contents
        // measure 100 x 20 becomes 100 + 12 + 16 + 4 + 12 + 24 = 168 px wide, and 48 px tall at
        // the default entry height.
        return QSize(width + menuItemLeft + menuItemRight, std::max(size.height(), parts.theme.menuItemHeight));
    }

    std::optional<int> pixelMetric(const StyleParts&, PM metric, const QStyleOption*, const QWidget*) const override
    {
        switch (metric) {
        case QStyle::PM_MenuPanelWidth:
            return menuBorder;
        case QStyle::PM_MenuHMargin:
            return 0;
        case QStyle::PM_MenuVMargin:
            return menuVerticalPadding;
        default:
            return {};
        }
    }

    std::optional<int> styleHint(SH hint) const override
    {
        // A menu taller than the screen scrolls.
        return hint == QStyle::SH_Menu_Scrollable ? std::optional<int>(1) : std::nullopt;
    }

private:
    // Paints from back to front: container, state layer, check mark, label and shortcut, submenu
    // arrow. Rectangles are worked out for left-to-right and mirrored within the entry by
    // `visualRect` just before use.
    static void _drawItem(const StyleParts& parts, const QStyleOptionMenuItem& item, QPainter& painter,
                          const QWidget* widget)
    {
        const ColorScheme& s = parts.theme.scheme;
        // The menu clears an entry's place before it is drawn.
        const QRect rect = item.rect;
        painter.fillRect(rect, qColor(s.surfaceContainer));
        if (item.menuItemType == QStyleOptionMenuItem::Separator) {
            const QRect line(rect.left(), rect.top() + menuSeparatorMargin, rect.width(), 1);
            // The intersection keeps the line inside an entry that is shorter than the margin
            // above it.
            painter.fillRect(line.intersected(rect), qColor(s.outlineVariant));
            return;
        }
        const bool enabled = item.state & QStyle::State_Enabled;
        if ((item.state & QStyle::State_Selected) && enabled) {
            // This colour is translucent and blends with what lies beneath, so the container fill
            // has to come first; otherwise repeated repaints would darken the entry.
            painter.fillRect(rect, qColor(s.onSurface.withOpacity(HarnoxTheme::hoverOpacity)));
        }
        const QColor ink =
            enabled ? qColor(s.onSurface) : qColor(s.onSurface.withOpacity(HarnoxTheme::disabledContentOpacity));
        const QRect content = rect.adjusted(menuItemLeft, 0, -menuItemRight, 0);
        int textOffset = item.maxIconWidth;
        if (item.menuHasCheckableItems) {
            const int checkWidth = parts.proxy.pixelMetric(QStyle::PM_IndicatorWidth, &item, widget);
            const int checkHeight = parts.proxy.pixelMetric(QStyle::PM_IndicatorHeight, &item, widget);
            if (item.checked) {
                QStyleOptionMenuItem check(item);
                // The mark sits at the entry's left edge, in the padding.
                const int checkTop = rect.top() + (rect.height() - checkHeight) / 2;
                check.rect = QRect(rect.left(), checkTop, checkWidth, checkHeight);
                check.rect = QStyle::visualRect(item.direction, rect, check.rect);
                // The selected flag is dropped so that the mark is not treated as lying on a
                // highlight, and the on flag is set because the copied state need not carry it.
                // The loop below gives the ink to each listed text role, so the mark matches the
                // label whichever of them Fusion picks.
                check.state = (item.state & ~QStyle::State_Selected) | QStyle::State_On;
                for (const QPalette::ColorRole role :
                     {QPalette::Text, QPalette::HighlightedText, QPalette::ButtonText, QPalette::WindowText}) {
                    setAllGroups(check.palette, role, ink);
                }
                parts.fusion.drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &check, &painter, widget);
            }
            // Applies to unchecked entries too, which keeps their labels in line with the checked
            // ones.
            textOffset = std::max(textOffset, checkWidth);
        }
        QRect textRect = content.adjusted(textOffset, 0, 0, 0);
        // Qt reserves the widest shortcut of the menu here, so the shortcuts form one column. In a
        // 200 px entry with a 16 px check column and 40 px reserved, the content spans x 12 to
        // 175, the label 28 to 135, and the shortcut gets the rest up to 175.
        textRect.setWidth(textRect.width() - item.reservedShortcutWidth);
        const QRect shown = QStyle::visualRect(item.direction, rect, textRect);
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!parts.proxy.styleHint(QStyle::SH_UnderlineShortcut, &item, widget)) {
            flags |= Qt::TextHideMnemonic;
        }
        QString text = item.text;
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        // Saved and restored so that the entry's font and pen do not leak into the arrow or the
        // next entry.
        painter.save();
        painter.setFont(item.font);
        painter.setPen(ink);
        if (tab >= 0) {
            const QRect shortcut(textRect.topRight(), QPoint(content.right(), textRect.bottom()));
            painter.drawText(QStyle::visualRect(item.direction, rect, shortcut), flags, text.mid(tab + 1));
            // Cut only after the shortcut has been taken from the same string; without it the
            // label would be drawn with the shortcut attached.
            text = text.left(tab);
        }
        painter.drawText(shown, flags, text);
        painter.restore();
        if (item.menuItemType == QStyleOptionMenuItem::SubMenu) {
            const int arrow = parts.proxy.pixelMetric(QStyle::PM_MenuButtonIndicator, &item, widget);
            QStyleOptionMenuItem arrowOption(item);
            // Centres the arrow in the right padding: for a 12 px arrow in a 200 x 48 entry, x =
            // 199 - 24 + 6 = 181 and y = 18. Mirroring moves only the rectangle, so the direction
            // the arrow points in is chosen separately below.
            arrowOption.rect = QStyle::visualRect(item.direction, rect,
                                                  QRect(rect.right() - menuItemRight + (menuItemRight - arrow) / 2,
                                                        rect.top() + (rect.height() - arrow) / 2, arrow, arrow));
            setAllGroups(arrowOption.palette, QPalette::ButtonText, ink);
            setAllGroups(arrowOption.palette, QPalette::WindowText, ink);
            parts.proxy.drawPrimitive(item.direction == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                                        : QStyle::PE_IndicatorArrowRight,
                                      &arrowOption, &painter, widget);
        }
    }
};

} // namespace

const ControlStyle& menuStyle()
{
    static const MenuStyle style;
    return style;
}

} // namespace harnox
