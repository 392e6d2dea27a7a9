/*
 * Checks how raw mouse records become reports: button flags turn into button bits, wheel turns
 * into whole notches, and device handles into small indexes in order of appearance. A translator
 * keeps wheel remainders and known handles between calls, so the order of calls matters within a
 * test, and separate cases need separate translators.
 */
#include "pelloro/input/RawMouseTranslator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace pelloro::input {
namespace {

constexpr std::uint16_t wheel = 0x0400;
constexpr std::uint16_t hwheel = 0x0800;

TEST(RawMouseTranslator, TranslatesButtonsAndMotion)
{
    struct Case {
        const char* name;
        RawMouseRecord record;
        RawReport expected;
    };
    for (const Case& c : {
             Case{"relative motion", {.lastX = -3, .lastY = 12}, {.dx = -3, .dy = 12}},
             Case{"left down, right up", {.buttonFlags = 0x0001 | 0x0008},
                  {.pressed = buttonBit::left, .released = buttonBit::right}},
             Case{"middle, back and forward down", {.buttonFlags = 0x0010 | 0x0040 | 0x0100},
                  {.pressed = buttonBit::middle | buttonBit::back | buttonBit::forward}},
             Case{"back and forward up with motion", {.buttonFlags = 0x0080 | 0x0200, .lastX = 1},
                  {.dx = 1, .released = buttonBit::back | buttonBit::forward}},
             Case{"absolute motion: flagged, no counts", {.moveFlags = 0x0001, .lastX = 30000, .lastY = 20000},
                  {.flags = reportFlag::absolute}},
             Case{"in the background", {.background = true, .lastY = 1},
                  {.dy = 1, .flags = reportFlag::background}},
             Case{"the tilt wheel to the left", {.buttonFlags = hwheel, .buttonData = -240}, {.hwheel = -2}},
         }) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so no remainder or device index carries over. A notch is 120, hence
        // the tilt of -240 gives -2.
        RawMouseTranslator translator({});
        RawReport expected = c.expected;
        // The report takes its time from the argument, so one value serves the whole table.
        expected.timeMicros = 77;
        EXPECT_EQ(translator.translate(c.record, 77), expected);
    }
}

TEST(RawMouseTranslator, KeepsWhatIsShortOfANotchPerDevice)
{
    RawMouseTranslator translator({});
    const auto notches = [&translator](std::uint64_t device, std::int16_t delta) {
        const std::optional<RawReport> report =
            translator.translate({.device = device, .buttonFlags = wheel, .buttonData = delta}, 0);
        // No report means that less than a notch has gathered, which counts as 0 here.
        return report ? report->wheel : 0;
    };
    // A high-resolution wheel: a notch every third turn; another device's turns
    // do not mix in; turning back cancels what was left.
    EXPECT_EQ(notches(1, 40), 0);
    EXPECT_EQ(notches(2, 40), 0);
    EXPECT_EQ(notches(1, 40), 0);
    // 40 + 40 + 40 reaches 120 and leaves nothing over. Device 2 keeps its own 40 until the 80 at
    // the end completes its notch.
    EXPECT_EQ(notches(1, 40), 1);
    EXPECT_EQ(notches(1, 60), 0);
    EXPECT_EQ(notches(1, -60), 0);
    EXPECT_EQ(notches(1, -120), -1);
    EXPECT_EQ(notches(2, 80), 1);
}

TEST(RawMouseTranslator, TellsDevicesApartAndSaysNothingForEmptyRecords)
{
    std::vector<std::pair<std::uint64_t, DeviceIndex>> seen;
    RawMouseTranslator translator(
        [&seen](std::uint64_t handle, DeviceIndex index) { seen.emplace_back(handle, index); });
    EXPECT_EQ(translator.translate({.device = 0xA, .lastX = 1}, 0)->device, 0u);
    // Zero is a handle like the others and gets the next index.
    EXPECT_EQ(translator.translate({.device = 0x0, .lastX = 1}, 0)->device, 1u);
    EXPECT_EQ(translator.translate({.device = 0xA, .lastX = 1}, 0)->device, 0u);
    EXPECT_EQ(translator.translate({.device = 0xA}, 0), std::nullopt);
    // 30 is short of a notch, and the record holds nothing else to report.
    EXPECT_EQ(translator.translate({.device = 0xA, .buttonFlags = wheel, .buttonData = 30}, 0), std::nullopt);
    // The callback runs once for a new handle; the later records from 0xA do not repeat it.
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint64_t, DeviceIndex>>{{0xA, 0}, {0x0, 1}}));
}

TEST(RawMouseTranslator, RefusesDevicesBeyondItsLimit)
{
    // A stream of ever new handles must not make memory grow.
    RawMouseTranslator translator({});
    // Handles 0 to maxDevices + 9 come once each, so the last ten find no room.
    for (std::uint64_t handle = 0; handle < RawMouseTranslator::maxDevices + 10; ++handle) {
        translator.translate({.device = handle, .lastX = 1}, 0);
    }
    EXPECT_EQ(translator.refused(), 10u);
    // A device already known still works at the limit: handle 3 came fourth and keeps index 3.
    EXPECT_EQ(translator.translate({.device = 3, .lastX = 1}, 0)->device, 3u);
}

} // namespace
} // namespace pelloro::input
