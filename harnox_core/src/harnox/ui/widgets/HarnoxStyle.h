#pragma once

#include "harnox/ui/widgets/HarnoxTheme.h"

#include <QProxyStyle>

namespace harnox {

struct StyleParts;

/// The shapes of the theme drawn over Fusion: outlined, filled and text push
/// buttons, round icon buttons, menus, tooltips, text inputs, sliders, thin
/// scroll bars, cards and dividers. Every colour is a role of the theme's scheme,
/// read when a control is drawn, so a new scheme (also each step of an animated
/// change) needs a repaint only, never a restyling of the widgets.
///
/// The sizes are those of the box model the shapes were first written in: a
/// push button is 36 px tall with a 1 px border (a 2 px ring when it has the
/// keyboard focus, at the same size), an icon button keeps 8 px around its icon,
/// a menu entry is the theme's `menuItemHeight` tall; the style's own sizes are
/// in StyleMetrics.h. Each kind of
/// control has its rules in a file of its own (ButtonStyle.cpp, MenuStyle.cpp,
/// ...; see ControlStyle.h); this class asks them in turn and leaves to Fusion
/// what none of them draws.
class HarnoxStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit HarnoxStyle(const HarnoxTheme& theme);

    const HarnoxTheme& theme() const { return _theme; }
    /// Makes `theme` the look drawn from now on; the caller repaints.
    void setTheme(const HarnoxTheme& theme) { _theme = theme; }

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    StyleParts _parts() const;

    HarnoxTheme _theme;
};

} // namespace harnox
