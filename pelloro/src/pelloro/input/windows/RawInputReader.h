#pragma once

#include "pelloro/input/RawMouseTranslator.h"
#include "pelloro/input/RawReport.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelloro::input {

class ReportQueue;

/// Reads the raw input that reaches the calling thread and hands it to a queue
/// as reports (see `RawMouseTranslator`), naming each device as it first
/// appears.
///
/// Two ways in: one WM_INPUT message at a time (`readMessage`), and all that
/// waits in the thread's queue at once (`drain`, buffered reads with
/// GetRawInputBuffer), which a 4 or 8 kHz mouse needs, since one message at a
/// time cannot keep up with it. Records that do not fit the buffer they came in
/// are counted as lost, never read.
class RawInputReader {
public:
    explicit RawInputReader(ReportQueue& queue);
    RawInputReader(const RawInputReader&) = delete;
    RawInputReader& operator=(const RawInputReader&) = delete;

    /// Reads everything waiting in buffered reads, each record stamped
    /// `timeMicros`; returns the number of records read (at most some thousand,
    /// so that a flood cannot hold the thread here).
    std::size_t drain(std::int64_t timeMicros);
    /// Reads the input of one WM_INPUT message (its lParam).
    void readMessage(HRAWINPUT input, std::int64_t timeMicros);
    /// Hands what was read to the queue (also done whenever a batch is full).
    void flush();

private:
    void _add(const RawMouseRecord& record, std::int64_t timeMicros);

    ReportQueue& _queue;
    RawMouseTranslator _translator;
    /// The buffered reads' buffer: 8-byte words, as their records are aligned.
    std::vector<std::uint64_t> _buffer;
    std::vector<RawReport> _reports;
    std::uint64_t _lost = 0;
    std::uint64_t _refusedCounted = 0;
};

} // namespace pelloro::input
