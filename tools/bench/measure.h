#pragma once

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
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

// One line for scripts/bench.
inline void Report(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
}

// Reports the median frame, each of which is timed until its last pixel is drawn.
template <class Frame>
void MeasureFrames(Frame frame) {
    std::vector<double> whole;
    std::vector<double> mainThread;
    for (int i = 0; i < kFrames; ++i) {
        const double wall = WallTime();
        const double thread = MainThreadTime();
        frame();
        glFinish();
        mainThread.push_back(MainThreadTime() - thread);
        whole.push_back(WallTime() - wall);
    }
    std::sort(whole.begin(), whole.end());
    std::sort(mainThread.begin(), mainThread.end());
    Report("frame_ms", whole[kFrames / 2]);
    Report("main_thread_ms", mainThread[kFrames / 2]);
    Report("peak_mb", PeakMegabytes());
}

}  // namespace qv::bench
