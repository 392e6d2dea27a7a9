#pragma once

#include <QWidget>

#include <functional>

class QScrollArea;

namespace pelloro {

/// The room under the slider: two equal halves, the upper one empty, the lower one
/// holding the scrolled bottom block `lower` (a sibling placed over this room).
/// When the half is too low for what must stay in sight (the reset button), the
/// lower part takes what it needs from the empty upper half. When the block does
/// not fit, its scroll bar stands in the panel's side padding, so that the block
/// keeps its full width. Named "restArea".
class SplitRest final : public QWidget {
public:
    explicit SplitRest(QWidget* parent);

    /// Places `lower` in the lower half from now on; `keepInSight` tells the height
    /// that must stay visible.
    void setLower(QScrollArea* lower, std::function<int()> keepInSight);

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _place();

    QScrollArea* _lower = nullptr;
    std::function<int()> _keepInSight;
};

} // namespace pelloro
