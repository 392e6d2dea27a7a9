/*
 * Keeps one root widget in a margin-free layout and reports closes to the owner.
 */
#include "ViewWidget.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace pelloro::engine {

ViewWidget::ViewWidget(std::function<void()> closed) : _closed(std::move(closed)), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(0);
}

void ViewWidget::setRoot(QWidget* root)
{
    // Passing the current root again would otherwise delete it before re-adding it.
    if (root == _root) {
        return;
    }
    delete _root;
    _root = root;
    _layout->addWidget(root);
    if (isVisible()) {
        root->show();
    }
}

void ViewWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // An ignored close leaves the window open, so nothing is reported.
    if (event->isAccepted() && _closed) {
        _closed();
    }
}

} // namespace pelloro::engine
