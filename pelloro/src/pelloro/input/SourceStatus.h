#pragma once

#include "pelloro/input/InputSource.h"

#include <mutex>
#include <string>

namespace pelloro::input {

/// A source's problem and the system's words for it, written by the source's
/// thread and read by any other; also passed on to the queue the source fills,
/// so that the interface thread learns it with the next batch.
class SourceStatus {
public:
    /// Records `problem` with `detail`, and tells `queue` when given.
    void set(SourceProblem problem, std::string detail, ReportQueue* queue = nullptr);

    SourceProblem problem() const;
    std::string detail() const;

private:
    mutable std::mutex _mutex;
    SourceProblem _problem = SourceProblem::none;
    std::string _detail;
};

} // namespace pelloro::input
