/*
 * Feeds made-up mouse reports to a CpiMeasurement and checks the passes it finds and the figures
 * it derives from them. Small builders make press, move and release reports, and pass and join
 * string them into streams. A table of streams covers how passes are recognised; the later tests
 * cover averaging, the limit on kept passes, a change of device and the distance units. Reports
 * carry no times, as only their order matters here.
 */
#include "pelloro/sensor/CpiMeasurement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pelloro::sensor {
namespace {

using input::buttonBit::left;
using input::buttonBit::right;
using input::RawReport;

RawReport press(input::DeviceIndex device = 0, std::uint8_t buttons = left)
{
    return RawReport{.device = device, .pressed = buttons};
}
RawReport release(input::DeviceIndex device = 0, std::uint8_t buttons = left)
{
    return RawReport{.device = device, .released = buttons};
}
// Names no buttons: a held button shows only in its press and release reports, so the measurement
// has to remember it between them.
RawReport move(std::int32_t dx, std::int32_t dy, input::DeviceIndex device = 0)
{
    return RawReport{.device = device, .dx = dx, .dy = dy};
}

/// A pass of device 0: press, `steps` reports of (dx, dy) each, release.
std::vector<RawReport> pass(std::int32_t dx, std::int32_t dy, int steps)
{
    // The counts add up over the steps, so pass(8, 1, 400) amounts to 3200 by 400. With no steps
    // it is a bare click.
    std::vector<RawReport> reports{press()};
    for (int i = 0; i < steps; ++i) {
        reports.push_back(move(dx, dy));
    }
    reports.push_back(release());
    return reports;
}

std::vector<RawReport> join(std::initializer_list<std::vector<RawReport>> parts)
{
    std::vector<RawReport> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

struct PassCase {
    std::string name;
    std::vector<RawReport> reports;
    // The passes expected, in the order they end; an empty list means the stream holds none.
    std::vector<CpiPass> passes;
};

// A failing row is named by its name, not by its bytes.
void PrintTo(const PassCase& row, std::ostream* out)
{
    *out << row.name;
}

class CpiPasses : public ::testing::TestWithParam<PassCase> {};

TEST_P(CpiPasses, AreTheRawCountsFromPressToRelease)
{
    CpiMeasurement cpi;
    cpi.setDevice(0);
    cpi.add(GetParam().reports);
    EXPECT_EQ(cpi.passes(), GetParam().passes);
    // No row may leave a pass open, including those whose press is not one to measure.
    EXPECT_FALSE(cpi.passUnderWay());
}

// The axis with more counts is along and the other across: 300 steps of (-1, 10) give along 3000,
// across -300 and vertical. Signs are kept, so a pass back is negative. A press that moves only 19
// counts is still a click. Row names become test names, so they may hold only letters, digits and
// underscores and must differ.
INSTANTIATE_TEST_SUITE_P(
    Streams, CpiPasses,
    ::testing::Values(
        PassCase{"rightAndBack", join({pass(8, 1, 400), pass(-8, 0, 399)}),
                 {{.along = 3200, .across = 400}, {.along = -3192, .across = 0}}},
        PassCase{"vertical", pass(-1, 10, 300), {{.along = 3000, .across = -300, .vertical = true}}},
        // Counts in the press and in the release reports belong to the pass.
        PassCase{"countsInTheButtonReports",
                 {RawReport{.dx = 50, .pressed = left}, move(100, 0), RawReport{.dx = 50, .released = left}},
                 {{.along = 200}}},
        PassCase{"clickIsNoPass", join({pass(0, 0, 0), pass(1, 0, 19)}), {}},
        PassCase{"otherDevicesAreIgnored",
                 {press(), move(500, 0), move(900, 900, 1), press(1), release(1), move(500, 0), release()},
                 {{.along = 1000}}},
        PassCase{"otherButtonsAreNoPass", {press(0, right), move(500, 0), release(0, right)}, {}},
        // The button was already down when the measurement began: its release ends nothing.
        PassCase{"releaseWithoutPress", {move(500, 0), release()}, {}},
        // A press and release in one report, then a real pass.
        PassCase{"clickInOneReport",
                 join({{RawReport{.dx = 5, .pressed = left, .released = left}}, pass(10, 0, 100)}),
                 {{.along = 1000}}}),
    [](const ::testing::TestParamInfo<PassCase>& row) { return row.param.name; });

TEST(CpiMeasurement, SpreadDriftAndFirmnessOverThePassesEachWay)
{
    CpiMeasurement cpi;
    cpi.setDevice(0);
    // At 4 inches: 800, 795, 805, 800, 797.5 and 802.5 counts per inch, drifting
    // 40, 20, 0, 60, 0 and 20 counts across.
    const std::int32_t along[] = {3200, -3180, 3220, -3200, 3190, -3210};
    const std::int32_t across[] = {40, -20, 0, 60, 0, -20};
    for (std::size_t i = 0; i < 6; ++i) {
        cpi.add(press());
        // The second move is the total less the first, so both add up to the table's counts even
        // if halving rounds.
        cpi.add(move(along[i] / 2, across[i] / 2));
        cpi.add(move(along[i] - along[i] / 2, across[i] - across[i] / 2));
        cpi.add(release());
        const std::optional<CpiResult> result = cpi.result(4.0);
        ASSERT_TRUE(result);
        // There is a result from the first pass on, but it turns firm with the sixth, when there
        // are three each way.
        EXPECT_EQ(result->firm, i == 5) << "after pass " << i + 1;
    }
    const CpiResult result = *cpi.result(4.0);
    EXPECT_DOUBLE_EQ(result.cpi, 800.0);
    EXPECT_DOUBLE_EQ(result.lowestCpi, 795.0);
    EXPECT_DOUBLE_EQ(result.highestCpi, 805.0);
    // Drift averages sizes without their signs: 140 counts over 6 passes and 4 inches. With signs
    // the sum would be only 60.
    EXPECT_DOUBLE_EQ(result.driftCpi, 140.0 / 6 / 4);
    EXPECT_EQ(result.forwardPasses, 3u);
    EXPECT_EQ(result.backwardPasses, 3u);
    // The same passes measured over 10 cm.
    EXPECT_NEAR(cpi.result(CpiDistance{10, CpiDistance::Unit::centimetres}.inches())->cpi, 812.8, 0.05);
    // A distance of zero gives no result, as counts per inch would divide by it.
    EXPECT_FALSE(cpi.result(0.0));
}

TEST(CpiMeasurement, KeepsTheLatestPassesOfEachWayAndForgetsAPassUnderWayOnADeviceChange)
{
    CpiMeasurement cpi;
    cpi.setDevice(0);
    EXPECT_FALSE(cpi.result(4.0));
    // Seven passes of 1000 to 1600 counts, each in ten equal steps.
    for (std::int32_t counts = 1000; counts <= 1600; counts += 100) {
        cpi.add(pass(counts / 10, 0, 10));
    }
    cpi.add(pass(-100, 0, 10));
    // Each way has its own limit: the pass back takes no place from those forward, of which 1200
    // to 1600 remain.
    ASSERT_EQ(cpi.passes().size(), CpiMeasurement::maxPassesEachWay + 1);
    EXPECT_EQ(cpi.passes().front().along, 1200) << "the two oldest of that way are gone";
    EXPECT_EQ(cpi.passes().back().along, -1000);

    cpi.add(press());
    cpi.add(move(300, 4));
    EXPECT_TRUE(cpi.passUnderWay());
    EXPECT_EQ(cpi.currentPass(), (CpiPass{.along = 300, .across = 4}));
    // Changing the device drops the open pass but keeps the finished ones. The release on device 1
    // then has no press to match and adds nothing.
    cpi.setDevice(1);
    EXPECT_FALSE(cpi.passUnderWay());
    cpi.add(release(1));
    EXPECT_EQ(cpi.passes().size(), CpiMeasurement::maxPassesEachWay + 1);

    cpi.clear();
    EXPECT_TRUE(cpi.passes().empty());
}

TEST(CpiDistance, CentimetresByDefaultAndInchesWhereRulersReadInInches)
{
    EXPECT_EQ(defaultCpiDistance(false), (CpiDistance{10, CpiDistance::Unit::centimetres}));
    EXPECT_EQ(defaultCpiDistance(true), (CpiDistance{4, CpiDistance::Unit::inches}));
    // An inch is 2.54 cm, so 254 cm are 100 inches.
    EXPECT_DOUBLE_EQ((CpiDistance{254, CpiDistance::Unit::centimetres}).inches(), 100.0);
}

} // namespace
} // namespace pelloro::sensor
