#include "harnox/platform/ErrorLog.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace harnox {

void logErrorLine(std::string_view message)
{
    // Line breaks inside the message would split the record; keep it one line.
    std::string line(message);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace harnox
