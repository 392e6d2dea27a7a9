#pragma once

#include "pelloro/recording/ByteStream.h"
#include "pelloro/recording/RecordingOutcome.h"
#include "pelloro/recording/ReportDelivery.h"

namespace pelloro::recording {

/// Reads the JSON export (`reportsJson`) as it streams past, without building
/// the document: the devices' names from "devices" and the reports from
/// "reports"; the figures in it are not read (they follow from the reports).
///
/// The document must be an object whose first member is "format" with the
/// export's format name; anything else is not a recording. Members it does not
/// know are passed over. A report with a member of the wrong kind or out of
/// range (or without "time_us" or "device") is passed over and counted. A
/// document that breaks off (cut short, not JSON from some point on, a string
/// longer than `JsonCharacters::maxTokenBytes`, nesting deeper than
/// `maxNesting`) gives the reports before that point and says it was cut short.
class ExportJsonReader {
public:
    static constexpr std::size_t maxNesting = 8;

    ExportJsonReader(ByteStream& bytes, ReportDelivery& delivery);

    RecordingOutcome read();

private:
    ByteStream& _bytes;
    ReportDelivery& _delivery;
};

} // namespace pelloro::recording
