/*
 * Turns Qt mouse and wheel events over one widget into presses, releases and notches of the window
 * events run or, while recording is off, only signals mouse presses. Two button sets are kept:
 * `_held` follows the events in either mode and drives the look, while `_recorded` remembers which
 * presses reached the run, so that a release is recorded only after its press. Wheel deltas gather
 * in one accumulator per axis before they count as notches.
 */
#include "pelloro/ui/diagnostics/DiagnosticsPressArea.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/logic/PointerButtons.h"
#include "pelloro/ui/QtPointerButtons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <optional>

namespace pelloro {
namespace {

constexpr double cornerRadius = 16.0;
constexpr double textPadding = 20.0;

} // namespace

DiagnosticsPressArea::DiagnosticsPressArea(harnox::state::ProviderContainer& container, SwitchDiagnosticsRuns& runs,
                                           QWidget* parent)
    : QWidget(parent), _runs(runs), _eventTime(container)
{
    setObjectName(QStringLiteral("diagnosticsPressArea"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // With this policy Qt delivers right button presses and releases to the widget itself and
    // passes no menu request to the parent, so that button can be handled like the others.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void DiagnosticsPressArea::setHint(const QString& hint)
{
    _hint = hint;
    update();
}

void DiagnosticsPressArea::setRecordsWindowEvents(bool records)
{
    if (records == _records) {
        return;
    }
    _records = records;
    // What was held goes on under the other timing, which records its release
    // only if it recorded its press.
    _recorded = Qt::NoButton;
    // Part of a notch gathered before the switch must not help to complete one after it.
    _vertical = {};
    _horizontal = {};
}

void DiagnosticsPressArea::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    _inside = true;
}

void DiagnosticsPressArea::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    _inside = false;
}

void DiagnosticsPressArea::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hiding ends the pointer's stay as well, without relying on a leave event.
    _inside = false;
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
    // Accepted before the button is looked at, so that a press of a button not recorded here does
    // not go on to the parent either.
    event.accept();
    const std::optional<SwitchButton> button = switchButton(pointerButtons(event.button()));
    if (!button) {
        return;
    }
    _held = event.buttons();
    update();
    if (!_records) {
        // Presses made of touches or pens are no mouse's; the source need not see them.
        if (event.source() == Qt::MouseEventNotSynthesized) {
            emit pressLeftToSource();
        }
        return;
    }
    _runs.press(SwitchDiagnosticsRuns::windowEvents, *button, _eventTime.micros(event));
    _recorded |= event.button();
}

void DiagnosticsPressArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const std::optional<SwitchButton> button = switchButton(pointerButtons(event->button()));
    if (!button) {
        return;
    }
    // A release's `buttons()` no longer holds the button let go: with left and right down,
    // releasing left leaves right, and the area stays lit.
    _held = event->buttons();
    update();
    if (_records && (_recorded & event->button()) != 0) {
        // Taken out again, so that each recorded press allows one recorded release.
        _recorded &= ~event->button();
        _runs.release(SwitchDiagnosticsRuns::windowEvents, *button, _eventTime.micros(*event));
    }
}

void DiagnosticsPressArea::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!_records) {
        return;
    }
    // Read once, so every notch completed by this event, on either axis, gets the same time.
    const std::int64_t time = _eventTime.micros(*event);
    // Natural scrolling reports the content's direction; the wheel turned the
    // other way.
    const QPoint angle = event->inverted() ? -event->angleDelta() : event->angleDelta();
    _notches(_vertical, angle.y(), WheelDirection::up, WheelDirection::down, time);
    _notches(_horizontal, angle.x(), WheelDirection::left, WheelDirection::right, time);
}

void DiagnosticsPressArea::_notches(WheelNotches& axis, int delta, WheelDirection positive, WheelDirection negative,
                                    std::int64_t timeMicros)
{
    // The count is signed, so at most one of the loops runs: 2 records two `positive` notches, -1
    // one `negative`, and 0 none.
    const std::int64_t notches = axis.add(delta);
    for (std::int64_t notch = 0; notch < notches; ++notch) {
        _runs.notch(SwitchDiagnosticsRuns::windowEvents, positive, timeMicros);
    }
    for (std::int64_t notch = 0; notch > notches; --notch) {
        _runs.notch(SwitchDiagnosticsRuns::windowEvents, negative, timeMicros);
    }
}

void DiagnosticsPressArea::paintEvent(QPaintEvent* /*event*/)
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool held = _held != Qt::NoButton;
    // A pen is centred on the outline, so the 2 wide one reaches 1 pixel outside it; the inset
    // keeps that within the widget.
    const QRectF panel = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(harnox::qColor(held ? scheme.primary : scheme.outlineVariant), held ? 2.0 : 1.0));
    painter.setBrush(harnox::qColor(held ? scheme.primaryContainer : scheme.surfaceContainerLow));
    painter.drawRoundedRect(panel, cornerRadius, cornerRadius);

    painter.setFont(harnox::textFont(font(), harnox::typeScale::bodyMedium));
    painter.setPen(harnox::qColor(scheme.outline));
    painter.drawText(panel.adjusted(textPadding, textPadding, -textPadding, -textPadding),
                     Qt::AlignCenter | Qt::TextWordWrap, _hint);
}

} // namespace pelloro
