#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace bench_support {

// The page faults the process has taken so far (minor and major), in all its threads.
inline long pageFaults()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Reports the page faults of a benchmark's timed loop per iteration as the counter
// "faults": memory that the allocator gave back to the system and had to take again shows
// there (the painting threads' included). Make it just before the loop.
class PageFaultCounter {
public:
    explicit PageFaultCounter(benchmark::State& state) : state_(state), start_(pageFaults()) {}
    ~PageFaultCounter()
    {
        state_.counters["faults"] =
            benchmark::Counter(static_cast<double>(pageFaults() - start_), benchmark::Counter::kAvgIterations);
    }
    PageFaultCounter(const PageFaultCounter&) = delete;
    PageFaultCounter& operator=(const PageFaultCounter&) = delete;

private:
    benchmark::State& state_;
    long start_;
};

} // namespace bench_support
