#include "pelloro/ui/ClickArea.h"

#include "pelloro/logic/ZelProvider.h"
#include "pelloro/l10n/AppStrings.h"
#include "harnox/ui/ActiveColorScheme.h"
#include "pelloro/ui/ClickAreaAccessible.h"
#include "pelloro/ui/ScreenText.h"
#include "harnox/ui/widgets/QtColors.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVariantAnimation>

#include <algorithm>
#include <optional>

namespace pelloro {
namespace {

constexpr int cornerRadius = 20;
/// The widest border the panel has (in the pressed look); inside it, away from the
/// corners, the panel is one plain fill.
constexpr int widestBorder = 2;
/// Room between the panel's edge and its texts.
constexpr double contentPadding = 24.0;
/// The hint stays a comfortable paragraph on wide pads.
constexpr double maxTextWidth = 460.0;
constexpr double captionGap = 4.0;
constexpr double hintGap = 28.0;

QColor mixed(const QColor& from, const QColor& to, double level)
{
    const auto channel = [level](float a, float b) { return static_cast<float>(a + (b - a) * level); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

QFont captionFontFor(const QFont& base)
{
    return textStyle(base, typeScale::titleMedium, QFont::DemiBold);
}

QFont hintFontFor(const QFont& base)
{
    return textStyle(base, typeScale::bodyMedium);
}

/// The counted button of one press, by priority; none for back, forward and the like.
std::optional<ClickButton> countedButton(Qt::MouseButtons buttons)
{
    if (buttons.testFlag(Qt::LeftButton)) {
        return ClickButton::left;
    }
    if (buttons.testFlag(Qt::RightButton)) {
        return ClickButton::right;
    }
    if (buttons.testFlag(Qt::MiddleButton)) {
        return ClickButton::middle;
    }
    return std::nullopt;
}

} // namespace

ClickArea::ClickArea(harnox::state::ProviderContainer& container, QWidget* parent)
    : QWidget(parent), _container(container), _clock(container.read(harnox::wallClockProvider)),
      _eventTime(container)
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
    _scheme = _container.read(harnox::activeColorSchemeProvider);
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
        _textWidth = -1; // lay the texts out again
        update();
    });
    _schemeSubscription = _container.listen(harnox::activeColorSchemeProvider, [this] {
        _scheme = _container.read(harnox::activeColorSchemeProvider);
        update();
    });

    _flashAnimation = new QVariantAnimation(this);
    _flashAnimation->setDuration(flashMs);
    connect(_flashAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _flashLevel = value.toDouble();
        update(_panelArea());
    });

    _refreshTimer.setInterval(refreshMs);
    // A tick repaints only when the figure has changed: an idle pad costs nothing.
    connect(&_refreshTimer, &QTimer::timeout, this, [this] {
        if (figure() != _shownFigure) {
            _refresh();
        }
    });
    _refresh();
}

ClickArea::~ClickArea() = default;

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
    _heldButtons = event->buttons();
    event->accept();
}

void ClickArea::_handlePress(const QMouseEvent& event)
{
    const Qt::MouseButtons now = event.buttons() | event.button();
    // Buttons that were already down before this one: both Qt and this pad must
    // have seen them, so a release that went elsewhere cannot block later presses.
    const Qt::MouseButtons heldBefore = _heldButtons & event.buttons() & ~Qt::MouseButtons(event.button());
    _heldButtons = now;
    if (heldBefore != Qt::NoButton) {
        return;
    }
    if (!panelRect().contains(event.position())) {
        return;
    }
    _onPointerDown(now, harnox::millisFromMicros(_eventTime.micros(event)));
}

void ClickArea::_onPointerDown(Qt::MouseButtons buttons, std::int64_t timeMs)
{
    const std::optional<ClickButton> button = countedButton(buttons);
    if (!button) {
        return;
    }
    _container.notifier(zelProvider).recordAt(*button, timeMs);
    _setPressed(true);
    // Earlier steps stay scheduled; the context object drops the step if the pad is
    // gone by then.
    QTimer::singleShot(flashMs, this, [this] { _setPressed(false); });
}

void ClickArea::_setPressed(bool pressed)
{
    if (_pressed == pressed && !pressed) {
        return; // a later step finds the flash already off and leaves its fade alone
    }
    if (_pressed != pressed) {
        _pressed = pressed;
        emit pressedChanged(pressed);
    }
    _flashAnimation->stop();
    if (pressed) {
        // A press shows in the very next frame: the pressed look at once, faded
        // back over the flash's 90 ms when it ends.
        _flashLevel = 1.0;
    } else {
        _flashAnimation->setStartValue(_flashLevel);
        _flashAnimation->setEndValue(0.0);
        _flashAnimation->start();
    }
    update(_panelArea());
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
    if (!_refreshTimer.isActive()) {
        _refreshTimer.start();
    }
    _refresh();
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

void ClickArea::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    _refreshTimer.stop();
}

void ClickArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect panel = _panelArea();
    if (panel.isEmpty()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        _figureArea = QRect();
        return;
    }
    _paintPanel(painter, event->region(), panel);
    _paintTexts(painter, panel);
}

void ClickArea::_paintPanel(QPainter& painter, const QRegion& dirty, const QRect& panel)
{
    // The pad is opaque: its margin and the corners around the panel show the
    // window's background, painted here rather than by the widgets behind.
    const QColor background = palette().color(QPalette::Window);
    const double level = std::clamp(_flashLevel, 0.0, 1.0);
    // With the keyboard's focus the border is the pressed one: 2 px in the primary colour.
    const double borderLevel = _showsFocusRing() ? 1.0 : level;
    const QColor fill = mixed(harnox::qColor(_scheme.surfaceContainerLow), harnox::qColor(_scheme.primaryContainer), level);
    const QColor border = mixed(harnox::qColor(_scheme.outlineVariant), harnox::qColor(_scheme.primary), borderLevel);
    const double borderWidth = 1.0 + borderLevel;
    const double inset = borderWidth / 2.0;
    const double radius = cornerRadius - inset;
    const QRectF shape = QRectF(panel).adjusted(inset, inset, -inset, -inset);
    const auto drawShape = [&](const QRectF& outline) {
        painter.setPen(QPen(border, borderWidth));
        painter.setBrush(fill);
        painter.drawRoundedRect(outline, radius, radius);
    };

    for (const QRect& part : QRegion(rect()).subtracted(QRegion(panel))) {
        painter.fillRect(part, background);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const int r = cornerRadius;
    const int b = widestBorder;
    if (panel.width() <= 2 * r + 2 || panel.height() <= 2 * r + 2) {
        painter.fillRect(panel, background);
        drawShape(shape);
        return;
    }

    // The shape is drawn in parts, each at its own cost, together giving the
    // pixels of the whole shape: inside the border and away from the corners one
    // plain fill (the bulk of the pixels), the straight stretches of the border as
    // rows and columns of whole pixels, and only the four corners antialiased.
    painter.fillRect(panel.adjusted(b, r, -b, -r), fill);
    painter.fillRect(panel.adjusted(r, b, -r, r - panel.height()), fill);
    painter.fillRect(panel.adjusted(r, panel.height() - r, -r, -b), fill);

    // Along a straight edge the border covers the outer pixel fully and the next
    // one by the width beyond the first pixel, over the fill.
    const QColor inner = mixed(fill, border, borderWidth - 1.0);
    const int across = panel.width() - 2 * r;
    const int down = panel.height() - 2 * r;
    const QRect stretches[] = {QRect(panel.left() + r, panel.top(), across, 1), QRect(panel.left() + r, panel.top() + 1, across, 1),
                               QRect(panel.left() + r, panel.bottom(), across, 1),
                               QRect(panel.left() + r, panel.bottom() - 1, across, 1),
                               QRect(panel.left(), panel.top() + r, 1, down), QRect(panel.left() + 1, panel.top() + r, 1, down),
                               QRect(panel.right(), panel.top() + r, 1, down),
                               QRect(panel.right() - 1, panel.top() + r, 1, down)};
    for (int index = 0; index < 8; ++index) {
        painter.fillRect(stretches[index], index % 2 == 0 ? border : inner);
    }

    // Each corner: a quarter of a disc in the fill under a quarter of a circle in
    // the border, both ending square at the corner's edges where the stretches go on.
    const double diameter = 2.0 * radius;
    const QRectF circles[] = {QRectF(shape.left(), shape.top(), diameter, diameter),
                              QRectF(shape.right() - diameter, shape.top(), diameter, diameter),
                              QRectF(shape.left(), shape.bottom() - diameter, diameter, diameter),
                              QRectF(shape.right() - diameter, shape.bottom() - diameter, diameter, diameter)};
    constexpr int quarter = 90 * 16;
    const int starts[] = {quarter, 0, 2 * quarter, 3 * quarter};
    const QPoint corners[] = {panel.topLeft(), {panel.right() - r + 1, panel.top()},
                              {panel.left(), panel.bottom() - r + 1}, {panel.right() - r + 1, panel.bottom() - r + 1}};
    QPen edge(border, borderWidth);
    edge.setCapStyle(Qt::FlatCap);
    for (int index = 0; index < 4; ++index) {
        const QRect corner(corners[index], QSize(r, r));
        if (!dirty.intersects(corner)) {
            continue;
        }
        painter.fillRect(corner, background);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawPie(circles[index], starts[index], quarter);
        painter.setPen(edge);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(circles[index], starts[index], quarter);
    }
}

void ClickArea::_paintTexts(QPainter& painter, const QRect& panelArea)
{
    const QRectF panel(panelArea);
    const double textWidth = std::max(1.0, std::min(panel.width() - 2 * contentPadding, maxTextWidth));
    _layoutTexts(textWidth);
    const double captionHeight = _caption.size().height();
    const double hintHeight = _hint.size().height();
    const double blockHeight = _figureHeight + captionGap + captionHeight + hintGap + hintHeight;

    const QRectF content = panel.adjusted(contentPadding / 2, contentPadding / 2, -contentPadding / 2, -contentPadding / 2);
    // Centred; on a pad too low for the whole block it starts at the top and the
    // hint is cut at the panel's edge rather than drawn over the border.
    double top = std::max(content.top(), panel.center().y() - blockHeight / 2.0);
    const double left = panel.center().x() - textWidth / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(content);

    const QRectF figureBox(panel.left(), top, panel.width(), _figureHeight);
    _figureArea = figureBox.intersected(content).toAlignedRect();
    painter.setFont(_figureFont);
    painter.setPen(harnox::qColor(_scheme.primary));
    painter.drawText(figureBox, Qt::AlignHCenter | Qt::AlignTop, QString::number(figure()));
    top += _figureHeight + captionGap;

    painter.setFont(captionFontFor(font()));
    painter.setPen(harnox::qColor(_scheme.onSurface));
    painter.drawStaticText(QPointF(left, top), _caption);
    top += captionHeight + hintGap;

    painter.setFont(hintFontFor(font()));
    painter.setPen(harnox::qColor(_scheme.outline));
    painter.drawStaticText(QPointF(left, top), _hint);
}

void ClickArea::_layoutTexts(double width)
{
    if (width == _textWidth && font() == _textFont) {
        return;
    }
    _textWidth = width;
    _textFont = font();
    _figureFont = textStyle(_textFont, typeScale::displayLarge, QFont::ExtraBold);
    _figureHeight = QFontMetricsF(_figureFont, this).height();
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    const auto prepare = [&](QStaticText& text, std::string_view content, const QFont& textFont) {
        text.setText(qText(content));
        text.setTextFormat(Qt::PlainText);
        text.setTextOption(centred);
        text.setTextWidth(width);
        text.prepare(QTransform(), textFont);
    };
    prepare(_caption, _strings->cpsHeader(), captionFontFor(_textFont));
    prepare(_hint, _strings->clickHint(), hintFontFor(_textFont));
}

} // namespace pelloro
