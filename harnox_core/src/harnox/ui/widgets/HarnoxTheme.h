#pragma once

#include "harnox/ui/Brightness.h"
#include "harnox/ui/ColorScheme.h"

#include <QColor>
#include <QPalette>
#include <QVariant>

class QApplication;
class QWidget;

namespace harnox {

/// The look of the whole interface: the colour scheme of the maker's seed for
/// one brightness, and the shapes and sizes every screen shares. The light and
/// the dark theme differ only in the scheme.
///
/// Applied to the application (`apply`), it sets a palette built from the
/// scheme's roles and a style over Fusion that draws the shapes (HarnoxStyle);
/// no style sheet. Widgets ask for the shared shapes through dynamic properties:
///   - `harnoxCard` = true on a QFrame: a card (low surface container, radius 12,
///     1 px outline-variant border at 50 % opacity);
///   - `harnoxButton` = "filled", "outlined" or "text" on a QPushButton (a plain
///     QPushButton is outlined); every button has radius 10;
///   - QFrame with the shape HLine or VLine: a 1 px divider.
struct HarnoxTheme {
    ColorScheme scheme;

    double cardRadius = 12;
    double cardBorderWidth = 1;
    double cardBorderOpacity = 0.5;
    double cardElevation = 0;
    double dividerThickness = 1;
    bool denseInputs = true;
    double inputRadius = 10;
    double buttonRadius = 10;
    double headerElevation = 1;
    int menuItemHeight = 48;

    // Opacities of the state layers laid over a control (hover, press) and of
    // disabled content and containers.
    static constexpr double hoverOpacity = 0.08;
    static constexpr double pressOpacity = 0.12;
    static constexpr double disabledContentOpacity = 0.38;
    static constexpr double disabledContainerOpacity = 0.12;
    static constexpr double scrollHandleOpacity = 0.45;

    static HarnoxTheme light();
    static HarnoxTheme dark();

    /// Background of screens: the lowest surface container.
    QColor screenBackground() const;
    /// Background of the header bar: the surface.
    QColor headerBackground() const;
    /// Fill of cards: the low surface container.
    QColor cardFill() const;
    /// Border of cards: the outline variant at 50 % opacity.
    QColor cardBorder() const;

    /// Qt's colour roles taken from the scheme.
    QPalette palette() const;

    /// Makes this the look of `app`: the theme's style (set once) and palette.
    /// Cheap to call again with the same theme.
    void apply(QApplication& app) const;

    /// Gives `app` this theme's palette and the style this theme's colours, and
    /// repaints: the step of an animated change. Does nothing more than `apply`
    /// once the style is set.
    void applyPalette(QApplication& app) const;

    friend bool operator==(const HarnoxTheme&, const HarnoxTheme&) = default;

private:
    static HarnoxTheme _base(Brightness brightness);
};

/// Sets one of the theme's shape properties (`harnoxButton`, `harnoxCard`) on
/// `widget` and restyles it, so that it takes effect also on a widget that was
/// already styled (for example a button that a QDialogButtonBox made).
void setHarnoxStyleProperty(QWidget& widget, const char* name, const QVariant& value);

} // namespace harnox
