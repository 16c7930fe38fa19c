/*
 * rate.h --
 *
 *	How the benchmarks time a step: run it over and over for a while
 *	and count.
 */
#ifndef ZEL_BENCH_SUPPORT_RATE_H
#define ZEL_BENCH_SUPPORT_RATE_H

#include <chrono>

/* Runs f once to warm up, then repeatedly for about `seconds`; answers
 * runs per second. */
template <class F>
double
ZelBenchRate(double seconds, F f)
{
    using Clock = std::chrono::steady_clock;
    f();
    long runs = 0;
    auto start = Clock::now();
    double elapsed = 0;
    while (elapsed < seconds) {
        f();
        runs++;
        elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    }
    return runs / elapsed;
}

#endif /* ZEL_BENCH_SUPPORT_RATE_H */
