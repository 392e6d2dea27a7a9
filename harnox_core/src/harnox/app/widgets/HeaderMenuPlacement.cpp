/*
 * Lines up a menu's right edge with the end of its button, within the window's left edge and the
 * screen, and makes the checked entry active on opening. An event filter on the menu does this at
 * each show; only the horizontal position changes.
 */
#include "harnox/app/widgets/HeaderMenuPlacement.h"

#include <QEvent>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace harnox {
namespace {

class HeaderMenuPlacement final : public QObject {
public:
    HeaderMenuPlacement(QMenu& menu, QToolButton& button) : QObject(&menu), _menu(menu), _button(button)
    {
        menu.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &_menu) {
            if (event->type() == QEvent::Show) {
                _place();
                _focusChecked();
            } else if (event->type() == QEvent::Resize && _menu.isVisible()) {
                // New labels can change the width of an open menu, which would move its right edge
                // away from the button.
                _place();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void _place()
    {
        const QPoint buttonEnd = _button.mapToGlobal(QPoint(_button.width(), _button.height()));
        int left = buttonEnd.x() - _menu.width();
        // Never past the left edge of the window, nor of the screen.
        left = std::max(left, _button.window()->mapToGlobal(QPoint()).x());
        if (const QScreen* screen = _button.screen()) {
            const QRect available = screen->availableGeometry();
            // QRect's right() is the last pixel inside, hence the + 1: on a screen from 0 to 1919,
            // a menu 240 wide may start at 1680 at most. The max keeps the clamp's bounds in order
            // when the menu is wider than the screen.
            const int rightmost = std::max(available.left(), available.right() + 1 - _menu.width());
            left = std::clamp(left, available.left(), rightmost);
        }
        if (left != _menu.x()) {
            _menu.move(left, _menu.y());
        }
    }

    void _focusChecked()
    {
        for (QAction* action : _menu.actions()) {
            if (action->isCheckable() && action->isChecked()) {
                _menu.setActiveAction(action);
                return;
            }
        }
    }

    QMenu& _menu;
    QToolButton& _button;
};

} // namespace

void placeUnderHeaderButton(QMenu& menu, QToolButton& button)
{
    // The menu is the helper's QObject parent and deletes it, so no pointer is kept.
    new HeaderMenuPlacement(menu, button);
}

} // namespace harnox
