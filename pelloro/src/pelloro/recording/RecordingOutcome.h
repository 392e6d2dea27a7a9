#pragma once

#include <cstdint>
#include <system_error>

namespace pelloro::recording {

/// The kinds of file a recording is read from.
enum class RecordingFormat : std::uint8_t {
    /// Kernel input events in evemu's text format.
    evemu,
    /// Pelloro's own export of reports as CSV.
    exportCsv,
    /// Pelloro's own export of reports and figures as JSON.
    exportJson,
};

/// Why a file gave no recording.
enum class RecordingProblem : std::uint8_t {
    none,
    /// The file could not be opened or read to its end (`readError` says why).
    cannotRead,
    /// The file holds nothing, or only white space.
    empty,
    /// The file is none of the formats.
    notARecording,
};

/// What reading a recording came to.
struct RecordingOutcome {
    RecordingProblem problem = RecordingProblem::none;
    std::error_code readError{};
    RecordingFormat format = RecordingFormat::evemu;
    /// Reports handed to the consumer.
    std::uint64_t reports = 0;
    /// Lines (CSV, evemu) or reports (JSON) that were not understood and were
    /// passed over, and reports of devices beyond the devices a recording may name.
    std::uint64_t skipped = 0;
    /// Overruns of the kernel's buffer the recording shows (evemu's SYN_DROPPED).
    std::uint64_t overruns = 0;
    /// The file ends in the middle of its content (a JSON document cut short);
    /// what came before it was read.
    bool cutShort = false;

    bool ok() const { return problem == RecordingProblem::none; }
};

} // namespace pelloro::recording
