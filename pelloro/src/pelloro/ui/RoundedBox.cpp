#include "pelloro/ui/RoundedBox.h"

#include <QPainter>
#include <QPen>

namespace pelloro {

RoundedBox::RoundedBox(double radius, QWidget* parent) : QWidget(parent), _radius(radius) {}

void RoundedBox::setColors(const QColor& fill, const QColor& border)
{
    _fill = fill;
    _border = border;
    update();
}

void RoundedBox::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box(rect());
    if (_border.isValid()) {
        box.adjust(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(_border, 1.0));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(_fill);
    painter.drawRoundedRect(box, _radius, _radius);
}

} // namespace pelloro
