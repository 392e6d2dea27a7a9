#include "pelloro/ui/ClickArea.h"

#include "harnox/platform/widgets/QtTickSource.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "pelloro/l10n/AppStrings.h"
#include "pelloro/logic/ZelProvider.h"
#include "pelloro/ui/ClickAreaAccessible.h"
#include "pelloro/ui/PadFlash.h"
#include "pelloro/ui/PadPanelShape.h"
#include "pelloro/ui/QtPointerButtons.h"
#include "pelloro/ui/ScreenText.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

namespace pelloro {

ClickArea::ClickArea(harnox::state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), _container(container), _clock(container.read(harnox::wallClockProvider)),
      _ticks(container.read(harnox::tickSourceProvider)), _eventTime(container)
{
    setObjectName(QStringLiteral("clickArea"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The pad paints every pixel of its own, margin included, so nothing behind it
    // is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The window starts with the focus here, so that a screen reader names the pad
    // and reads its figure; Tab reaches it after the control panel.
    setFocusPolicy(Qt::TabFocus);

    _state = _container.read(zelProvider);
    _strings = _container.read(appStringsProvider);
    _texts.setTexts(caption(), hint());
    ClickAreaAccessible::install();

    _stateSubscription = _container.listen(zelProvider, [this] {
        _state = _container.read(zelProvider);
        _refresh();
    });
    _stringsSubscription = _container.listen(appStringsProvider, [this] {
        _strings = _container.read(appStringsProvider);
        for (const QAccessible::Event change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
            QAccessibleEvent event(this, change);
            QAccessible::updateAccessibility(&event);
        }
        _texts.setTexts(caption(), hint());
        update();
    });

    _flash = new PadFlash(_ticks, this);
    connect(_flash, &PadFlash::switched, this, &ClickArea::pressedChanged);
    connect(_flash, &PadFlash::levelChanged, this, [this] { update(_panelArea()); });
    _refresh();
}

ClickArea::~ClickArea() = default;

bool ClickArea::pressed() const
{
    return _flash->isOn();
}

std::int64_t ClickArea::figure() const
{
    return _state.stats.cpsAt(harnox::nowMillis(*_clock));
}

QString ClickArea::caption() const
{
    return qText(_strings->cpsHeader());
}

QString ClickArea::hint() const
{
    return qText(_strings->clickHint());
}

QRectF ClickArea::panelRect() const
{
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

QRect ClickArea::_panelArea() const
{
    return rect().adjusted(margin, margin, -margin, -margin);
}

QSize ClickArea::sizeHint() const
{
    return {640, 560};
}

QSize ClickArea::minimumSizeHint() const
{
    return {2 * margin + 160, 2 * margin + 160};
}

void ClickArea::mousePressEvent(QMouseEvent* event)
{
    _handlePress(*event);
}

void ClickArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt hands the second press of a quick pair to widgets as a double-click event
    // instead of a press; it is a press like any other here.
    _handlePress(*event);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event)
{
    _sequence.release(pointerButtons(event->buttons()));
    event->accept();
}

void ClickArea::_handlePress(const QMouseEvent& event)
{
    const std::optional<PointerButtons> down =
        _sequence.press(pointerButtons(event.button()), pointerButtons(event.buttons()));
    if (!down || !panelRect().contains(event.position())) {
        return;
    }
    const std::optional<ClickButton> button = countedButton(*down);
    if (!button) {
        return;
    }
    _container.notifier(zelProvider).recordAt(*button, harnox::millisFromMicros(_eventTime.micros(event)));
    _flash->press();
}

void ClickArea::_refresh()
{
    const std::int64_t shown = figure();
    if (shown == _shownFigure) {
        return;
    }
    _shownFigure = shown;
    // Screen readers hear of the figure only when it changes, not at every tick.
    QAccessibleValueChangeEvent event(this, QVariant::fromValue<qlonglong>(shown));
    QAccessible::updateAccessibility(&event);
    // Only the figure changes; before the first paint its place is not known yet.
    update(_figureArea.isValid() ? _figureArea : rect());
}

void ClickArea::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!_refreshTicker.isActive()) {
        // A tick repaints only when the figure has changed: an idle pad costs nothing.
        _refreshTicker = _ticks->every(refreshInterval, [this] { _refresh(); });
    }
    _refresh();
}

void ClickArea::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _refreshTicker.stop();
}

void ClickArea::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(_panelArea());
}

void ClickArea::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(_panelArea());
}

bool ClickArea::_showsFocusRing() const
{
    // As every control: a ring only once the keyboard has moved the focus.
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void ClickArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The pad is opaque: its margin and the corners around the panel show the
    // window's background, painted here rather than by the widgets behind.
    const QColor background = palette().color(QPalette::Window);
    const QRect panel = _panelArea();
    if (panel.isEmpty()) {
        painter.fillRect(rect(), background);
        _figureArea = QRect();
        return;
    }
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    // With the keyboard's focus the border is the pressed one: 2 px in the primary colour.
    const double level = _flash->level();
    const PadPanelLook look = padPanelLook(scheme, background, level, _showsFocusRing() ? 1.0 : level);
    paintPadPanel(painter, rect(), panel, event->region(), look);
    _figureArea = _texts.paint(painter, QRectF(panel), font(), QString::number(figure()), scheme, this);
}

} // namespace pelloro
