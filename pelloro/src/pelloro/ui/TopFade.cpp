/*
 * Paints a gradient over the top strip of a scroll area's viewport, as a child of the area that
 * lets mouse events through. Viewport moves and resizes and scroll bar changes all lead to
 * `_follow`, which works out the strip's place, height and visibility afresh.
 */
#include "pelloro/ui/TopFade.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace pelloro {

TopFade::TopFade(QScrollArea& area, QWidget& keep) : QWidget(&area), _area(area), _keep(keep)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    area.viewport()->installEventFilter(this);
    QScrollBar* bar = area.verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { _follow(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this] { _follow(); });
    _follow();
}

bool TopFade::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        _follow();
    }
    return QWidget::eventFilter(watched, event);
}

void TopFade::paintEvent(QPaintEvent* /*event*/)
{
    const QColor color = harnox::qColor(harnox::currentColorScheme().surfaceContainerLowest);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, color);
    QColor clear = color;
    clear.setAlpha(0);
    gradient.setColorAt(1.0, clear);
    QPainter(this).fillRect(rect(), gradient);
}

void TopFade::_follow()
{
    QWidget* viewport = _area.viewport();
    const int keepTop = _keep.mapTo(viewport, QPoint()).y();
    // The strip ends where `keep` begins: with `keep` 10 pixels below the viewport's top it is 10
    // high, from 18 on it is the full 18, and at 0 or less it hides.
    const int fade = std::min(fadeHeight, keepTop);
    setGeometry(viewport->x(), viewport->y(), viewport->width(), std::max(fade, 0));
    const QScrollBar* bar = _area.verticalScrollBar();
    setVisible(fade > 0 && bar->value() > bar->minimum());
    raise();
}

} // namespace pelloro
