#pragma once

#include <sys/resource.h>
#include <time.h>

/// The CPU milliseconds of every thread of the process so far: on a busy machine a frame's wall time waits
/// for other programs too, its CPU time does not.
inline double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// The CPU milliseconds of the calling thread so far: the game's updates, the driver's work on each triangle
/// and the frame's hand-over to the rasteriser happen on it, and a frame cannot be quicker than this part.
inline double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
