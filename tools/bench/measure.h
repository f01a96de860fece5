#pragma once

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace qv::bench {

constexpr int kFrames = 600;

inline double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double WallTime() {
    return Milliseconds(CLOCK_MONOTONIC);
}

inline double MainThreadTime() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Times one frame until its last pixel is drawn. The library's CPU time is the main thread's, which runs the benchmark.
template <class Frame>
void TimeFrame(benchmark::State& state, Frame frame) {
    for (auto _ : state) {
        const double start = WallTime();
        frame();
        glFinish();
        state.SetIterationTime((WallTime() - start) / 1e3);
    }
    state.counters["peak_mb"] = PeakMegabytes();
}

inline double Largest(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// Every frame is a repetition of its own, so that the medians are a frame's times and the maxima the peaks.
inline void EachFrame(benchmark::internal::Benchmark* frames) {
    frames->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kFrames)
        ->ReportAggregatesOnly()
        ->ComputeStatistics("max", Largest)
        ->Unit(benchmark::kMillisecond);
}

}  // namespace qv::bench
