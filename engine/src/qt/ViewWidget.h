#pragma once

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace pelloro::engine {

/// The Qt view: a top-level window whose only content is the app's root widget,
/// filling it. Tells its owner when the user closes it.
class ViewWidget final : public QWidget {
public:
    explicit ViewWidget(std::function<void()> closed);

    /// Replaces the root (the previous one is deleted); takes ownership.
    void setRoot(QWidget* root);
    QWidget* root() const { return _root; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> _closed;
    QVBoxLayout* _layout;
    QWidget* _root = nullptr;
};

} // namespace pelloro::engine
