/*
 * Turns a colour scheme and a few sizes into the look of the whole application. The same scheme
 * feeds two outputs: a palette, for what the Fusion style paints by itself, and a style sheet, for
 * the controls with their own shapes and states. apply installs the style, then the palette, then
 * the sheet, and skips whatever is already in force; applyPalette does the palette step alone.
 * Widgets pick a variant through dynamic properties that the sheet's selectors match, and
 * setHarnoxStyleProperty makes a changed property take effect.
 */
#include "ui/widgets/HarnoxTheme.h"

#include "ui/ActiveColorScheme.h"
#include "ui/widgets/ColorSchemeLerp.h"
#include "ui/widgets/QtColors.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace harnox {
namespace {

// Opacities of the state layers laid over a control (hover, press or focus)
// and of disabled content.
constexpr double hoverOpacity = 0.08;
// Stronger than the hover layer, so that a press still shows on a control the pointer is already
// over.
constexpr double pressOpacity = 0.12;
// For text. The container value below is fainter, so disabled text stays readable on a disabled
// fill.
constexpr double disabledContentOpacity = 0.38;
constexpr double disabledContainerOpacity = 0.12;
constexpr double scrollHandleOpacity = 0.45;

// Writes a colour in style sheet syntax.
QString css(Argb color)
{
    if (color.isOpaque()) {
        // Padding to six digits matters: 0x00FF7F must become #00ff7f, while without it the
        // leading zeros would vanish and leave #ff7f, another colour.
        return QStringLiteral("#%1").arg(color.value() & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
    }
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// `base` with `layer` laid over it at `opacity`, as one opaque colour.
Argb overlay(Argb base, Argb layer, double opacity)
{
    // Giving the layer the base's alpha first means that both ends of the blend are equally
    // opaque, so only the colour shifts and not the transparency.
    return lerpArgb(base, layer.withAlpha(base.alpha()), opacity);
}

// Writes a length with up to four significant digits: 10.0 gives 10px and 1.5 gives 1.5px. Values
// of 10000 and more would switch to exponent notation, which a style sheet does not take as a
// length.
QString px(double value)
{
    return QString::number(value, 'g', 4) + QStringLiteral("px");
}

} // namespace

// Light and dark themes differ in their scheme only; the other values keep their defaults.
HarnoxTheme HarnoxTheme::_base(Brightness brightness)
{
    HarnoxTheme theme;
    theme.scheme = harnoxColorScheme(brightness);
    return theme;
}

HarnoxTheme HarnoxTheme::light()
{
    return _base(Brightness::light);
}

HarnoxTheme HarnoxTheme::dark()
{
    return _base(Brightness::dark);
}

QColor HarnoxTheme::screenBackground() const
{
    return qColor(scheme.surfaceContainerLowest);
}

QColor HarnoxTheme::headerBackground() const
{
    return qColor(scheme.surface);
}

QColor HarnoxTheme::cardFill() const
{
    return qColor(scheme.surfaceContainerLow);
}

QColor HarnoxTheme::cardBorder() const
{
    // The sheet's card rule uses this same colour and opacity; change both together, or cards
    // painted by code and cards styled by the sheet will differ.
    return qColor(scheme.outlineVariant.withOpacity(cardBorderOpacity));
}

QPalette HarnoxTheme::palette() const
{
    const ColorScheme& s = scheme;
    QPalette palette;
    // Without a colour group, setColor fills the active, inactive and disabled groups alike. The
    // disabled colours must therefore be set after these calls, or they would be overwritten.
    const auto set = [&palette](QPalette::ColorRole role, Argb color) { palette.setColor(role, qColor(color)); };
    set(QPalette::Window, s.surfaceContainerLowest);
    set(QPalette::WindowText, s.onSurface);
    set(QPalette::Base, s.surfaceContainerLowest);
    set(QPalette::AlternateBase, s.surfaceContainerLow);
    set(QPalette::Text, s.onSurface);
    set(QPalette::PlaceholderText, s.onSurfaceVariant);
    set(QPalette::Button, s.surfaceContainerLow);
    set(QPalette::ButtonText, s.onSurface);
    set(QPalette::BrightText, s.error);
    set(QPalette::ToolTipBase, s.onSurface);
    set(QPalette::ToolTipText, s.surface);
    set(QPalette::Highlight, s.primary);
    set(QPalette::HighlightedText, s.onPrimary);
    set(QPalette::Link, s.primary);
    set(QPalette::LinkVisited, s.tertiary);
    set(QPalette::Light, s.surfaceContainerLowest);
    set(QPalette::Midlight, s.surfaceContainerHigh);
    set(QPalette::Mid, s.outlineVariant);
    set(QPalette::Dark, s.outline);
    set(QPalette::Shadow, s.onSurface.withOpacity(0.3));

    // Disabled text is the normal text colour made translucent, so it fades towards whatever
    // background it lies on.
    const QColor disabledText = qColor(s.onSurface.withOpacity(disabledContentOpacity));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, qColor(s.onSurface.withOpacity(disabledContainerOpacity)));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, qColor(s.onSurface.withOpacity(disabledContainerOpacity)));
    return palette;
}

// Builds the sheet from the scheme and sizes. Rule order counts: hover and pressed selectors weigh
// the same, so pressed comes later to win when both apply. Focus rings take their extra width from
// the padding or content. A button has 1 + 20 = 2 + 19 px at each side and 34 + 2 = 32 + 4 px in
// height; a dense input has 1 + 10 = 2 + 9 px at each side; a slider handle has 20 = 14 + 3 + 3
// px. Change such numbers in pairs, or controls jump when focused.
QString HarnoxTheme::styleSheet() const
{
    const ColorScheme& s = scheme;
    // Shared by several rules below, so that disabled controls fade alike.
    const QString disabledContent = css(s.onSurface.withOpacity(disabledContentOpacity));
    const QString disabledContainer = css(s.onSurface.withOpacity(disabledContainerOpacity));
    QString sheet;

    // Buttons: outlined by default, filled and text by property; radius 10. The
    // keyboard focus is a 2 px ring in place of the 1 px border (the content box
    // gives up the extra pixel, so the button keeps its size), never the square
    // focus rectangle of the style beneath.
    sheet += QStringLiteral(
                 "QPushButton { border: 1px solid %1; border-radius: %2; padding: 0 20px; min-height: 34px;"
                 " min-width: 48px; background: transparent; color: %3; outline: none; }"
                 "QPushButton:hover { background: %4; }"
                 "QPushButton:pressed { background: %5; }"
                 "QPushButton:focus { border: 2px solid %3; padding: 0 19px; min-height: 32px; }"
                 "QPushButton:disabled { border-color: %6; color: %7; }")
                 .arg(css(s.outline), px(buttonRadius), css(s.primary),
                      css(s.primary.withOpacity(hoverOpacity)), css(s.primary.withOpacity(pressOpacity)),
                      disabledContainer, disabledContent);
    // The attribute selector weighs as much as a pseudo-state and comes later, so its border and
    // background would beat the general hover, pressed, focus and disabled rules. That is why each
    // state is restated here. A hover background replaces the fill rather than lying over it, so
    // the state colours are blended with the fill beforehand; a translucent one would let the
    // window show through.
    sheet += QStringLiteral(
                 "QPushButton[harnoxButton=\"filled\"] { border: 1px solid %1; background: %1; color: %2; }"
                 "QPushButton[harnoxButton=\"filled\"]:hover { background: %3; border-color: %3; }"
                 "QPushButton[harnoxButton=\"filled\"]:pressed { background: %4; border-color: %4; }"
                 "QPushButton[harnoxButton=\"filled\"]:focus { border: 2px solid %5; padding: 0 19px; min-height: 32px; }"
                 "QPushButton[harnoxButton=\"filled\"]:disabled { background: %6; border-color: transparent;"
                 " color: %7; }")
                 .arg(css(s.primary), css(s.onPrimary), css(overlay(s.primary, s.onPrimary, hoverOpacity)),
                      css(overlay(s.primary, s.onPrimary, pressOpacity)), css(s.onPrimaryContainer),
                      disabledContainer, disabledContent);
    // Text buttons set no background, so the general hover and pressed layers still apply. Their
    // border is transparent rather than absent: it keeps the space that the focus ring needs, with
    // 1 + 12 = 2 + 11 px at each side. The focus rule has to be repeated because the transparent
    // border above it would otherwise win over the general one.
    sheet += QStringLiteral(
                 "QPushButton[harnoxButton=\"text\"] { border: 1px solid transparent; padding: 0 12px; }"
                 "QPushButton[harnoxButton=\"text\"]:focus { border: 2px solid %1; padding: 0 11px; min-height: 32px; }"
                 "QPushButton[harnoxButton=\"text\"]:disabled { border-color: transparent; }")
                 .arg(css(s.primary));

    // Icon buttons of bars: round, with a state layer for hover and press. The
    // keyboard focus is a ring in the primary colour, never the pressed fill.
    sheet += QStringLiteral(
                 "QToolButton { border: none; border-radius: 20px; padding: 8px; background: transparent;"
                 " color: %1; outline: none; }"
                 "QToolButton:hover { background: %2; }"
                 "QToolButton:pressed, QToolButton:open { background: %3; }"
                 "QToolButton:focus { border: 2px solid %4; padding: 6px; }"
                 "QToolButton::menu-indicator { image: none; width: 0px; }")
                 .arg(css(s.onSurfaceVariant), css(s.onSurfaceVariant.withOpacity(hoverOpacity)),
                      css(s.onSurfaceVariant.withOpacity(pressOpacity)), css(s.primary));

    // Menus: entries 48 high; a menu taller than the screen scrolls.
    sheet += QStringLiteral(
                 "QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 8px 0;"
                 " menu-scrollable: 1; }"
                 "QMenu::item { min-height: %4px; padding: 0 24px 0 12px; background: transparent; }"
                 "QMenu::item:selected { background: %5; }"
                 "QMenu::item:disabled { color: %6; }"
                 "QMenu::separator { height: 1px; background: %3; margin: 8px 0; }")
                 .arg(css(s.surfaceContainer), css(s.onSurface), css(s.outlineVariant))
                 .arg(menuItemHeight)
                 .arg(css(s.onSurface.withOpacity(hoverOpacity)), disabledContent);

    // Tooltips: the inverse of the surface.
    sheet += QStringLiteral("QToolTip { background: %1; color: %2; border: none; padding: 4px 8px; }")
                 .arg(css(s.onSurface), css(s.surface));

    // Text inputs: dense and outlined, radius 10.
    sheet += QStringLiteral(
                 "QLineEdit { border: 1px solid %1; border-radius: %2; padding: %3; background: transparent;"
                 " color: %4; selection-background-color: %5; selection-color: %6; }"
                 "QLineEdit:focus { border: 2px solid %5; padding: %7; }"
                 "QLineEdit:disabled { border-color: %8; color: %9; }")
                 .arg(css(s.outline), px(inputRadius), denseInputs ? QStringLiteral("4px 10px") : QStringLiteral("8px 12px"),
                      css(s.onSurface), css(s.primary), css(s.onPrimary),
                      denseInputs ? QStringLiteral("3px 9px") : QStringLiteral("7px 11px"), disabledContainer,
                      disabledContent);

    // Slider: a primary active track, a muted inactive track, a round handle.
    sheet += QStringLiteral(
                 "QSlider { min-height: 28px; }"
                 "QSlider::groove:horizontal { height: 4px; border-radius: 2px; background: %1; }"
                 "QSlider::sub-page:horizontal { height: 4px; border-radius: 2px; background: %2; }"
                 "QSlider::add-page:horizontal { height: 4px; border-radius: 2px; background: %1; }"
                 "QSlider::handle:horizontal { width: 20px; height: 20px; margin: -8px 0; border-radius: 10px;"
                 " background: %2; }"
                 "QSlider::handle:horizontal:hover { background: %3; }"
                 "QSlider::handle:horizontal:focus { border: 3px solid %4; width: 14px; height: 14px; "
                 "border-radius: 10px; }"
                 "QSlider::sub-page:horizontal:disabled, QSlider::handle:horizontal:disabled { background: %5; }"
                 "QSlider::add-page:horizontal:disabled, QSlider::groove:horizontal:disabled { background: %6; }")
                 .arg(css(s.secondaryContainer), css(s.primary), css(overlay(s.primary, s.onPrimary, hoverOpacity)),
                      css(s.primaryContainer), disabledContent, disabledContainer);

    // Scroll bars: thin, no arrows.
    sheet += QStringLiteral(
                 "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
                 "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }"
                 "QScrollBar::handle { background: %1; border-radius: 3px; margin: 2px; }"
                 "QScrollBar::handle:vertical { min-height: 32px; }"
                 "QScrollBar::handle:horizontal { min-width: 32px; }"
                 "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %2; }"
                 "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; }"
                 "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }")
                 .arg(css(s.onSurfaceVariant.withOpacity(scrollHandleOpacity)), css(s.onSurfaceVariant));

    // Cards and dividers.
    sheet += QStringLiteral(
                 "QFrame[harnoxCard=\"true\"] { background: %1; border: %2 solid %3; border-radius: %4; }"
                 "QFrame[frameShape=\"HLine\"] { border: none; background: %5; min-height: %6; max-height: %6; }"
                 "QFrame[frameShape=\"VLine\"] { border: none; background: %5; min-width: %6; max-width: %6; }")
                 .arg(css(s.surfaceContainerLow), px(cardBorderWidth), css(s.outlineVariant.withOpacity(cardBorderOpacity)),
                      px(cardRadius), css(s.outlineVariant), px(dividerThickness));
    return sheet;
}

// Use this instead of a plain setProperty for properties that the sheet selects on, such as
// harnoxButton or harnoxCard.
void setHarnoxStyleProperty(QWidget& widget, const char* name, const QVariant& value)
{
    widget.setProperty(name, value);
    QStyle* style = widget.style();
    // Qt does not evaluate property selectors again when a dynamic property changes. Unpolishing
    // and polishing makes the style match its rules anew; the update then repaints the widget.
    style->unpolish(&widget);
    style->polish(&widget);
    widget.update();
}

void HarnoxTheme::apply(QApplication& app) const
{
    // Set once: with a style sheet in force, app.style() no longer tells which
    // style lies beneath. Should anything replace the style, Qt deletes ours and
    // it is set again here.
    static QPointer<QStyle> fusion;
    if (fusion.isNull()) {
        fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        // The application takes ownership of the style, so the static pointer only observes it and
        // turns null when Qt deletes it.
        app.setStyle(fusion);
    }
    applyPalette(app);
    const QString sheet = styleSheet();
    // Setting a sheet restyles every widget, which is costly. The text depends only on the theme's
    // values, so applying an equal theme again stops at this comparison.
    if (app.styleSheet() != sheet) {
        app.setStyleSheet(sheet);
    }
}

void HarnoxTheme::applyPalette(QApplication& app) const
{
    const QPalette newPalette = palette();
    // Avoids sending palette change events through all widgets when nothing differs.
    if (!(app.palette() == newPalette)) {
        app.setPalette(newPalette);
    }
}

} // namespace harnox
