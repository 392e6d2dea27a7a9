/*
 * Paints a rounded pad that counts mouse presses on it and shows a click rate worked out for the
 * current time. A press passes through _handlePress, which filters it, to _onPointerDown, which
 * records it with the zelProvider notifier; the listener on that provider then copies the new
 * state back and refreshes the pad. A timer that runs between show and hide covers changes of the
 * rate that come from time alone. The flash is separate from the counting: it only moves
 * _flashLevel, which paintEvent turns into colours and border width.
 */
#include "ui/ClickArea.h"

#include "di/ZelProvider.h"
#include "l10n/AppStrings.h"
#include "ui/ActiveColorScheme.h"
#include "ui/ClickAreaAccessible.h"
#include "ui/ScreenText.h"
#include "ui/widgets/QtColors.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <optional>

namespace pelloro {
namespace {

constexpr double cornerRadius = 20.0;
/// Room between the panel's edge and its texts.
constexpr double contentPadding = 24.0;
/// The hint stays a comfortable paragraph on wide pads.
constexpr double maxTextWidth = 460.0;
constexpr double captionGap = 4.0;
constexpr double hintGap = 28.0;

// Blends channel by channel, alpha included: 0.2 towards 0.6 at level 0.25 gives 0.3. The level
// must lie in 0 to 1, which paintEvent ensures by clamping, because fromRgbF expects channels in
// that range.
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
    // The set may hold more than the button just pressed; with left and right both in it, the
    // answer is left.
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

    // These copies serve painting and figure() without a container lookup; the listeners below
    // renew them.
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
        // paintEvent never asks for a width below 1, so -1 cannot match and the next _layoutTexts
        // rebuilds both texts even at the same width and font.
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
        update();
    });

    _refreshTimer.setInterval(refreshMs);
    // A tick repaints only when the figure has changed: an idle pad costs nothing.
    connect(&_refreshTimer, &QTimer::timeout, this, [this] {
        // The rate depends on the clock as well as on the state, so it can change with no press
        // and no state notice.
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
    // Presses in the margin around this rectangle are not counted, as _handlePress tests against
    // the same panel that paintEvent draws.
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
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
    // On a release, buttons() no longer includes the button let go, so this keeps just those still
    // down.
    _heldButtons = event->buttons();
    event->accept();
}

void ClickArea::_handlePress(const QMouseEvent& event)
{
    const Qt::MouseButtons now = event.buttons() | event.button();
    // Buttons that were already down before this one: both Qt and this pad must
    // have seen them, so a release that went elsewhere cannot block later presses.
    const Qt::MouseButtons heldBefore = _heldButtons & event.buttons() & ~Qt::MouseButtons(event.button());
    // Stored before the early returns, so that a press that is not counted, such as one in the
    // margin, is still known as held when the next one comes.
    _heldButtons = now;
    // With left held here and right pressed, heldBefore is left and the press is dropped. If
    // left's release went elsewhere, event.buttons() holds only right, heldBefore is empty and the
    // press can count.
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
    // A press without a counted button is neither recorded nor flashed.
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
    // A second press during the flash, or a later release step, leaves _pressed as it is and emits
    // nothing, yet the animation below still restarts.
    if (_pressed != pressed) {
        _pressed = pressed;
        emit pressedChanged(pressed);
    }
    _flashAnimation->stop();
    // Starting from the present level avoids a jump: a press while the flash has faded to 0.4
    // climbs from 0.4 to 1.
    _flashAnimation->setStartValue(_flashLevel);
    _flashAnimation->setEndValue(pressed ? 1.0 : 0.0);
    _flashAnimation->start();
    update();
}

void ClickArea::_refresh()
{
    const std::int64_t shown = figure();
    if (shown != _shownFigure) {
        _shownFigure = shown;
        // Screen readers hear of the figure only when it changes, not at every tick.
        QAccessibleValueChangeEvent event(this, QVariant::fromValue<qlonglong>(shown));
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void ClickArea::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events can also come from the window system while the timer runs; starting it again
    // would put off the next tick.
    if (!_refreshTimer.isActive()) {
        _refreshTimer.start();
    }
    _refresh();
}

void ClickArea::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The state listener goes on while the pad is hidden; only the clock-driven refresh stops, and
    // showEvent catches up.
    _refreshTimer.stop();
}

void ClickArea::paintEvent(QPaintEvent* /*event*/)
{
    const QRectF panel = panelRect();
    if (panel.width() <= 0 || panel.height() <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const double level = std::clamp(_flashLevel, 0.0, 1.0);
    const double borderWidth = 1.0 + level;
    const QColor fill = mixed(harnox::qColor(_scheme.surfaceContainerLow), harnox::qColor(_scheme.primaryContainer), level);
    const QColor border = mixed(harnox::qColor(_scheme.outlineVariant), harnox::qColor(_scheme.primary), level);
    // A pen is drawn centred on its path, so moving the path in by half the width keeps the border
    // inside the panel. The radius shrinks equally: at full flash the border is 2 wide, the inset
    // 1 and the path's radius 19, which leaves the outer corner at 20.
    const double inset = borderWidth / 2.0;
    painter.setPen(QPen(border, borderWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(panel.adjusted(inset, inset, -inset, -inset), cornerRadius - inset, cornerRadius - inset);

    const QString figureText = QString::number(figure());
    const QFont figureFont = textStyle(font(), typeScale::displayLarge, QFont::ExtraBold);
    // A panel 400 wide gives 352 for the texts, one 600 wide stops at 460. The floor of 1 keeps
    // the width positive on a tiny panel.
    const double textWidth = std::max(1.0, std::min(panel.width() - 2 * contentPadding, maxTextWidth));
    // Must run before the caption and hint sizes are read below, since it sets the widths at which
    // they wrap.
    _layoutTexts(textWidth);
    const double figureHeight = QFontMetricsF(figureFont, this).height();
    const double captionHeight = _caption.size().height();
    const double hintHeight = _hint.size().height();
    const double blockHeight = figureHeight + captionGap + captionHeight + hintGap + hintHeight;

    const QRectF content = panel.adjusted(contentPadding / 2, contentPadding / 2, -contentPadding / 2, -contentPadding / 2);
    // Centred; on a pad too low for the whole block it starts at the top and the
    // hint is cut at the panel's edge rather than drawn over the border.
    double top = std::max(content.top(), panel.center().y() - blockHeight / 2.0);
    const double left = panel.center().x() - textWidth / 2.0;
    // Set after the panel is drawn, so the clip cuts the texts but not the border.
    painter.setClipRect(content);

    painter.setFont(figureFont);
    painter.setPen(harnox::qColor(_scheme.primary));
    painter.drawText(QRectF(panel.left(), top, panel.width(), figureHeight), Qt::AlignHCenter | Qt::AlignTop, figureText);
    top += figureHeight + captionGap;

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
    // Resizes that leave the text width unchanged, as on pads wider than the limit, and repaints
    // during a flash reuse the layout.
    if (width == _textWidth && font() == _textFont) {
        return;
    }
    _textWidth = width;
    _textFont = font();
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    const auto prepare = [&](QStaticText& text, std::string_view content, const QFont& textFont) {
        text.setText(qText(content));
        text.setTextFormat(Qt::PlainText);
        text.setTextOption(centred);
        text.setTextWidth(width);
        // Prepared with the fonts that paintEvent sets before drawing; a different font there
        // would force a new layout at drawing time.
        text.prepare(QTransform(), textFont);
    };
    prepare(_caption, _strings->cpsHeader(), captionFontFor(_textFont));
    prepare(_hint, _strings->clickHint(), hintFontFor(_textFont));
}

} // namespace pelloro
