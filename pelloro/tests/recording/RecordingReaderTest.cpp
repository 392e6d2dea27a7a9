/*
 * Runs recordings through readRecording and checks both what the consumer received and the outcome
 * returned. Fixed texts go through readText into a RecordingCollector; the larger and failing
 * inputs come from small ByteStream classes that make their bytes on demand. These streams follow
 * one contract: read() returns the number of bytes given, zero means no more, and error() tells a
 * failure from a plain end. Expected reports are worked out by hand from the event lines.
 */
#include "RecordingCollector.h"

#include "pelloro/recording/EvemuReader.h"
#include "pelloro/recording/LineReader.h"
#include "pelloro/recording/ReportDelivery.h"

#include <gtest/gtest.h>

#include <string>

namespace pelloro::recording {
namespace {

using input::RawReport;
namespace button = input::buttonBit;
using namespace std::string_literals;

TEST(RecordingReader, ReadsTheOlderEvemuLayoutFrameByFrame)
{
    RecordingCollector collector;
    const RecordingOutcome outcome = readText("E: 1329846856.201613 0002 0001 -1\n"
                                              "E: 1329846856.201621 0000 0000 0\n"
                                              "E: 1329846856.238595 0002 0000 1\n"
                                              "E: 1329846856.238600 0002 0001 -2\n"
                                              "E: 1329846856.238605 0000 0000 0\n",
                                              collector);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.format, RecordingFormat::evemu);
    // Five event lines make two reports: motion is gathered until the frame's 0000 0000 line, so
    // the second frame's dx of 1 and dy of -2 arrive together.
    EXPECT_EQ(outcome.reports, 2u);
    EXPECT_EQ(outcome.skipped, 0u);
    // Without a description the device is named after the file; the frame's
    // time is its SYN_REPORT's.
    EXPECT_EQ(collector.devices, (std::vector<input::DeviceInfo>{{0, "test.events"}}));
    EXPECT_EQ(collector.reports, (std::vector<RawReport>{{.timeMicros = 1'329'846'856'201'621, .dy = -1},
                                                         {.timeMicros = 1'329'846'856'238'605, .dx = 1, .dy = -2}}));
}

TEST(RecordingReader, ReadsTheNewerEvemuLayoutWithItsDescriptionButtonsWheelsAndOverruns)
{
    RecordingCollector collector;
    // Type and code are hexadecimal and the value is decimal: 000b is a code, while -013 means -13
    // and not an octal number. The text after the tab plays no part. The I, P, B and A lines and
    // the scan code events yield no report, yet do not count as skipped.
    const RecordingOutcome outcome = readText(
        "# EVEMU 1.3\n"
        "# Input device name: \"Ultrathin Touch Mouse\"\n"
        "N: Ultrathin Touch Mouse\n"
        "I: 0005 046d b00d 0700\n"
        "P: 00 00 00 00 00 00 00 00\n"
        "B: 00 0b 00 00 00 00 00 00 00\n"
        "A: 28 0 100 0 0 0\n"
        "################################\n"
        "#      Waiting for events      #\n"
        "################################\n"
        "E: 0.000000 0002 0000 0008\t# EV_REL / REL_X                8\n"
        "E: 0.000000 0002 0001 -013\t# EV_REL / REL_Y                -13\n"
        "E: 0.000000 0000 0000 0000\t# ------------ SYN_REPORT (0) ----------\n"
        "E: 0.008000 0004 0004 589825\t# EV_MSC / MSC_SCAN             589825\n"
        "E: 0.008000 0001 0110 0001\t# EV_KEY / BTN_LEFT             1\n"
        "E: 0.008000 0001 0116 0001\t# EV_KEY / BTN_BACK             1\n"
        "E: 0.008000 0000 0000 0000\t# ------------ SYN_REPORT (0) ----------\n"
        "E: 0.016000 0001 0110 0002\t# EV_KEY / BTN_LEFT             2\n"
        "E: 0.016000 0000 0000 0000\t# ------------ SYN_REPORT (0) ----------\n"
        "E: 0.024000 0002 0008 -001\t# EV_REL / REL_WHEEL            -1\n"
        "E: 0.024000 0002 000b -120\t# EV_REL / REL_WHEEL_HI_RES     -120\n"
        "E: 0.024000 0002 0006 0001\t# EV_REL / REL_HWHEEL           1\n"
        "E: 0.024000 0000 0000 0000\t# ------------ SYN_REPORT (0) ----------\n"
        "E: 0.032000 0002 0000 0005\t# EV_REL / REL_X                5\n"
        "E: 0.032000 0000 0003 0000\t# ------------ SYN_DROPPED (3) ----------\n"
        "E: 0.040000 0001 0110 0000\t# EV_KEY / BTN_LEFT             0\n"
        "E: 0.040000 0000 0000 0000\t# ------------ SYN_REPORT (0) ----------\n"
        "E: 0.048000 0001 0110 0000\t# EV_KEY / BTN_LEFT             0\n"
        "E: 0.048000 0001 0114 0001\t# EV_KEY / BTN_EXTRA            1\n"
        "E: 0.048000 0000 0000 0000\t# ------------ SYN_REPORT (0) ----------\n",
        collector);
    ASSERT_TRUE(outcome.ok());
    // The SYN_DROPPED at 0.032 discards the dx of 5 gathered before it and what follows up to the
    // SYN_REPORT at 0.040. One overrun is counted, and no report carries either of those times.
    EXPECT_EQ(outcome.overruns, 1u);
    EXPECT_EQ(outcome.skipped, 0u);
    EXPECT_EQ(collector.devices, (std::vector<input::DeviceInfo>{{0, "Ultrathin Touch Mouse"}}));
    // The autorepeat says nothing; the overrun drops its frame (the release in
    // it comes again afterwards); the high-resolution wheel repeats the notch.
    EXPECT_EQ(collector.reports,
              (std::vector<RawReport>{{.timeMicros = 0, .dx = 8, .dy = -13},
                                      {.timeMicros = 8'000, .pressed = button::left | button::back},
                                      {.timeMicros = 24'000, .wheel = -1, .hwheel = 1},
                                      {.timeMicros = 48'000, .pressed = button::forward, .released = button::left}}));
}

TEST(RecordingReader, PassesOverGarbageHugeValuesAndAFrameCutShortAndKeepsTimesAsTheyCome)
{
    RecordingCollector collector;
    // It starts with the letter of an event line and is three times as long as what the reader
    // keeps, so it must count as one skipped line, not as several pieces.
    const std::string overlong(LineReader::maxLineBytes * 3, 'E');
    // The s suffix makes the joined literal a std::string with its full length. As a plain C
    // string it would end at the zero byte, and the lines after that byte would never be tested.
    const RecordingOutcome outcome = readText("N: Mouse\n"
                                              "E: 5.000000 0002 0000 1\n"
                                              "E: 5.000000 0000 0000 0\n"
                                              "this is no event\n"
                                              "E: 5.001000 0002 0000 99999999999\n"
                                              "E: 99999999999999.0 0002 0000 1\n"
                                              "\x00\x01\x02\xff\n"s +
                                                  overlong +
                                                  "\n"
                                                  // Backwards, and a value beyond the report's range.
                                                  "E: 4.000000 0002 0001 2147483647\n"
                                                  "E: 4.000000 0002 0001 2147483647\n"
                                                  "E: 4.000000 0000 0000 0\n"
                                                  "E: 4.000000 0000 0000 0\n"
                                                  // The file breaks off inside a frame.
                                                  "E: 6.000000 0002 0000 3\n"
                                                  "E: 6.000000 00",
                                              collector);
    ASSERT_TRUE(outcome.ok());
    // The six are the plain text line, the value beyond 32 bits, the time whose 10^20 microseconds
    // do not fit 64 bits, the control bytes, the overlong line and the broken last line.
    EXPECT_EQ(outcome.skipped, 6u);
    // Two moves of 2147483647 in one frame stay at the largest 32-bit value instead of wrapping
    // round. The second, empty SYN_REPORT at 4.0 gives no report, nor does the dx of 3 whose frame
    // never closes.
    EXPECT_EQ(collector.reports, (std::vector<RawReport>{{.timeMicros = 5'000'000, .dx = 1},
                                                         {.timeMicros = 4'000'000, .dy = 2'147'483'647}}));
}

TEST(RecordingReader, ReadsRecordingsPutOneAfterAnotherAsDevicesOfTheirOwn)
{
    RecordingCollector collector;
    // A second N: line begins a new device with the next index. Its times are not shifted to
    // follow the first recording, so 0.5 s comes after 1.0 s. The type and code columns need no
    // leading zeros.
    const RecordingOutcome outcome = readText("N: First\nE: 1.0 2 0 1\nE: 1.0 0 0 0\n"
                                              "N: Second\nI: 0003 1 2 3\nE: 0.5 2 0 2\nE: 0.5 0 0 0\n",
                                              collector);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(collector.devices, (std::vector<input::DeviceInfo>{{0, "First"}, {1, "Second"}}));
    EXPECT_EQ(collector.reports, (std::vector<RawReport>{{.timeMicros = 1'000'000, .device = 0, .dx = 1},
                                                         {.timeMicros = 500'000, .device = 1, .dx = 2}}));
}

TEST(RecordingReader, SaysWhenAFileIsEmptyOrNoRecording)
{
    // Blank space and a byte order mark count as empty. Once there is other content without an
    // event, even a lone comment, the answer is notARecording. The PNG row needs the s suffix to
    // keep its zero bytes.
    const std::pair<std::string, RecordingProblem> cases[] = {
        {"", RecordingProblem::empty},
        {" \n\r\n\t", RecordingProblem::empty},
        {"\xEF\xBB\xBF\n", RecordingProblem::empty},
        {"#!/bin/sh\necho hello\n", RecordingProblem::notARecording},
        {"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"s, RecordingProblem::notARecording},
        {"{\"zel.threshold\": 300, \"locale\": \"de\"}", RecordingProblem::notARecording},
        {"[1, 2, 3]", RecordingProblem::notARecording},
        {"time_us,device\n1,2\n", RecordingProblem::notARecording},
        {"# only a comment\n", RecordingProblem::notARecording},
    };
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(text);
        RecordingCollector collector;
        EXPECT_EQ(readText(text, collector).problem, problem);
        // A text that is not recognised must leave the consumer without reports, not with a few
        // read before the verdict.
        EXPECT_TRUE(collector.reports.empty());
    }
}

/// A stream of endless bytes: `pattern` over and over.
class EndlessStream final : public ByteStream {
public:
    // The pattern must not be empty, because read() takes the offset modulo its size.
    explicit EndlessStream(std::string pattern) : _pattern(std::move(pattern)) {}

    // Fills the whole buffer on each call and never returns zero, so a reader that waits for the
    // end of the data would not come back.
    std::size_t read(char* buffer, std::size_t capacity) override
    {
        for (std::size_t i = 0; i < capacity; ++i) {
            // The offset carries on across calls, so a pattern cut off at the end of one buffer
            // continues in the next and its lines stay whole.
            buffer[i] = _pattern[_offset++ % _pattern.size()];
        }
        given += capacity;
        return capacity;
    }
    std::error_code error() const override { return {}; }

    // Bytes handed out so far, which shows how far a reader went before it gave up.
    std::uint64_t given = 0;

private:
    std::string _pattern;
    std::size_t _offset = 0;
};

TEST(RecordingReader, GivesUpOnEndlessDataThatIsNoRecordingAfterItsFirstMebibyte)
{
    // The zero byte is built with a count, as the literal "\0" would convert to an empty string.
    // The patterns cover data without a line feed, lines that are no events, and blank space,
    // which is notARecording here although a short blank text is empty.
    for (const std::string& pattern : {std::string(1, '\0'), std::string("no events here\n"), std::string(" ")}) {
        EndlessStream bytes(pattern);
        RecordingCollector collector;
        EXPECT_EQ(readRecording(bytes, collector, "endless").problem, RecordingProblem::notARecording);
        // Input is taken in chunks, so the check allows two of them beyond the recognition limit.
        EXPECT_LE(bytes.given, EvemuReader::recognitionBytes + 2 * LineReader::chunkBytes);
    }
}

/// A recording of `frames` motion reports at 1 kHz, made as it is read.
class GeneratedRecording final : public ByteStream {
public:
    explicit GeneratedRecording(std::uint64_t frames) : _frames(frames) {}

    // Makes just enough frames to fill the buffer and keeps the rest for the next call. The
    // pending text therefore stays near one buffer in size, however many frames the recording has.
    std::size_t read(char* buffer, std::size_t capacity) override
    {
        while (_pending.size() < capacity && _made < _frames) {
            // Adding 1'000'000 and cutting off its leading 1 pads the fraction to six digits.
            // Frame 1007 gives 1'007'000, then "007000", and so the time 1.007000; without the
            // padding it would read 1.7000.
            const std::string micros = std::to_string(1'000'000 + _made % 1000 * 1000).substr(1);
            const std::string time = std::to_string(_made / 1000) + "." + micros;
            _pending += "E: " + time + " 0002 0000 1\nE: " + time + " 0000 0000 0\n";
            ++_made;
        }
        // copy() takes at most what is pending, so once the frames are used up it returns zero,
        // which ends the stream.
        const std::size_t count = _pending.copy(buffer, capacity);
        _pending.erase(0, count);
        return count;
    }
    std::error_code error() const override { return {}; }

private:
    std::uint64_t _frames;
    std::uint64_t _made = 0;
    std::string _pending;
};

TEST(RecordingReader, HandsALongRecordingOnInBoundedBatches)
{
    // Some 24 MB of events; what the reader keeps does not depend on it.
    constexpr std::uint64_t frames = 400'000;
    GeneratedRecording bytes(frames);
    struct Counter final : RecordingConsumer {
        void deviceNamed(const input::DeviceInfo&) override {}
        void reportsRead(std::span<const RawReport> batch) override
        {
            count += batch.size();
            largest = std::max(largest, batch.size());
            // back() needs a batch with at least one report, so the reader must not hand on an
            // empty one.
            last = batch.back();
        }
        std::uint64_t count = 0;
        std::size_t largest = 0;
        RawReport last;
    } counter;
    const RecordingOutcome outcome = readRecording(bytes, counter, "generated");
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(counter.count, frames);
    // Equality checks two things at once: batches are filled up to batchSize, and none is larger.
    EXPECT_EQ(counter.largest, ReportDelivery::batchSize);
    // Frames are numbered from 0 and lie 1000 microseconds apart, so the last of 400'000 is at
    // 399'999'000. A lost final batch would show here.
    EXPECT_EQ(counter.last.timeMicros, static_cast<std::int64_t>((frames - 1) * 1000));
}

/// A stream that fails after giving part of a recording.
class FailingStream final : public ByteStream {
public:
    // The first call gives a complete frame; the second returns zero and sets the error. Until
    // then error() is clear, so it has to be asked after the zero, not before reading.
    std::size_t read(char* buffer, std::size_t capacity) override
    {
        if (_given) {
            _error = std::make_error_code(std::errc::io_error);
            return 0;
        }
        _given = true;
        const std::string_view start = "N: Mouse\nE: 1.0 2 0 1\nE: 1.0 0 0 0\n";
        // The text is 35 bytes long and is given once, so a smaller buffer would lose its end.
        return start.copy(buffer, capacity);
    }
    std::error_code error() const override { return _error; }

private:
    bool _given = false;
    std::error_code _error;
};

TEST(RecordingReader, AFileThatCannotBeReadToItsEndIsNoRecording)
{
    FailingStream bytes;
    RecordingCollector collector;
    const RecordingOutcome outcome = readRecording(bytes, collector, "failing");
    // The frame read before the failure does not make the outcome a success, and the stream's own
    // error code is passed on.
    EXPECT_EQ(outcome.problem, RecordingProblem::cannotRead);
    EXPECT_EQ(outcome.readError, std::make_error_code(std::errc::io_error));

    RecordingCollector none;
    // A file that cannot be opened is reported in the same way as one that fails while being read.
    // The relative path must not exist where the tests run.
    const RecordingOutcome missing = readRecordingFile("no/such/recording.events", none);
    EXPECT_EQ(missing.problem, RecordingProblem::cannotRead);
    EXPECT_EQ(missing.readError, std::make_error_code(std::errc::no_such_file_or_directory));
}

} // namespace
} // namespace pelloro::recording
