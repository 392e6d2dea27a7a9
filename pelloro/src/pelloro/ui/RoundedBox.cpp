/*
 * Paints a widget as one rounded rectangle whose colours are looked up in the current scheme
 * through member pointers, a null border pointer meaning no outline.
 */
#include "pelloro/ui/RoundedBox.h"

#include "harnox/ui/widgets/QtColors.h"

#include <QPainter>
#include <QPen>

namespace pelloro {

RoundedBox::RoundedBox(double radius, harnox::SchemeRole fill, harnox::SchemeRole border, QWidget* parent)
    : QWidget(parent), _radius(radius), _fill(fill), _border(border)
{
}

void RoundedBox::paintEvent(QPaintEvent* /*event*/)
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box(rect());
    if (_border != nullptr) {
        // A 1 px pen is centred on its path, so moving the path in by half a pixel keeps the
        // straight edges sharp and inside the widget.
        box.adjust(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(harnox::qColor(scheme.*_border), 1.0));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(harnox::qColor(scheme.*_fill));
    painter.drawRoundedRect(box, _radius, _radius);
}

} // namespace pelloro
