#include "harnox/ui/widgets/HarnoxTheme.h"

#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/widgets/HarnoxStyle.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace harnox {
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
    return qColor(scheme.outlineVariant.withOpacity(cardBorderOpacity));
}

QPalette HarnoxTheme::palette() const
{
    const ColorScheme& s = scheme;
    QPalette palette;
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

    const QColor disabledText = qColor(s.onSurface.withOpacity(disabledContentOpacity));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Disabled, QPalette::Button, qColor(s.onSurface.withOpacity(disabledContainerOpacity)));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, qColor(s.onSurface.withOpacity(disabledContainerOpacity)));
    return palette;
}

void setHarnoxStyleProperty(QWidget& widget, const char* name, const QVariant& value)
{
    widget.setProperty(name, value);
    QStyle* style = widget.style();
    style->unpolish(&widget);
    style->polish(&widget);
    // The style reads the property when it sizes and draws the widget: a new
    // kind of button may ask for another padding.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(&widget, &change);
    widget.updateGeometry();
    widget.update();
}

void HarnoxTheme::apply(QApplication& app) const
{
    // Set once. Should anything replace the style, Qt deletes ours and it is
    // set again here.
    static QPointer<HarnoxStyle> style;
    if (style.isNull() || app.style() != style) {
        style = new HarnoxStyle(*this);
        app.setStyle(style);
    }
    applyPalette(app);
}

void HarnoxTheme::applyPalette(QApplication& app) const
{
    // The style draws its shapes from the theme when they are painted: a new
    // theme needs a repaint only. A new palette repaints every widget; a theme
    // that differs in roles the palette does not carry repaints them here.
    bool repaint = false;
    if (auto* style = qobject_cast<HarnoxStyle*>(app.style())) {
        repaint = !(style->theme() == *this);
        style->setTheme(*this);
    }
    const QPalette newPalette = palette();
    if (!(app.palette() == newPalette)) {
        app.setPalette(newPalette);
        QToolTip::setPalette(newPalette);
    } else if (repaint) {
        for (QWidget* widget : QApplication::allWidgets()) {
            widget->update();
        }
    }
}

} // namespace harnox
