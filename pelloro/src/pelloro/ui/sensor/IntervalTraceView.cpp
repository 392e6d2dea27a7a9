/*
 * Draws a device's latest report intervals as one vertical line per pixel column. setSamples swaps
 * the data in and asks for a repaint; paintEvent then sorts the samples into columns, turns those
 * into lines and lays the nominal mark and the top-edge label over them. The column and line
 * buffers are members, so repeated paints can reuse their memory.
 */
#include "pelloro/ui/sensor/IntervalTraceView.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/ui/ScreenText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelloro {
namespace {

// A report that comes on time stands at a third of the height, and one that took twice as long at
// two thirds.
constexpr double heightInTypicalIntervals = 3.0;

} // namespace

IntervalTraceView::IntervalTraceView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void IntervalTraceView::setSamples(std::vector<sensor::IntervalSample>& samples, std::int64_t spanMicros,
                                   std::optional<double> typicalIntervalMs, std::optional<double> nominalIntervalMs)
{
    // The swap hands the caller the old buffer, and clear keeps its capacity, so neither side has
    // to allocate once both have grown.
    std::swap(_samples, samples);
    samples.clear();
    // paintEvent divides by the span, so it is kept at 1 or more.
    _spanMicros = std::max<std::int64_t>(spanMicros, 1);
    _typicalMs = typicalIntervalMs;
    _nominalMs = nominalIntervalMs;
    update();
}

void IntervalTraceView::setAxisLabel(std::function<QString(double ms)> label)
{
    _label = std::move(label);
    update();
}

void IntervalTraceView::paintEvent(QPaintEvent* /*event*/)
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    QPainter painter(this);
    const QRectF plot(rect());
    painter.fillRect(plot, harnox::qColor(scheme.surfaceContainerLow));
    painter.setPen(harnox::qColor(scheme.outlineVariant));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    if (_samples.empty() || plot.height() < 2) {
        return;
    }
    // A typical interval of 0.125 ms puts the top at 375 µs; with none known, 1 ms stands in and
    // gives 3000 µs. The floor of 1 keeps yOf from dividing by zero.
    const double topMicros = std::max(1.0, _typicalMs.value_or(1.0) * 1000.0 * heightInTypicalIntervals);
    const int width = std::max(1, static_cast<int>(plot.width()));
    const std::int64_t end = _samples.back().timeMicros;
    const std::int64_t start = end - _spanMicros;
    constexpr auto none = std::numeric_limits<std::int64_t>::max();
    _columns.assign(static_cast<std::size_t>(width), {none, 0});
    for (const sensor::IntervalSample& sample : _samples) {
        if (sample.timeMicros < start) {
            continue;
        }
        // With 500 columns over 5 s, a sample 1 s after the start lands in column 1,000,000 * 500
        // / 5,000,000 = 100. The newest sample works out as 500, one past the end, and the clamp
        // brings it back to 499.
        const auto column = static_cast<std::size_t>(
            std::clamp<std::int64_t>((sample.timeMicros - start) * width / _spanMicros, 0, width - 1));
        auto& [shortest, longest] = _columns[column];
        shortest = std::min(shortest, sample.intervalMicros);
        longest = std::max(longest, sample.intervalMicros);
    }
    const auto yOf = [&](std::int64_t micros) {
        const double share = std::min(1.0, static_cast<double>(micros) / topMicros);
        return plot.bottom() - share * (plot.height() - 1);
    };
    // One call for every column's line: the pen is set up once, not per column.
    _lines.clear();
    for (int x = 0; x < width; ++x) {
        const auto [shortest, longest] = _columns[static_cast<std::size_t>(x)];
        if (shortest == none) {
            continue;
        }
        const double px = plot.left() + x + 0.5;
        // y grows downwards, so the longest interval has the smaller y. A column whose intervals
        // are all equal would have no height; it gets 1 px.
        _lines.emplace_back(QPointF(px, yOf(shortest)), QPointF(px, std::min(yOf(longest), yOf(shortest) - 1)));
    }
    painter.setPen(QPen(harnox::qColor(scheme.primary), 1));
    painter.drawLines(_lines.data(), static_cast<int>(_lines.size()));
    painter.setFont(harnox::textFont(font(), harnox::typeScale::bodySmall));
    if (_nominalMs) {
        const double y = yOf(static_cast<std::int64_t>(std::llround(*_nominalMs * 1000.0)));
        painter.setPen(QPen(harnox::qColor(scheme.tertiary), 1, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    if (_label) {
        // The interval the top edge stands for.
        painter.setPen(harnox::qColor(scheme.outline));
        painter.drawText(plot.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, _label(topMicros / 1000.0));
    }
}

} // namespace pelloro
