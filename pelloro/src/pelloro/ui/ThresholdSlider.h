#pragma once

#include "harnox/platform/TickSource.h"

#include <QSlider>

#include <chrono>
#include <cstdint>
#include <memory>

namespace pelloro {

/// The horizontal slider of the double-click threshold: 250 to 900 ms in stops of
/// 50 ms. Dragging, clicking on the track, the wheel and the arrow keys all land on
/// a stop; every new stop reached is reported once through `stopReached`. While the
/// handle is dragged, and for a moment after a change by key or wheel, a small
/// bubble under it shows the threshold without unit. Colours are read from the
/// theme when it paints; the bubble's moment follows the interface's tick source.
class ThresholdSlider : public QSlider {
    Q_OBJECT

public:
    static constexpr int minimumMs = 250;
    static constexpr int maximumMs = 900;
    static constexpr int stepMs = 50;
    /// How long the bubble stays after a change by key or wheel.
    static constexpr std::chrono::milliseconds bubbleLinger{1500};

    /// The bubble is placed in `parent`, so that it may stand above the slider.
    ThresholdSlider(std::shared_ptr<harnox::TickSource> ticks, QWidget* parent);
    ~ThresholdSlider() override;

    /// Shows `thresholdMs`; a value outside the track puts the handle at the nearest
    /// end. Reports nothing.
    void showThreshold(std::int64_t thresholdMs);

    /// The stop nearest to `ms`, halves away from zero, within the track.
    static int nearestStop(double ms);

    /// Where the handle's centre sits when the slider shows `thresholdMs`.
    QPoint handleCentreAt(int thresholdMs) const;

    /// The value bubble (visible while the value is being changed).
    QWidget* bubble() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user moved the handle to a new stop.
    void stopReached(int thresholdMs);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class ValueBubble;

    /// Where the handle's centre can go: from `start + handleWidth / 2` over `span`.
    struct Track {
        int start;
        int span;
        int handleWidth;
    };
    Track _track() const;
    double _centreOf(int value) const;
    /// The value whose handle centre is nearest to `centreX`.
    int _valueAt(double centreX) const;
    void _showBubble();
    /// Keeps a shown bubble over the handle, with the current value.
    void _placeBubble();
    /// Sizes the bubble to the current value and puts it over the handle.
    void _fitBubble();

    std::shared_ptr<harnox::TickSource> _ticks;
    std::int64_t _thresholdMs = 500;
    int _shownValue = 500;
    ValueBubble* _bubble = nullptr;
    harnox::Ticker _bubbleTimer;
    /// Where the pointer held the handle, from its centre, during a drag.
    double _grabOffset = 0;
};

} // namespace pelloro
