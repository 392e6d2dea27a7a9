/*
 * A slider that rests on stops stepMs apart, with its own track, painting and dragging, and a
 * bubble that shows the threshold. User input first becomes a slider position, which is rounded to
 * a stop before it becomes the value; each new stop is then reported once through stopReached. In
 * the other direction showThreshold sets the slider with its signals blocked, so nothing is
 * reported back. Painting, hit testing and bubble placement share the geometry of _track. The
 * bubble's number is the threshold last given to showThreshold, not the slider's value.
 */
#include "pelloro/ui/ThresholdSlider.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace pelloro {
namespace {

constexpr double trackHeight = 4.0;
constexpr double handleRadius = 9.0;
// Also the distance within which a press counts as being on the handle, and the base of the
// bubble's distance below it.
constexpr double haloRadius = 14.0;
constexpr double stopRadius = 1.5;
constexpr int sliderHeight = 30;

} // namespace

/// The tooltip-like label over the handle, in the primary colour.
class ThresholdSlider::ValueBubble final : public QWidget {
public:
    explicit ValueBubble(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("thresholdBubble"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    QString text() const { return _text; }

    void setContent(const QString& text)
    {
        _text = text;
        setAccessibleName(text);
        const QFontMetricsF metrics(_font(), this);
        // Rounded up so the text is not cut: a text 30 px wide gives 30 + 20 = 50, while one 5 px
        // wide gives 25 and is raised to 32.
        resize(static_cast<int>(std::ceil(std::max(metrics.horizontalAdvance(text) + 2 * padding, 32.0))),
               static_cast<int>(std::ceil(metrics.height() + 2 * verticalPadding + pointer)));
        update();
    }

    /// Height of the little pointer over the body.
    static constexpr double pointer = 5.0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        // The body hangs under the handle, the pointer on its top edge: below the
        // slider lies free room, above it the slider's label.
        const harnox::ColorScheme& scheme = harnox::currentColorScheme();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF body(0, pointer, width(), height() - pointer);
        QPainterPath path;
        path.addRoundedRect(body, body.height() / 2, body.height() / 2);
        const double middle = width() / 2.0;
        QPainterPath tip;
        // The tip's base lies 1 px inside the body, so that the two shapes overlap and unite
        // without a seam.
        tip.moveTo(middle - pointer, body.top() + 1);
        tip.lineTo(middle + pointer, body.top() + 1);
        tip.lineTo(middle, 0);
        tip.closeSubpath();
        painter.fillPath(path.united(tip), harnox::qColor(scheme.primary));
        painter.setFont(_font());
        painter.setPen(harnox::qColor(scheme.onPrimary));
        painter.drawText(body, Qt::AlignCenter, _text);
    }

private:
    static constexpr double padding = 10.0;
    static constexpr double verticalPadding = 4.0;

    QFont _font() const { return harnox::textFont(font(), harnox::typeScale::bodySmall.withWeight(QFont::DemiBold)); }

    QString _text;
};

ThresholdSlider::ThresholdSlider(std::shared_ptr<harnox::TickSource> ticks, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), _ticks(std::move(ticks))
{
    setObjectName(QStringLiteral("thresholdSlider"));
    setRange(minimumMs, maximumMs);
    setSingleStep(stepMs);
    setPageStep(stepMs);
    setTickInterval(stepMs);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the hover halo in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    // Set after the range, which would otherwise clamp it, and before the connections below, so
    // that the start value reports no stop.
    setValue(_shownValue);

    // A child widget is clipped to its parent, so the bubble belongs to the slider's parent where
    // there is one and can hang below the slider.
    _bubble = new ValueBubble(parent != nullptr ? parent : this);

    // Every action (drag, click, wheel, keys) lands on a stop before the value changes.
    connect(this, &QAbstractSlider::actionTriggered, this,
            [this] { setSliderPosition(nearestStop(sliderPosition())); });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        const int stop = nearestStop(value);
        if (stop != value) {
            // This enters the same handler again with a value that is on a stop; that inner call
            // does the reporting, so the outer one returns.
            setValue(stop);
            return;
        }
        if (stop == _shownValue) {
            return;
        }
        // Stored before the signal, so that a listener calling showThreshold from it has the last
        // word.
        _shownValue = stop;
        emit stopReached(stop);
    });
    connect(this, &QAbstractSlider::sliderPressed, this, [this] {
        _bubbleTimer.stop();
        _showBubble();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { _bubble->hide(); });
    // Keys and the wheel change the value without a drag: the bubble shows the new
    // value for a moment after each change.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        // Qt calls slots in the order they were connected, so the position is already rounded here
        // and the bubble appears at the stop. The value itself changes only afterwards; the number
        // follows once showThreshold is called. Plain slider moves are left out, as drags have
        // their own handling.
        if (action != SliderMove && !isSliderDown()) {
            _showBubble();
            _bubbleTimer = _ticks->after(bubbleLinger, [this] {
                if (!isSliderDown()) {
                    _bubble->hide();
                }
            });
        }
    });
    // When a drag lands between stops, the rounding sets the position a second time and signals
    // again, which leaves the bubble at the stop.
    connect(this, &QAbstractSlider::sliderMoved, this, [this] { _placeBubble(); });
}

ThresholdSlider::~ThresholdSlider() = default;

// Counts steps from minimumMs, not from zero: 2.4 steps above it gives the second stop after the
// minimum, 2.5 the third. Input outside the range ends at the nearer limit.
int ThresholdSlider::nearestStop(double ms)
{
    const double steps = std::round((ms - minimumMs) / stepMs); // halves away from zero
    const double stop = minimumMs + steps * stepMs;
    return static_cast<int>(std::clamp(stop, double(minimumMs), double(maximumMs)));
}

QPoint ThresholdSlider::handleCentreAt(int thresholdMs) const
{
    return {static_cast<int>(std::lround(_centreOf(thresholdMs))), height() / 2};
}

QWidget* ThresholdSlider::bubble() const
{
    return _bubble;
}

void ThresholdSlider::showThreshold(std::int64_t thresholdMs)
{
    const bool changed = thresholdMs != _thresholdMs;
    _thresholdMs = thresholdMs;
    // Clamped while still 64 bits wide, so a huge threshold cannot wrap when narrowed. The bubble
    // keeps showing the unclamped number.
    const int shown = static_cast<int>(std::clamp<std::int64_t>(thresholdMs, minimumMs, maximumMs));
    _shownValue = shown;
    if (value() != shown) {
        // With signals blocked the rounding handler does not run either, so a threshold between
        // two stops is shown where it really lies.
        const QSignalBlocker quiet(this);
        setValue(shown);
        update();
    }
    if (changed) {
        _placeBubble();
    }
}

QSize ThresholdSlider::sizeHint() const
{
    return {200, sliderHeight};
}

QSize ThresholdSlider::minimumSizeHint() const
{
    return {120, sliderHeight};
}

// Gives the left edge of the handle at the minimum and the distance that edge can travel. For a
// groove 200 wide from 0 and a handle 20 wide, the inset is 14 - 10 = 4 and the span 200 - 20 - 8
// = 172. The handle's centre then runs from 14 to 186, and the halo just touches both ends. The
// span is at least 1, even in a very narrow widget.
ThresholdSlider::Track ThresholdSlider::_track() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The track keeps room at both ends for the halo, which is wider than the
    // handle; the handle is drawn, dragged and clicked on this track.
    const int inset = std::max(0, static_cast<int>(std::ceil(haloRadius - handle.width() / 2.0)));
    return Track{groove.x() + inset, std::max(1, groove.width() - handle.width() - 2 * inset), handle.width()};
}

// The inverse of _centreOf: half the handle is taken off to get from its centre to its left edge,
// which the span is measured for. On the track worked out above, a centre at 100 gives 100 - 4 -
// 10 = 86, half of 172 and so the middle of the range.
int ThresholdSlider::_valueAt(double centreX) const
{
    const Track track = _track();
    const int x = static_cast<int>(std::lround(centreX - track.start - track.handleWidth / 2.0));
    return QStyle::sliderValueFromPosition(minimum(), maximum(), std::clamp(x, 0, track.span), track.span);
}

double ThresholdSlider::_centreOf(int sliderValue) const
{
    const Track track = _track();
    return track.start + QStyle::sliderPositionFromValue(minimum(), maximum(), sliderValue, track.span) +
           track.handleWidth / 2.0;
}

void ThresholdSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QSlider::mousePressEvent(event);
        return;
    }
    // A press off the handle moves the handle under the pointer first, so that the
    // press grabs it and a drag follows, instead of paging towards the press.
    const double x = event->position().x();
    if (std::abs(x - _centreOf(sliderPosition())) > haloRadius) {
        setSliderPosition(_valueAt(x));
    }
    // Measured after the jump and its rounding, so the handle does not leap at the first move.
    // Grabbed 5 px right of its centre, it keeps the offset 5, and a move to x = 120 asks for the
    // value at 115.
    _grabOffset = x - _centreOf(sliderPosition());
    // The press is handed on at the handle as the style places it, so that Qt
    // grabs the handle; the drag itself follows this slider's own track.
    QStyleOptionSlider option;
    // Filled in only now, because it has to carry the position after the jump.
    initStyleOption(&option);
    const QPointF onHandle =
        QRectF(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this)).center();
    QMouseEvent press(event->type(), onHandle, mapToGlobal(onHandle), event->button(), event->buttons(),
                      event->modifiers(), event->pointingDevice());
    QSlider::mousePressEvent(&press);
    // Qt handled the copy, so its answer is carried back to the event that was really delivered.
    event->setAccepted(press.isAccepted());
}

void ThresholdSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!isSliderDown()) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    // QSlider's own move handling is bypassed during a drag, as it would follow the style's track
    // instead of the inset one.
    setSliderPosition(_valueAt(event->position().x() - _grabOffset));
    event->accept();
}

void ThresholdSlider::_showBubble()
{
    // Fitted before it is shown, so that it does not appear for a moment with an old number or in
    // an old place.
    _fitBubble();
    _bubble->show();
    _bubble->raise();
}

void ThresholdSlider::_placeBubble()
{
    // A hidden bubble is fitted when it is next shown: measuring its text would
    // load a font that nothing on screen uses yet.
    if (!_bubble->isHidden()) {
        _fitBubble();
    }
}

void ThresholdSlider::_fitBubble()
{
    // The content comes first, because it sets the width used for centring below.
    _bubble->setContent(QString::number(_thresholdMs));
    const QWidget* host = _bubble->parentWidget();
    const double centre = _centreOf(sliderPosition());
    const QPoint anchor = mapTo(host, QPoint(static_cast<int>(std::lround(centre)), height() / 2));
    // 14 + 1 = 15 px below the handle's centre. In a slider 30 px high the centre is at 15, so the
    // bubble starts at 30, right under the slider.
    const int gap = static_cast<int>(haloRadius) + 1;
    _bubble->move(anchor.x() - _bubble->width() / 2, anchor.y() + gap);
}

void ThresholdSlider::focusOutEvent(QFocusEvent* event)
{
    QSlider::focusOutEvent(event);
    // During a drag the bubble stays even if the focus goes; the release hides it.
    if (!isSliderDown()) {
        _bubbleTimer.stop();
        _bubble->hide();
    }
}

void ThresholdSlider::resizeEvent(QResizeEvent* event)
{
    QSlider::resizeEvent(event);
    _placeBubble();
}

void ThresholdSlider::moveEvent(QMoveEvent* event)
{
    QSlider::moveEvent(event);
    // The bubble usually lives in the slider's parent and so does not move along by itself.
    _placeBubble();
}

void ThresholdSlider::paintEvent(QPaintEvent* /*event*/)
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = harnox::qColor(scheme.primary);
    const double y = height() / 2.0;
    const double start = _centreOf(minimum());
    const double end = _centreOf(maximum());
    const double handle = _centreOf(sliderPosition());

    painter.setPen(Qt::NoPen);
    painter.setBrush(harnox::qColor(scheme.surfaceContainerHighest));
    // The track reaches half its height past both ends, so that its round caps are centred on the
    // first and the last stop. The passed part below does the same at the handle.
    painter.drawRoundedRect(
        QRectF(start - trackHeight / 2, y - trackHeight / 2, end - start + trackHeight, trackHeight), trackHeight / 2,
        trackHeight / 2);
    painter.setBrush(primary);
    painter.drawRoundedRect(
        QRectF(start - trackHeight / 2, y - trackHeight / 2, handle - start + trackHeight, trackHeight),
        trackHeight / 2, trackHeight / 2);

    QColor passedStop = harnox::qColor(scheme.onPrimary);
    passedStop.setAlphaF(0.75f);
    const QColor comingStop = harnox::qColor(scheme.outline);
    for (int stop = minimum(); stop <= maximum(); stop += stepMs) {
        const double x = _centreOf(stop);
        // A stop under the handle is left out: 8 px from the centre, its dot would still stick out
        // by 8 + 1.5 - 9 = 0.5 px.
        if (std::abs(x - handle) < handleRadius) {
            continue;
        }
        painter.setBrush(x < handle ? passedStop : comingStop);
        painter.drawEllipse(QPointF(x, y), stopRadius, stopRadius);
    }

    if (hasFocus() || underMouse() || isSliderDown()) {
        QColor halo = primary;
        // Focus or a drag gives the stronger halo, the pointer alone the fainter one. It is
        // painted before the handle, which stays opaque on top.
        halo.setAlphaF(hasFocus() || isSliderDown() ? 0.22f : 0.12f);
        painter.setBrush(halo);
        painter.drawEllipse(QPointF(handle, y), haloRadius, haloRadius);
    }
    painter.setBrush(primary);
    painter.drawEllipse(QPointF(handle, y), handleRadius, handleRadius);
}

} // namespace pelloro
