#pragma once

#include "harnox/state/ProviderContainer.h"
#include "pelloro/logic/SwitchDiagnosticsRuns.h"
#include "pelloro/logic/WheelNotches.h"
#include "pelloro/ui/InputEventTime.h"

#include <QWidget>

namespace pelloro {

/// The switch diagnostics' own press area. While the window system times the
/// presses, every press of the five buttons over it, the release of each, and
/// every wheel notch over it go to the window system's run, timed by their
/// input events; while a precise source times them, the area only says whether
/// the pointer is over it (`pointerInside`), and the presses it sees are not
/// recorded, so none is counted twice. It shows a short hint and lights up
/// while a button is held; its colours are read from the theme when it paints.
class DiagnosticsPressArea : public QWidget {
    Q_OBJECT

public:
    DiagnosticsPressArea(harnox::state::ProviderContainer& container, SwitchDiagnosticsRuns& runs,
                         QWidget* parent = nullptr);

    void setHint(const QString& hint);
    /// Whether the window system's events are recorded (no precise source times
    /// the presses). A release whose press was not recorded never is.
    void setRecordsWindowEvents(bool records);
    bool recordsWindowEvents() const { return _records; }
    /// Whether the pointer is over the area now, as the window system last said.
    bool pointerInside() const { return _inside; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// A press of a mouse button over the area that was not recorded, as a
    /// precise source times the presses.
    void pressLeftToSource();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _press(QMouseEvent& event);
    /// Records the whole notches that `delta` more of `axis` completes.
    void _notches(WheelNotches& axis, int delta, WheelDirection positive, WheelDirection negative,
                  std::int64_t timeMicros);

    SwitchDiagnosticsRuns& _runs;
    InputEventTime _eventTime;
    QString _hint;
    Qt::MouseButtons _held;
    /// Buttons whose press went to the run and whose release has not yet.
    Qt::MouseButtons _recorded;
    bool _records = true;
    bool _inside = false;
    WheelNotches _vertical;
    WheelNotches _horizontal;
};

} // namespace pelloro
