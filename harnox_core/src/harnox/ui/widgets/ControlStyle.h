#pragma once

#include "harnox/ui/widgets/HarnoxTheme.h"

#include <QStyle>

#include <optional>

namespace harnox {

/// What the rules of every control draw with: the theme in force, the style
/// as widgets see it (for Qt's own parts of a control, such as a button's
/// label) and Fusion, the style the shapes are drawn over.
struct StyleParts {
    const HarnoxTheme& theme;
    const QStyle& proxy;
    const QStyle& fusion;
};

/// The rules of one kind of control (buttons, menus, sliders, ...), each kind in
/// its own file. HarnoxStyle asks the kinds in turn; a hook that returns false
/// or nothing leaves the call to the next kind, and in the end to Fusion.
class ControlStyle {
public:
    using PE = QStyle::PrimitiveElement;
    using CE = QStyle::ControlElement;
    using CC = QStyle::ComplexControl;
    using CT = QStyle::ContentsType;
    using SE = QStyle::SubElement;
    using SC = QStyle::SubControl;
    using PM = QStyle::PixelMetric;
    using SH = QStyle::StyleHint;

    virtual ~ControlStyle() = default;

    /// The least size the style gives `widget` in layouts, where it needs one.
    virtual std::optional<QSize> leastSize(const QWidget& /*widget*/) const { return {}; }
    virtual void polish(const StyleParts& /*parts*/, QWidget& /*widget*/) const {}

    virtual bool drawPrimitive(const StyleParts& /*parts*/, PE /*element*/, const QStyleOption* /*option*/,
                               QPainter* /*painter*/, const QWidget* /*widget*/) const
    {
        return false;
    }
    virtual bool drawControl(const StyleParts& /*parts*/, CE /*element*/, const QStyleOption* /*option*/,
                             QPainter* /*painter*/, const QWidget* /*widget*/) const
    {
        return false;
    }
    virtual bool drawComplexControl(const StyleParts& /*parts*/, CC /*control*/, const QStyleOptionComplex* /*option*/,
                                    QPainter* /*painter*/, const QWidget* /*widget*/) const
    {
        return false;
    }
    virtual std::optional<QSize> sizeFromContents(const StyleParts& /*parts*/, CT /*type*/,
                                                  const QStyleOption* /*option*/, const QSize& /*size*/,
                                                  const QWidget* /*widget*/) const
    {
        return {};
    }
    virtual std::optional<QRect> subElementRect(const StyleParts& /*parts*/, SE /*element*/,
                                                const QStyleOption* /*option*/, const QWidget* /*widget*/) const
    {
        return {};
    }
    virtual std::optional<QRect> subControlRect(const StyleParts& /*parts*/, CC /*control*/,
                                                const QStyleOptionComplex* /*option*/, SC /*subControl*/,
                                                const QWidget* /*widget*/) const
    {
        return {};
    }
    virtual std::optional<int> pixelMetric(const StyleParts& /*parts*/, PM /*metric*/, const QStyleOption* /*option*/,
                                           const QWidget* /*widget*/) const
    {
        return {};
    }
    virtual std::optional<int> styleHint(SH /*hint*/) const { return {}; }
};

/// The kinds of control, in the order HarnoxStyle asks them.
const ControlStyle& buttonStyle();    ///< push buttons and icon (tool) buttons
const ControlStyle& menuStyle();      ///< menus and their entries
const ControlStyle& inputStyle();     ///< one-line text inputs
const ControlStyle& sliderStyle();    ///< horizontal sliders
const ControlStyle& scrollBarStyle(); ///< thin scroll bars without arrows
const ControlStyle& frameStyle();     ///< cards, dividers and the frames of views
const ControlStyle& toolTipStyle();   ///< tooltips

} // namespace harnox
