/*
 * Places a scroll area over the lower part of this widget without being its parent. All geometry
 * is worked out in _place, from this widget's size, the height callback and the block's own
 * height. It runs again when this widget is resized or moved and when the watched block asks for a
 * new layout.
 */
#include "pelloro/ui/SplitRest.h"

#include <QEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace pelloro {

SplitRest::SplitRest(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("restArea"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void SplitRest::setLower(QScrollArea* lower, std::function<int()> keepInSight)
{
    _lower = lower;
    _keepInSight = std::move(keepInSight);
    // The scroll area needs its block before this call; one set later would not be watched.
    if (QWidget* block = lower->widget()) {
        block->installEventFilter(this);
    }
    _place();
}

void SplitRest::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _place();
}

void SplitRest::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    _place();
}

bool SplitRest::eventFilter(QObject* watched, QEvent* event)
{
    // The block's content changed its height (another language, another font).
    if (event->type() == QEvent::LayoutRequest) {
        _place();
    }
    return QWidget::eventFilter(watched, event);
}

void SplitRest::_place()
{
    if (_lower == nullptr || _lower->parentWidget() == nullptr) {
        return;
    }
    // The odd pixel goes to the lower half: a height of 101 gives 51. A callback asking for 70
    // then gets 70, and one asking for 200 is held to 101.
    const int half = height() - height() / 2;
    const int lowerHeight = std::max(half, std::min(height(), _keepInSight ? _keepInSight() : 0));
    const QWidget* block = _lower->widget();
    const int blockHeight =
        block == nullptr ? 0 : (block->hasHeightForWidth() ? block->heightForWidth(width()) : block->sizeHint().height());
    const bool scrolls = blockHeight > lowerHeight;
    _lower->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The area grows by the bar's width, so the block's height, measured for width(), holds with
    // and without the bar.
    const int bar = scrolls ? _lower->verticalScrollBar()->sizeHint().width() : 0;
    const QPoint origin = mapTo(_lower->parentWidget(), QPoint(0, height() - lowerHeight));
    _lower->setGeometry(origin.x(), origin.y(), width() + bar, lowerHeight);
}

} // namespace pelloro
