/*
 * Times benchmark steps in fractional milliseconds, from nanosecond counts, so that work far
 * shorter than a millisecond still registers.
 */
#include "bench/bench_clock.h"

#include <QElapsedTimer>

#include <ctime>

double threadCpuMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double elapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}
