#pragma once

#include "harnox/state/ProviderContainer.h"
#include "pelloro/logic/SwitchDiagnostics.h"
#include "pelloro/logic/WheelNotches.h"
#include "pelloro/ui/InputEventTime.h"

#include <QWidget>

namespace pelloro {

/// The switch diagnostics' own press area: every press and release of the five
/// buttons and every wheel notch over it goes to the diagnostics, timed by its
/// input event. It shows a short hint and lights up while a button is held;
/// its colours are read from the theme when it paints.
class DiagnosticsPressArea : public QWidget {
    Q_OBJECT

public:
    DiagnosticsPressArea(harnox::state::ProviderContainer& container, SwitchDiagnostics& diagnostics,
                         QWidget* parent = nullptr);

    void setHint(const QString& hint);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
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

    SwitchDiagnostics& _diagnostics;
    InputEventTime _eventTime;
    QString _hint;
    Qt::MouseButtons _held;
    WheelNotches _vertical;
    WheelNotches _horizontal;
};

} // namespace pelloro
