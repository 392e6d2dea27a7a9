#pragma once

#include "pelloro/sensor/SensorFigures.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace pelloro {

/// The histogram of a device's intervals, drawn as bars over the interval in
/// milliseconds, with the nominal interval marked. Bins narrower than a pixel are
/// summed into one bar; a bin that holds anything is at least 2 px tall, so that a
/// rare missed or bunched report still shows.
class IntervalHistogramView : public QWidget {
    Q_OBJECT

public:
    explicit IntervalHistogramView(QWidget* parent = nullptr);

    /// What to draw: the histogram, and the intervals to mark and to scale the
    /// axis by (three nominal intervals, else three median ones, else every bin).
    /// The counts grow with every report, but the bars look the same most of the
    /// time once a run has settled: the view repaints only when a pixel changes.
    void setHistogram(const sensor::IntervalHistogram& histogram, std::optional<double> nominalIntervalMs,
                      std::optional<double> medianIntervalMs);
    /// How the axis writes a time in milliseconds.
    void setAxisLabel(std::function<QString(double ms)> label);

    QSize sizeHint() const override { return {240, 110}; }
    QSize minimumSizeHint() const override { return {120, 70}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// What a paint at the present size draws: the axis, the mark, and per pixel
    /// column the height of its bar (0 for none) and the row its top lands on.
    struct Drawing {
        std::int64_t axisMicros = 0;
        std::optional<double> nominalMs;
        bool empty = true;
        std::vector<double> heights;
        std::vector<int> tops;

        /// Whether both put the same pixels on the screen.
        bool looksLike(const Drawing& other) const;
    };

    QRectF _plot() const;
    /// The longest interval the axis shows, in microseconds.
    std::int64_t _axisMicros() const;
    Drawing _drawing() const;

    sensor::IntervalHistogram _histogram;
    Drawing _drawn;
    std::optional<double> _nominalMs;
    std::optional<double> _medianMs;
    std::function<QString(double)> _label;
};

} // namespace pelloro
