#pragma once

#include "pelloro/sensor/SensorFigures.h"

#include <QLineF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pelloro {

/// The latest intervals of a device over time: each pixel column shows the
/// shortest and the longest interval whose report fell in it, up to three typical
/// intervals high (longer ones stand at the top edge), the nominal interval
/// dashed. The right edge is the latest report, so the trace holds still when the
/// motion stops.
class IntervalTraceView : public QWidget {
    Q_OBJECT

public:
    explicit IntervalTraceView(QWidget* parent = nullptr);

    /// The samples of the last `spanMicros`, oldest first, and the typical
    /// interval that scales the height (nominal, else median). Takes the
    /// samples and hands back in `samples` the buffer of those it drew before,
    /// to be filled again: at 8 kHz they are some 16 000 a frame.
    void setSamples(std::vector<sensor::IntervalSample>& samples, std::int64_t spanMicros,
                    std::optional<double> typicalIntervalMs, std::optional<double> nominalIntervalMs);
    /// How the axis writes a time in milliseconds.
    void setAxisLabel(std::function<QString(double ms)> label);

    QSize sizeHint() const override { return {240, 110}; }
    QSize minimumSizeHint() const override { return {120, 70}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<sensor::IntervalSample> _samples;
    std::int64_t _spanMicros = 1;
    std::optional<double> _typicalMs;
    std::optional<double> _nominalMs;
    std::function<QString(double)> _label;
    /// Per pixel column, and the lines drawn, reused between paints.
    std::vector<std::pair<std::int64_t, std::int64_t>> _columns;
    std::vector<QLineF> _lines;
};

} // namespace pelloro
