#pragma once

#include <QSize>
#include <QWidget>

class QLabel;

namespace pelloro {

/// Holds one label whose text changes often (a count, a verdict) and keeps those
/// changes away from the layout. A label asks its parent for a new layout at every
/// new text; with the slot as its parent that request ends here, and the slot hands
/// its layout a new size only when the label needs more or less room: another
/// height at the slot's width (a wrapped line more or less, another font), or, for a
/// one-line label, more width than the slot has. A new figure thus costs a repaint
/// of the label alone.
///
/// Show and hide the slot rather than the label. The label keeps its object name
/// and its own accessibility; the slot is a plain container.
class LabelSlot final : public QWidget {
public:
    /// Takes `label` as its child.
    LabelSlot(QLabel& label, QWidget* parent);

    QLabel& label() const { return _label; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// What the layout was last told: the label's height at the slot's width then,
    /// and the width a one-line label needs.
    struct Told {
        int width = -1;
        int height = -1;
        int neededWidth = -1;
    };

    int _neededHeight(int width) const;
    int _neededWidth() const;
    void _remember();
    /// Passes the label's needs on when they differ from what the layout was told.
    void _check();
    /// Tells the layout that the label needs other room.
    void _pass();
    /// Tells the layout to ask again, without measuring the label now.
    void _forget();

    QLabel& _label;
    Told _told;
};

} // namespace pelloro
