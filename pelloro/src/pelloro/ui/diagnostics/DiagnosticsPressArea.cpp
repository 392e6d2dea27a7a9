#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"

#include "harnox/ui/ActiveColorScheme.h"
#include "pelloro/ui/ScreenText.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <optional>

namespace pelloro {
namespace {

constexpr double cornerRadius = 16.0;
constexpr double textPadding = 20.0;

std::optional<SwitchButton> switchButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return SwitchButton::left;
    case Qt::RightButton:
        return SwitchButton::right;
    case Qt::MiddleButton:
        return SwitchButton::middle;
    case Qt::BackButton:
        return SwitchButton::back;
    case Qt::ForwardButton:
        return SwitchButton::forward;
    default:
        return std::nullopt;
    }
}

} // namespace

DiagnosticsPressArea::DiagnosticsPressArea(harnox::state::ProviderContainer& container, SwitchDiagnostics& diagnostics,
                                           QWidget* parent)
    : QWidget(parent), _container(container), _diagnostics(diagnostics), _eventTime(container)
{
    setObjectName(QStringLiteral("diagnosticsPressArea"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setContextMenuPolicy(Qt::PreventContextMenu);
    _scheme = container.read(harnox::activeColorSchemeProvider);
    _schemeSubscription = container.listen(harnox::activeColorSchemeProvider, [this] {
        _scheme = _container.read(harnox::activeColorSchemeProvider);
        update();
    });
}

void DiagnosticsPressArea::setHint(const QString& hint)
{
    _hint = hint;
    update();
}

QSize DiagnosticsPressArea::sizeHint() const
{
    return {420, 300};
}

QSize DiagnosticsPressArea::minimumSizeHint() const
{
    return {240, 180};
}

void DiagnosticsPressArea::mousePressEvent(QMouseEvent* event)
{
    _press(*event);
}

void DiagnosticsPressArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt hands the second press of a quick pair to widgets as a double-click
    // event instead of a press; a bounce is exactly such a pair.
    _press(*event);
}

void DiagnosticsPressArea::_press(QMouseEvent& event)
{
    event.accept();
    const std::optional<SwitchButton> button = switchButton(event.button());
    if (!button) {
        return;
    }
    _diagnostics.press(*button, _eventTime.micros(event));
    _held = event.buttons();
    update();
}

void DiagnosticsPressArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const std::optional<SwitchButton> button = switchButton(event->button());
    if (!button) {
        return;
    }
    _diagnostics.release(*button, _eventTime.micros(*event));
    _held = event->buttons();
    update();
}

void DiagnosticsPressArea::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const std::int64_t time = _eventTime.micros(*event);
    // Natural scrolling reports the content's direction; the wheel turned the
    // other way.
    const QPoint angle = event->inverted() ? -event->angleDelta() : event->angleDelta();
    _notches(_carriedVertical, angle.y(), WheelDirection::up, WheelDirection::down, time);
    _notches(_carriedHorizontal, angle.x(), WheelDirection::left, WheelDirection::right, time);
}

void DiagnosticsPressArea::_notches(int& carried, int delta, WheelDirection positive, WheelDirection negative,
                                    std::int64_t timeMicros)
{
    if (delta == 0) {
        return;
    }
    if ((delta > 0) != (carried > 0)) {
        carried = 0;
    }
    carried += delta;
    while (carried >= notchAngle) {
        _diagnostics.notch(positive, timeMicros);
        carried -= notchAngle;
    }
    while (carried <= -notchAngle) {
        _diagnostics.notch(negative, timeMicros);
        carried += notchAngle;
    }
}

void DiagnosticsPressArea::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool held = _held != Qt::NoButton;
    const QRectF panel = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(harnox::qColor(held ? _scheme.primary : _scheme.outlineVariant), held ? 2.0 : 1.0));
    painter.setBrush(harnox::qColor(held ? _scheme.primaryContainer : _scheme.surfaceContainerLow));
    painter.drawRoundedRect(panel, cornerRadius, cornerRadius);

    painter.setFont(textStyle(font(), typeScale::bodyMedium));
    painter.setPen(harnox::qColor(_scheme.outline));
    painter.drawText(panel.adjusted(textPadding, textPadding, -textPadding, -textPadding),
                     Qt::AlignCenter | Qt::TextWordWrap, _hint);
}

} // namespace pelloro
