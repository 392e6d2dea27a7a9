#include "pelloro/ui/LabelSlot.h"

#include <QEvent>
#include <QLabel>


namespace pelloro {

LabelSlot::LabelSlot(QLabel& label, QWidget* parent) : QWidget(parent), _label(label)
{
    label.setParent(this);
    label.installEventFilter(this);
    setSizePolicy(label.sizePolicy());
}

QSize LabelSlot::sizeHint() const
{
    return _label.sizeHint();
}

QSize LabelSlot::minimumSizeHint() const
{
    return _label.minimumSizeHint();
}

bool LabelSlot::hasHeightForWidth() const
{
    return _label.hasHeightForWidth();
}

int LabelSlot::heightForWidth(int width) const
{
    return _label.heightForWidth(width);
}

int LabelSlot::_neededHeight(int width) const
{
    return hasHeightForWidth() && width > 0 ? heightForWidth(width) : sizeHint().height();
}

int LabelSlot::_neededWidth() const
{
    // A wrapping label fits any width by wrapping; a one-line one needs its text's.
    return hasHeightForWidth() ? 0 : sizeHint().width();
}

void LabelSlot::_remember()
{
    _told = {width(), _neededHeight(width()), _neededWidth()};
}

bool LabelSlot::event(QEvent* event)
{
    // The label's request for a new layout (a new text, font or size policy).
    if (event->type() == QEvent::LayoutRequest) {
        _check();
        return true;
    }
    return QWidget::event(event);
}

void LabelSlot::_check()
{
    if (sizePolicy() != _label.sizePolicy()) {
        setSizePolicy(_label.sizePolicy()); // asks the layout again itself
        _remember();
        return;
    }
    const int neededWidth = _neededWidth();
    const bool wider = neededWidth > width() && neededWidth != _told.neededWidth;
    if (wider || _neededHeight(_told.width) != _told.height) {
        _pass();
    }
}

bool LabelSlot::eventFilter(QObject* watched, QEvent* event)
{
    // A new font changes the room the label needs; the label may not be on the
    // screen yet, when its request for a new layout would not reach the slot.
    if (watched == &_label && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        _forget();
    }
    return QWidget::eventFilter(watched, event);
}

void LabelSlot::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Texts set while the slot was hidden reached no one.
    _check();
}

void LabelSlot::_forget()
{
    // Measured again at the next resize or request; nothing is laid out for it now.
    _told = {};
    updateGeometry();
}

void LabelSlot::_pass()
{
    _remember();
    updateGeometry();
}

void LabelSlot::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _label.setGeometry(rect());
    _remember();
}

} // namespace pelloro
