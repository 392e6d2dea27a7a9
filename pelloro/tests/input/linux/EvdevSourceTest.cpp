/*
 * Runs an EvdevSource on pipes in place of device nodes and looks at what reaches the ReportQueue.
 * The source reads on its own thread and pushes reports, device names and problems into the queue,
 * while the test's thread takes them through a ReportCollector that adds the batches up. Closing a
 * feed's write end plays the part of unplugging a device.
 */
#include "pelloro/input/linux/EvdevSource.h"

#include "input/ReportCollector.h"
#include "input/linux/EventFeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace pelloro::input {
namespace {

// The reader gives a report only at a frame's end, so each motion needs its SYN_REPORT.
void writeMotion(EventFeed& feed, std::int32_t dx, std::int64_t time)
{
    feed.write(EV_REL, REL_X, dx, time);
    feed.write(EV_SYN, SYN_REPORT, 0, time);
}

// The position in this vector becomes the device index: 0 for the first feed, 1 for the second.
std::vector<EvdevDevice> devicesOf(EventFeed& first, EventFeed& second)
{
    std::vector<EvdevDevice> devices;
    devices.push_back(EvdevDevice{.fd = first.takeReadEnd(), .name = "first feed"});
    devices.push_back(EvdevDevice{.fd = second.takeReadEnd(), .name = "second feed"});
    return devices;
}

TEST(EvdevSource, ReadsEveryFeedAsADeviceUntilTheLastEnds)
{
    EventFeed first;
    EventFeed second;
    EvdevSource source(devicesOf(first, second), {}, [] { return 0; });
    ReportQueue queue;
    ReportCollector collector(queue);
    ASSERT_TRUE(source.start(queue));

    writeMotion(first, 1, 1'000);
    writeMotion(second, 2, 1'100);
    writeMotion(first, 3, 1'200);
    ASSERT_TRUE(collector.collectUntil([](const ReportBatch& all) { return all.reports.size() == 3; }));
    EXPECT_EQ(collector.all().devices,
              (std::vector<DeviceInfo>{{.index = 0, .name = "first feed"}, {.index = 1, .name = "second feed"}}));
    std::vector<std::pair<DeviceIndex, std::int32_t>> motions;
    for (const RawReport& report : collector.all().reports) {
        motions.emplace_back(report.device, report.dx);
    }
    // The order in which two feeds are read is not fixed, so the pairs are sorted by device and
    // step before they are compared.
    std::sort(motions.begin(), motions.end());
    EXPECT_EQ(motions, (std::vector<std::pair<DeviceIndex, std::int32_t>>{{0, 1}, {0, 3}, {1, 2}}));

    // One device unplugged: the other is still read.
    first.close();
    writeMotion(second, 4, 1'300);
    // The collector keeps earlier reports, so the new one makes four.
    ASSERT_TRUE(collector.collectUntil([](const ReportBatch& all) { return all.reports.size() == 4; }));
    EXPECT_EQ(source.problem(), SourceProblem::none);

    second.close();
    ASSERT_TRUE(collector.collectUntil(
        [](const ReportBatch& all) { return all.problem == SourceProblem::deviceGone; }));
    EXPECT_EQ(source.problem(), SourceProblem::deviceGone);
    source.stop();
    // A second stop must do no harm, even when the source had already ended by itself.
    source.stop();
}

TEST(EvdevSource, AFloodFillsTheQueueOnlyToItsBound)
{
    // 50 000 reports, about six seconds of an 8 kHz mouse, while the interface
    // thread takes nothing: the queue keeps its bound and counts the rest.
    constexpr std::size_t capacity = 1000;
    constexpr int reports = 50'000;
    EventFeed feed;
    std::vector<EvdevDevice> devices;
    devices.push_back(EvdevDevice{.fd = feed.takeReadEnd(), .name = "flood"});
    EvdevSource source(std::move(devices), {}, [] { return 0; });
    ReportQueue queue(capacity);
    ASSERT_TRUE(source.start(queue));
    std::thread writer([&feed] {
        for (int i = 0; i < reports; ++i) {
            // Stamps 125 microseconds apart make 8,000 reports a second. The records far exceed
            // what a pipe holds, so the writer waits whenever the source falls behind.
            writeMotion(feed, 1, 125 * i);
        }
        feed.close();
    });
    writer.join();
    // The source has read everything once it has seen the feed end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Asks the source and not the queue, because taking from the queue here would make room and
    // spoil the count.
    while (source.problem() != SourceProblem::deviceGone && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ReportCollector collector(queue);
    collector.take();
    // The problem must arrive even though the queue was full long before it was raised.
    EXPECT_EQ(collector.all().problem, SourceProblem::deviceGone);
    EXPECT_EQ(collector.all().reports.size(), capacity);
    // Every report is either kept or counted: 1,000 kept and 49,000 dropped make 50,000.
    EXPECT_EQ(collector.all().reports.size() + collector.all().dropped, static_cast<std::size_t>(reports));
}

TEST(EvdevSource, WithoutDevicesItDoesNotStart)
{
    EvdevSource source({});
    ReportQueue queue;
    EXPECT_FALSE(source.start(queue));
    EXPECT_EQ(source.problem(), SourceProblem::noDevice);
    ReportBatch batch;
    queue.take(batch);
    // The failure is also put in the queue, so a consumer that watches only the queue learns of
    // it.
    EXPECT_EQ(batch.problem, SourceProblem::noDevice);
}

} // namespace
} // namespace pelloro::input
