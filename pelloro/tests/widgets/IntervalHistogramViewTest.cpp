/*
 * Gives a shown view one histogram after another and counts the paint events each causes: it must
 * repaint when bars, nominal mark or axis would look different, and otherwise not at all.
 */
#include "PaintCounter.h"

#include "pelloro/ui/sensor/IntervalHistogramView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <optional>
#include <vector>

namespace pelloro {
namespace {

TEST(IntervalHistogramView, RepaintsOnlyWhenTheBarsWouldLookDifferent)
{
    IntervalHistogramView view;
    view.resize(240, 110);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QApplication::processEvents();
    testing::PaintCounter counter(view);
    // 48 bins of 125 µs reach to 6 ms; bin 8 starts at 1 ms and bin 16 at 2 ms.
    std::vector<std::uint32_t> counts(48, 0);
    const auto paintsFor = [&](std::optional<double> nominalMs) {
        const int before = counter.paints;
        view.setHistogram({.binMicros = 125, .counts = counts}, nominalMs, 1.0);
        for (int round = 0; round < 3; ++round) {
            QApplication::processEvents();
        }
        return counter.paints - before;
    };

    counts[8] = 1000;
    counts[16] = 10;
    EXPECT_GE(paintsFor(1.0), 1);
    counts[8] = 2000;
    // 20 of 2000 is the same share as 10 of 1000.
    counts[16] = 20;
    EXPECT_EQ(paintsFor(1.0), 0) << "twice the counts, the same bars";
    counts[8] += 1;
    EXPECT_EQ(paintsFor(1.0), 0) << "one more is not a pixel's worth";
    counts[16] = 1000;
    EXPECT_GE(paintsFor(1.0), 1) << "a bar grew";
    // To scale, 1 of 2001 would be far less than a pixel in a view 110 px high.
    counts[30] = 1;
    EXPECT_GE(paintsFor(1.0), 1) << "a rare interval shows as a bar of its own";
    EXPECT_GE(paintsFor(0.5), 1) << "the nominal mark and the axis moved";
    counts.clear();
    EXPECT_GE(paintsFor(0.5), 1) << "cleared";
}

} // namespace
} // namespace pelloro
