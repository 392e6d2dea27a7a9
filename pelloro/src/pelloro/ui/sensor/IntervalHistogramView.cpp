/*
 * Draws a histogram of report intervals as bars over a time axis, with a dashed mark at the
 * nominal interval. `_drawing` turns the bins into one bar height per pixel column, and both
 * `setHistogram` and `paintEvent` go through it. `setHistogram` compares the outcome with the last
 * one in `_drawn` and repaints only when a visible difference results, so frequent updates with
 * steady proportions cost no painting.
 */
#include "pelloro/ui/sensor/IntervalHistogramView.h"

#include "harnox/ui/widgets/QtColors.h"
#include "harnox/ui/widgets/ThemeColors.h"
#include "harnox/ui/widgets/TypeScale.h"
#include "pelloro/ui/ScreenText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pelloro {
namespace {

constexpr int axisHeight = 16;
// A column with few reports beside a very high one would otherwise shrink to nothing; rare
// intervals have to stay visible.
constexpr int minimumBar = 2;

} // namespace

IntervalHistogramView::IntervalHistogramView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void IntervalHistogramView::setHistogram(const sensor::IntervalHistogram& histogram,
                                         std::optional<double> nominalIntervalMs,
                                         std::optional<double> medianIntervalMs)
{
    if (histogram == _histogram && nominalIntervalMs == _nominalMs && medianIntervalMs == _medianMs) {
        return;
    }
    _histogram = histogram;
    _nominalMs = nominalIntervalMs;
    _medianMs = medianIntervalMs;
    // The new data is kept in any case. If every count doubles, the proportions and so the bars
    // stay the same, and no repaint follows.
    Drawing drawing = _drawing();
    if (!drawing.looksLike(_drawn)) {
        _drawn = std::move(drawing);
        update();
    }
}

void IntervalHistogramView::setAxisLabel(std::function<QString(double ms)> label)
{
    _label = std::move(label);
    // Functions cannot be compared, so each call repaints.
    update();
}

std::int64_t IntervalHistogramView::_axisMicros() const
{
    // At least 1, so that a histogram without a bin size cannot lead to a division by zero here or
    // in the callers.
    const std::int64_t bin = std::max<std::int64_t>(_histogram.binMicros, 1);
    const auto binCount = static_cast<std::int64_t>(_histogram.counts.size());
    // Up to three nominal (or median) intervals, so that reports missed once or
    // twice and bunched ones show beside the usual ones; without either, every bin.
    const std::optional<double> typical = _nominalMs ? _nominalMs : _medianMs;
    // Milliseconds times 3000 are three intervals in microseconds: 1 ms gives an axis of 3000. The
    // clamp below shortens it to the range the bins cover, but never to less than one bin.
    const std::int64_t wanted = typical ? static_cast<std::int64_t>(std::ceil(*typical * 3000.0)) : binCount * bin;
    return std::clamp<std::int64_t>(wanted, bin, std::max<std::int64_t>(binCount * bin, bin));
}

QRectF IntervalHistogramView::_plot() const
{
    return QRectF(rect()).adjusted(0, 0, 0, -axisHeight);
}

IntervalHistogramView::Drawing IntervalHistogramView::_drawing() const
{
    const QRectF plot = _plot();
    Drawing drawing;
    drawing.axisMicros = _axisMicros();
    drawing.nominalMs = _nominalMs;
    drawing.empty = _histogram.counts.empty();
    const int width = std::max(1, static_cast<int>(plot.width()));
    const std::int64_t bin = std::max<std::int64_t>(_histogram.binMicros, 1);

    // Every pixel column sums the bins that start inside it.
    std::vector<std::uint64_t> columns(static_cast<std::size_t>(width), 0);
    for (std::size_t i = 0; i < _histogram.counts.size(); ++i) {
        const std::int64_t start = static_cast<std::int64_t>(i) * bin;
        // With an axis of 3000 µs on 300 pixels, the bin starting at 1000 µs goes to column 100.
        // One starting at 5000 µs would go to 500 and is held at 299, so the last column gathers
        // everything beyond the axis.
        const auto column =
            static_cast<std::size_t>(std::min<std::int64_t>(start * width / drawing.axisMicros, width - 1));
        columns[column] += _histogram.counts[i];
    }
    // The width is at least 1, so there is an element to point to. When all the columns are 0 the
    // loop below is skipped, which also avoids dividing by 0.
    const std::uint64_t highest = *std::max_element(columns.begin(), columns.end());
    drawing.heights.assign(columns.size(), 0);
    drawing.tops.assign(columns.size(), 0);
    for (std::size_t x = 0; x < columns.size() && highest > 0; ++x) {
        if (columns[x] > 0) {
            const double height = std::max<double>(minimumBar, plot.height() * static_cast<double>(columns[x]) /
                                                                   static_cast<double>(highest));
            drawing.heights[x] = height;
            // The device pixel row where an unsmoothed fill puts the bar's top edge.
            drawing.tops[x] = qRound((plot.bottom() - height) * devicePixelRatioF());
        }
    }
    return drawing;
}

// Bars count as equal when their top edges fall on the same device pixel row. Whether there is a
// bar is compared separately, because a top of 0 means both an empty column and a bar of full
// height. The median has no mark of its own and matters only through the axis length.
bool IntervalHistogramView::Drawing::looksLike(const Drawing& other) const
{
    return axisMicros == other.axisMicros && nominalMs == other.nominalMs && empty == other.empty &&
           tops == other.tops &&
           std::equal(heights.begin(), heights.end(), other.heights.begin(), other.heights.end(),
                      [](double a, double b) { return (a > 0) == (b > 0); });
}

void IntervalHistogramView::paintEvent(QPaintEvent* /*event*/)
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    QPainter painter(this);
    const QRectF plot = _plot();
    painter.fillRect(plot, harnox::qColor(scheme.surfaceContainerLow));
    painter.setPen(harnox::qColor(scheme.outlineVariant));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // Calculated afresh, since the size or the pixel ratio may have changed since `setHistogram`,
    // and stored as the state the next update is compared with.
    _drawn = _drawing();
    const std::int64_t axis = _drawn.axisMicros;
    const int width = std::max(1, static_cast<int>(plot.width()));
    const std::int64_t bin = std::max<std::int64_t>(_histogram.binMicros, 1);
    // A bar is at least as wide as a bin, so sparse bins do not read as hairlines.
    const int barWidth = std::max<int>(1, static_cast<int>(bin * width / axis));
    const QColor bars = harnox::qColor(scheme.primary);
    for (std::size_t x = 0; x < _drawn.heights.size(); ++x) {
        const double height = _drawn.heights[x];
        if (height > 0) {
            painter.fillRect(QRectF(plot.left() + static_cast<double>(x), plot.bottom() - height, barWidth, height),
                             bars);
        }
    }
    painter.setFont(harnox::textFont(font(), harnox::typeScale::bodySmall));
    painter.setPen(harnox::qColor(scheme.outline));
    if (_histogram.counts.empty()) {
        return; // nothing measured: no axis to label
    }
    const QRectF labels(plot.left(), plot.bottom() + 1, plot.width(), axisHeight - 1);
    if (_label) {
        painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, _label(static_cast<double>(axis) / 1000.0));
    }
    if (_nominalMs) {
        // Milliseconds to microseconds, then scaled to the plot: with an axis of three nominal
        // intervals the mark stands at a third of the width.
        const double x = plot.left() + *_nominalMs * 1000.0 * plot.width() / static_cast<double>(axis);
        painter.setPen(QPen(harnox::qColor(scheme.tertiary), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (_label) {
            // Under its mark, kept clear of the right end's label.
            const QString text = _label(*_nominalMs);
            const double textWidth = painter.fontMetrics().horizontalAdvance(text);
            // Of the 2.2 text widths, one is for this label, one for a right end label of about
            // the same length, and the rest is the gap between them.
            const double left = std::clamp(x - textWidth / 2, plot.left(), plot.right() - 2.2 * textWidth);
            painter.setPen(harnox::qColor(scheme.tertiary));
            painter.drawText(QRectF(left, labels.top(), textWidth + 2, labels.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

} // namespace pelloro
