/*
 * Feeds hand-made input_event records through a pipe into an EvdevReader and compares the reports
 * that come out. Events gather in the reader until SYN_REPORT ends their frame, and the frame then
 * becomes at most one report. Each test writes and reads on the same thread, so what it writes
 * before reading must fit in the pipe, or the write would block for good.
 */
#include "pelloro/input/linux/EvdevReader.h"

#include "input/linux/EventFeed.h"

#include <gtest/gtest.h>

#include <limits>

namespace pelloro::input {
namespace {

// What the reader adds to a feed's stamps, which are not on the monotonic clock
// (a pipe refuses the clock's ioctl, as an old kernel would).
constexpr std::int64_t clockOffset = -1'000'000;

// The feed is declared before the reader because members are built in that order and the reader
// takes the feed's read end. The 4 is the device index expected in each report.
class EvdevReaderTest : public ::testing::Test {
protected:
    EvdevReaderTest() : reader(feed.takeReadEnd(), 4, [] { return clockOffset; }) {}

    void frame(std::int64_t time) { feed.write(EV_SYN, SYN_REPORT, 0, time); }

    std::vector<RawReport> readAll()
    {
        std::vector<RawReport> reports;
        // Each read appends to the same vector; the loop ends as soon as the pipe is empty or
        // closed.
        while (reader.read(reports) == EvdevReader::ReadStatus::read) {
        }
        return reports;
    }

    EventFeed feed;
    EvdevReader reader;
};

TEST_F(EvdevReaderTest, TurnsFramesIntoReports)
{
    feed.write(EV_REL, REL_X, 3, 10'000'100);
    feed.write(EV_REL, REL_Y, -2, 10'000'100);
    frame(10'000'100);
    feed.write(EV_MSC, MSC_SCAN, 90001, 10'000'300);
    feed.write(EV_KEY, BTN_LEFT, 1, 10'000'300);
    frame(10'000'300);
    // The high-resolution wheel repeats the notches in 1/120 steps.
    feed.write(EV_REL, REL_WHEEL, 1, 10'000'400);
    // These 120 steps are the same single notch as the REL_WHEEL event before it, so the report
    // must show a wheel of 1, not a sum of both.
    feed.write(EV_REL, REL_WHEEL_HI_RES, 120, 10'000'400);
    feed.write(EV_REL, REL_HWHEEL, -1, 10'000'400);
    frame(10'000'400);
    feed.write(EV_KEY, BTN_SIDE, 1, 10'000'500);
    feed.write(EV_KEY, BTN_EXTRA, 1, 10'000'500);
    feed.write(EV_KEY, BTN_LEFT, 0, 10'000'500);
    frame(10'000'500);
    // BTN_BACK and BTN_FORWARD share their bits with BTN_SIDE and BTN_EXTRA, so these releases
    // match the presses of the frame before.
    feed.write(EV_KEY, BTN_BACK, 0, 10'000'600);
    feed.write(EV_KEY, BTN_FORWARD, 0, 10'000'600);
    // Value 2 is the kernel's autorepeat, neither a press nor a release, so the right button must
    // not show up in the report.
    feed.write(EV_KEY, BTN_RIGHT, 2, 10'000'600);
    frame(10'000'600);
    feed.write(EV_ABS, ABS_X, 500, 10'000'700);
    frame(10'000'700);
    // A frame that tells nothing gives no report.
    feed.write(EV_MSC, MSC_SCAN, 90001, 10'000'800);
    frame(10'000'800);

    EXPECT_FALSE(reader.monotonicStamps());
    // With the offset added, the first frame's stamp of 10,000,100 becomes 9,000,100.
    const std::int64_t t = 10'000'000 + clockOffset;
    EXPECT_EQ(readAll(), (std::vector<RawReport>{
                             {.timeMicros = t + 100, .device = 4, .dx = 3, .dy = -2},
                             {.timeMicros = t + 300, .device = 4, .pressed = buttonBit::left},
                             {.timeMicros = t + 400, .device = 4, .wheel = 1, .hwheel = -1},
                             {.timeMicros = t + 500,
                              .device = 4,
                              .pressed = buttonBit::back | buttonBit::forward,
                              .released = buttonBit::left},
                             {.timeMicros = t + 600, .device = 4, .released = buttonBit::back | buttonBit::forward},
                             {.timeMicros = t + 700, .device = 4, .flags = reportFlag::absolute},
                         }));
}

TEST_F(EvdevReaderTest, JoinsRecordsSplitAcrossReads)
{
    std::vector<std::byte> bytes = EventFeed::record(EV_REL, REL_X, 7, 2'000'000);
    const std::vector<std::byte> report = EventFeed::record(EV_SYN, SYN_REPORT, 0, 2'000'000);
    bytes.insert(bytes.end(), report.begin(), report.end());
    std::vector<RawReport> reports;
    // A record takes 24 bytes on 64-bit Linux, so the cuts fall inside the first record, 6 bytes
    // into the second, and one byte before its end.
    for (const auto& [from, to] : {std::pair{0, 10}, std::pair{10, 30}, std::pair{30, 47}, std::pair{47, 48}}) {
        feed.writeBytes(std::span(bytes).subspan(from, to - from));
        // The status says that bytes came, not that a report is complete: the first three pieces
        // give `read` and no report.
        EXPECT_EQ(reader.read(reports), EvdevReader::ReadStatus::read);
        EXPECT_EQ(reports.size(), to == 48 ? 1u : 0u) << "after byte " << to;
    }
    EXPECT_EQ(reports.front().dx, 7);
    EXPECT_EQ(reader.read(reports), EvdevReader::ReadStatus::idle);
}

TEST_F(EvdevReaderTest, DropsTheFrameAnOverrunBrokeAndCountsNoPressTwice)
{
    feed.write(EV_KEY, BTN_LEFT, 1, 1'000);
    frame(1'000);
    // The kernel's buffer overran: what follows up to the next frame's end is
    // the rest of a frame whose start was thrown away.
    feed.write(EV_SYN, SYN_DROPPED, 0, 2'000);
    feed.write(EV_REL, REL_X, 40, 2'000);
    feed.write(EV_KEY, BTN_RIGHT, 1, 2'000);
    frame(2'000);
    // The left button, still held, is sent again as the device's state.
    feed.write(EV_KEY, BTN_LEFT, 1, 3'000);
    feed.write(EV_REL, REL_X, 2, 3'000);
    frame(3'000);
    feed.write(EV_KEY, BTN_LEFT, 0, 4'000);
    frame(4'000);

    const std::vector<RawReport> reports = readAll();
    EXPECT_EQ(reports, (std::vector<RawReport>{
                           {.timeMicros = 1'000 + clockOffset, .device = 4, .pressed = buttonBit::left},
                           {.timeMicros = 3'000 + clockOffset, .device = 4, .dx = 2},
                           {.timeMicros = 4'000 + clockOffset, .device = 4, .released = buttonBit::left},
                       }));
    // Overruns are counted while reading, so this comes after readAll. Taking the count also sets
    // it back to zero.
    EXPECT_EQ(reader.takeOverruns(), 1u);
    EXPECT_EQ(reader.takeOverruns(), 0u);
}

TEST_F(EvdevReaderTest, ClampsValuesThatWouldOverflow)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    feed.write(EV_REL, REL_X, most, 5'000);
    // Two steps in one frame are added up, and this sum would pass the 32-bit limit; it must stay
    // at the largest value instead of wrapping to a negative one.
    feed.write(EV_REL, REL_X, most, 5'000);
    feed.write(EV_REL, REL_WHEEL, most, 5'000);
    frame(5'000);
    // A stamp no clock could give: far beyond the range of microseconds in 64 bits.
    feed.writeBytes(EventFeed::record(EV_REL, REL_Y, -1, 0));
    input_event wild{};
    wild.input_event_sec = std::numeric_limits<decltype(wild.input_event_sec)>::max();
    wild.input_event_usec = -1;
    // The code stays 0 from the initialiser, which is SYN_REPORT, so this record ends the frame
    // and its stamp is the one under test.
    wild.type = EV_SYN;
    feed.writeBytes(std::as_bytes(std::span(&wild, 1)));

    const std::vector<RawReport> reports = readAll();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].dx, most);
    EXPECT_EQ(reports[0].wheel, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(reports[1].dy, -1);
    // Seconds multiplied with wrap-around would end up at -2,000,001 after the offset, below the
    // first report's -995,000, so this comparison catches an overflow.
    EXPECT_GT(reports[1].timeMicros, reports[0].timeMicros);
}

TEST_F(EvdevReaderTest, SaysWhenTheFeedEnds)
{
    std::vector<RawReport> reports;
    // An empty pipe whose writer is still open is idle; only the end of input counts as closed.
    EXPECT_EQ(reader.read(reports), EvdevReader::ReadStatus::idle);
    feed.close();
    EXPECT_EQ(reader.read(reports), EvdevReader::ReadStatus::closed);
}

} // namespace
} // namespace pelloro::input
