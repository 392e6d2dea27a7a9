#pragma once

#include <sys/types.h>

#include <cstdint>

namespace pelloro::bench {

/// What threads have had of the processor so far: run time in nanoseconds and
/// how often they were put on it (about how often they woke up).
struct ThreadRuns {
    std::int64_t ns = 0;
    std::int64_t runs = 0;

    ThreadRuns& operator+=(const ThreadRuns& other)
    {
        ns += other.ns;
        runs += other.runs;
        return *this;
    }
    ThreadRuns operator-(const ThreadRuns& earlier) const { return {ns - earlier.ns, runs - earlier.runs}; }
};

/// This process's threads by what they do, from the scheduler's figures
/// (/proc/self/task/*/schedstat).
struct ProcessRuns {
    /// The process's first thread, which runs the interface.
    ThreadRuns interface;
    /// The input sources' reading thread ("pelloro-input").
    ThreadRuns input;
    /// Every other thread (the toolkit's own).
    ThreadRuns other;

    ThreadRuns all() const
    {
        ThreadRuns sum = interface;
        sum += input;
        sum += other;
        return sum;
    }
};

/// Every thread of the process but `excluded` (the measuring one).
ProcessRuns processRunsNow(pid_t excluded);

/// The process's memory now, in MiB: resident, and its proportional share of
/// the pages it shares with others.
struct MemoryUse {
    double residentMb = 0;
    double pssMb = 0;
};

MemoryUse memoryNow();

} // namespace pelloro::bench
