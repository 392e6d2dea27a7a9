/*
 * Reads this process's scheduler and memory figures from /proc. One pass over the task folder adds
 * each thread but the excluded one to one of three sums, chosen by thread id and then by name. The
 * sums are running totals, so a caller subtracts two readings to get the use between them.
 */
#include "ProcessUsage.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace pelloro::bench {
namespace {

// Has to equal the name the reading thread sets, as BareReader::_run() does; otherwise its time
// counts as `other`.
constexpr const char* inputThreadName = "pelloro-input";

std::string firstLine(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// A "Name:   1234 kB" line of a /proc file, in MiB.
double kilobytesField(const std::string& path, const std::string& name)
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The colon must follow at once, so "Pss" does not match "Pss_Anon:". A value of 2048 kB
        // gives 2.0.
        if (line.compare(0, name.size(), name) == 0 && line.size() > name.size() && line[name.size()] == ':') {
            return std::strtod(line.c_str() + name.size() + 1, nullptr) / 1024.0;
        }
    }
    return 0;
}

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

ProcessRuns processRunsNow(pid_t excluded)
{
    ProcessRuns runs;
    const pid_t process = ::getpid();
    const std::unique_ptr<DIR, DirCloser> tasks(::opendir("/proc/self/task"));
    if (!tasks) {
        return runs;
    }
    while (const dirent* entry = ::readdir(tasks.get())) {
        const pid_t thread = static_cast<pid_t>(std::atoi(entry->d_name));
        // The entries "." and ".." turn into 0 and are dropped here.
        if (thread <= 0 || thread == excluded) {
            continue;
        }
        const std::string folder = std::string("/proc/self/task/") + entry->d_name;
        // Run time, time waiting to run, times run; a thread that ended meanwhile
        // reads as nothing.
        const std::string schedstat = firstLine(folder + "/schedstat");
        char* end = nullptr;
        ThreadRuns thisThread;
        thisThread.ns = std::strtoll(schedstat.c_str(), &end, 10);
        // Steps over the waiting time: "5000000 200 12" gives ns 5000000 and runs 12.
        std::strtoll(end, &end, 10);
        thisThread.runs = std::strtoll(end, &end, 10);
        // On Linux the first thread's id is the process id.
        if (thread == process) {
            runs.interface += thisThread;
        } else if (firstLine(folder + "/comm") == inputThreadName) {
            runs.input += thisThread;
        } else {
            runs.other += thisThread;
        }
    }
    return runs;
}

MemoryUse memoryNow()
{
    return MemoryUse{.residentMb = kilobytesField("/proc/self/status", "VmRSS"),
                     .pssMb = kilobytesField("/proc/self/smaps_rollup", "Pss")};
}

} // namespace pelloro::bench
