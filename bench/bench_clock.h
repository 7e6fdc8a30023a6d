#pragma once
// The benchmarks' two clocks: the interface thread's own CPU time, and the wall time of a
// piece of work.

#include <functional>

// CPU time of the calling thread: what a step itself costs the interface thread, apart
// from the time other processes of a busy machine take from it.
double threadCpuMs();

double elapsedMs(const std::function<void()>& work);
