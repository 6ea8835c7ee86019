#pragma once

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <unistd.h>

namespace bench_support {

// Benchmarks that reach the session bus and the Secret Service run in a desktop session
// of their own (a private bus with an unlocked keyring, temporary data and settings
// folders: `script`, the tests' run-isolated.sh), never the user's. The first call starts
// the program again inside such a session and does not return; inside it, it returns.
inline void runInOwnSession(const char* script, int argc, char** argv)
{
    const char* mark = "VELOTIDE_BENCHMARK_SESSION";
    if (std::getenv(mark))
        return;
    ::setenv(mark, "1", 1);
    std::vector<char*> arguments{const_cast<char*>(script), const_cast<char*>("secret-service")};
    arguments.insert(arguments.end(), argv, argv + argc);
    arguments.push_back(nullptr);
    ::execv(script, arguments.data());
    std::perror("run-isolated.sh");
    std::exit(1);
}

} // namespace bench_support
