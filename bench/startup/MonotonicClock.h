#pragma once
// The clock that the start-up bench and its probe share: CLOCK_MONOTONIC, which
// reads the same in every process of the machine.

#include <ctime>

inline long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}
