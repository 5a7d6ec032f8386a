#pragma once

#include <chrono>

// The clock the in-process benchmarks time with, and the engine tick they
// report their share of.
using tClock = std::chrono::steady_clock;
constexpr double TICK_PERIOD_US = 20000.0;

inline double Microseconds(tClock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}
