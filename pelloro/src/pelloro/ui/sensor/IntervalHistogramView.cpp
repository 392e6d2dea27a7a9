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
constexpr int minimumBar = 2;

} // namespace

IntervalHistogramView::IntervalHistogramView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void IntervalHistogramView::setHistogram(sensor::IntervalHistogram histogram, std::optional<double> nominalIntervalMs,
                                         std::optional<double> medianIntervalMs)
{
    if (histogram == _histogram && nominalIntervalMs == _nominalMs && medianIntervalMs == _medianMs) {
        return;
    }
    _histogram = std::move(histogram);
    _nominalMs = nominalIntervalMs;
    _medianMs = medianIntervalMs;
    update();
}

void IntervalHistogramView::setAxisLabel(std::function<QString(double ms)> label)
{
    _label = std::move(label);
    update();
}

std::int64_t IntervalHistogramView::_axisMicros() const
{
    const std::int64_t bin = std::max<std::int64_t>(_histogram.binMicros, 1);
    const auto binCount = static_cast<std::int64_t>(_histogram.counts.size());
    // Up to three nominal (or median) intervals, so that reports missed once or
    // twice and bunched ones show beside the usual ones; without either, every bin.
    const std::optional<double> typical = _nominalMs ? _nominalMs : _medianMs;
    const std::int64_t wanted = typical ? static_cast<std::int64_t>(std::ceil(*typical * 3000.0)) : binCount * bin;
    return std::clamp<std::int64_t>(wanted, bin, std::max<std::int64_t>(binCount * bin, bin));
}

void IntervalHistogramView::paintEvent(QPaintEvent* /*event*/)
{
    const harnox::ColorScheme& scheme = harnox::currentColorScheme();
    QPainter painter(this);
    const QRectF plot = QRectF(rect()).adjusted(0, 0, 0, -axisHeight);
    painter.fillRect(plot, harnox::qColor(scheme.surfaceContainerLow));
    painter.setPen(harnox::qColor(scheme.outlineVariant));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const std::int64_t axis = _axisMicros();
    const int width = std::max(1, static_cast<int>(plot.width()));
    const std::int64_t bin = std::max<std::int64_t>(_histogram.binMicros, 1);

    // Every pixel column sums the bins that start inside it.
    std::vector<std::uint64_t> columns(static_cast<std::size_t>(width), 0);
    for (std::size_t i = 0; i < _histogram.counts.size(); ++i) {
        const std::int64_t start = static_cast<std::int64_t>(i) * bin;
        const auto column = static_cast<std::size_t>(std::min<std::int64_t>(start * width / axis, width - 1));
        columns[column] += _histogram.counts[i];
    }
    const std::uint64_t highest = *std::max_element(columns.begin(), columns.end());
    if (highest > 0) {
        // A bar is at least as wide as a bin, so sparse bins do not read as hairlines.
        const int barWidth = std::max<int>(1, static_cast<int>(bin * width / axis));
        const QColor bars = harnox::qColor(scheme.primary);
        for (int x = 0; x < width; ++x) {
            const std::uint64_t count = columns[static_cast<std::size_t>(x)];
            if (count == 0) {
                continue;
            }
            const double height = std::max<double>(minimumBar, plot.height() * static_cast<double>(count) /
                                                                   static_cast<double>(highest));
            painter.fillRect(QRectF(plot.left() + x, plot.bottom() - height, barWidth, height), bars);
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
        const double x = plot.left() + *_nominalMs * 1000.0 * plot.width() / static_cast<double>(axis);
        painter.setPen(QPen(harnox::qColor(scheme.tertiary), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        if (_label) {
            // Under its mark, kept clear of the right end's label.
            const QString text = _label(*_nominalMs);
            const double textWidth = painter.fontMetrics().horizontalAdvance(text);
            const double left = std::clamp(x - textWidth / 2, plot.left(), plot.right() - 2.2 * textWidth);
            painter.setPen(harnox::qColor(scheme.tertiary));
            painter.drawText(QRectF(left, labels.top(), textWidth + 2, labels.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

} // namespace pelloro
