#pragma once

#include "pelloro/recording/LineReader.h"
#include "pelloro/recording/RecordingOutcome.h"
#include "pelloro/recording/ReportDelivery.h"

namespace pelloro::recording {

/// Reads the CSV export (`reportsCsv`): the header line, then one report a
/// line. A line that is not a report of that layout (a field missing or too
/// many, a number out of its range, an unknown button or flag name) is passed
/// over and counted. A device is named by the first line that gives it a name.
class ExportCsvReader {
public:
    ExportCsvReader(LineReader& lines, ReportDelivery& delivery);

    /// Reads to the end; `notARecording` when the first line is not the header.
    RecordingOutcome read();

private:
    LineReader& _lines;
    ReportDelivery& _delivery;
};

} // namespace pelloro::recording
