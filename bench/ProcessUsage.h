#pragma once

#include <sys/types.h>

#include <cstdint>

namespace pelloro::bench {

/// The CPU time so far of this process's threads, by what they do, in
/// nanoseconds (the scheduler's run times, /proc/self/task/*/schedstat).
struct ThreadCpu {
    /// The process's first thread, which runs the interface.
    std::int64_t interfaceNs = 0;
    /// The input sources' reading thread ("pelloro-input").
    std::int64_t inputNs = 0;
    /// Every other thread (the toolkit's own).
    std::int64_t otherNs = 0;

    std::int64_t totalNs() const { return interfaceNs + inputNs + otherNs; }
};

/// Every thread of the process but `excluded` (the measuring one).
ThreadCpu threadCpuNow(pid_t excluded);

/// The process's memory now, in MiB: resident, and its proportional share of
/// the pages it shares with others.
struct MemoryUse {
    double residentMb = 0;
    double pssMb = 0;
};

MemoryUse memoryNow();

} // namespace pelloro::bench
