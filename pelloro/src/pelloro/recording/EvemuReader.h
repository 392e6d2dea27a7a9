#pragma once

#include "pelloro/recording/LineReader.h"
#include "pelloro/recording/RecordingOutcome.h"
#include "pelloro/recording/ReportDelivery.h"

#include <cstdint>

namespace pelloro::recording {

/// Reads kernel input events in evemu's text format, both its older layout
/// (absolute times, no comments) and its newer one (a "# EVEMU" header, the
/// device's description, times from 0, zero-padded fields, a comment after
/// each event), and turns them into reports frame by frame with
/// `EvdevFrameBuilder`: counts, the five buttons, wheel notches, overruns.
///
/// The device is named by the description's "N:" line. A description that
/// follows events (recordings put one after another) starts the next device.
/// Lines that are not understood are passed over and counted; a frame the file
/// breaks off in is dropped. Times are taken as they are, also when they go
/// backwards: the analysis deals with that.
///
/// A file that shows no line of the format (an event, a description line, the
/// header) within its first `recognitionBytes` is not read further: it is not
/// a recording, and a huge file of something else costs no more than that.
class EvemuReader {
public:
    static constexpr std::uint64_t recognitionBytes = 1024 * 1024;

    EvemuReader(LineReader& lines, ReportDelivery& delivery);

    /// Reads to the end; the outcome's problem is `notARecording` or none (the
    /// caller checks the stream for read errors).
    RecordingOutcome read();

private:
    LineReader& _lines;
    ReportDelivery& _delivery;
};

} // namespace pelloro::recording
