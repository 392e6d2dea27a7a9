#pragma once

#include "pelloro/logic/SwitchDiagnostics.h"
#include "harnox/state/ProviderContainer.h"
#include "harnox/ui/ColorScheme.h"
#include "pelloro/ui/InputEventTime.h"

#include <QWidget>

namespace pelloro {

/// The switch diagnostics' own press area: every press and release of the five
/// buttons and every wheel notch over it goes to the diagnostics, timed by its
/// input event. It shows a short hint and lights up while a button is held.
class DiagnosticsPressArea : public QWidget {
    Q_OBJECT

public:
    /// The angle of one wheel notch in Qt's units (eighths of a degree).
    static constexpr int notchAngle = 120;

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
    /// Turns `delta` more of one axis into whole notches; a turn the other way
    /// drops what was left over of the last one.
    void _notches(int& carried, int delta, WheelDirection positive, WheelDirection negative, std::int64_t timeMicros);

    harnox::state::ProviderContainer& _container;
    SwitchDiagnostics& _diagnostics;
    InputEventTime _eventTime;
    harnox::ColorScheme _scheme;
    QString _hint;
    Qt::MouseButtons _held;
    int _carriedVertical = 0;
    int _carriedHorizontal = 0;
    harnox::state::Subscription _schemeSubscription;
};

} // namespace pelloro
