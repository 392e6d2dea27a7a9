#include "harnox/ui/widgets/ThemeColors.h"

#include "harnox/ui/ColorScheme.h"
#include "harnox/ui/widgets/HarnoxStyle.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace harnox {
namespace {

// Sets its widget's text colour from the scheme, and again on each palette
// change of the widget (which every change of the look brings).
class SchemeTextColor final : public QObject {
public:
    SchemeTextColor(QWidget& widget, SchemeRole role) : QObject(&widget), _widget(widget), _role(role)
    {
        widget.installEventFilter(this);
    }

    void setRole(SchemeRole role)
    {
        _role = role;
        apply();
    }

    void apply()
    {
        const QColor color = qColor(currentColorScheme().*_role);
        QPalette palette = _widget.palette();
        if (palette.color(QPalette::WindowText) != color || palette.color(QPalette::Text) != color) {
            palette.setColor(QPalette::WindowText, color);
            palette.setColor(QPalette::Text, color);
            // Sends another palette change, which then finds nothing to do.
            _widget.setPalette(palette);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &_widget && event->type() == QEvent::PaletteChange) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& _widget;
    SchemeRole _role;
};

} // namespace

const ColorScheme& currentColorScheme()
{
    if (const auto* style = qobject_cast<const HarnoxStyle*>(QApplication::style())) {
        return style->theme().scheme;
    }
    return harnoxColorScheme(Brightness::light);
}

void setSchemeTextColor(QWidget& widget, SchemeRole role)
{
    for (QObject* child : widget.children()) {
        if (auto* existing = dynamic_cast<SchemeTextColor*>(child)) {
            existing->setRole(role);
            return;
        }
    }
    (new SchemeTextColor(widget, role))->apply();
}

} // namespace harnox
