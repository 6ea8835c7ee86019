#pragma once

#include <fstream>
#include <string>

#include <unistd.h>

namespace bench_support {

// The resident set of process `pid` (of this process by default), in MB.
inline double residentMegabytes(const std::string& pid = "self")
{
    std::ifstream statm("/proc/" + pid + "/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace bench_support
