#pragma once
// A problem of each kind made from its row alone, for the tests and benchmarks
// that drive every kind: its fields are the primes 2, 3, 5, ... in field order,
// which no page finds degenerate or singular. Plain C++.

#include "solvers/KindTable.h"

#include <string>
#include <vector>

namespace SampleProblems {

inline std::vector<std::string> PrimeFields(const Morvane::KindInfo &info)
{
    std::vector<std::string> fields;
    for (int candidate = 2; int(fields.size()) < info.fieldCount; ++candidate) {
        bool prime = true;
        for (int divisor = 2; divisor * divisor <= candidate; ++divisor)
            prime = prime && candidate % divisor != 0;
        if (prime)
            fields.push_back(std::to_string(candidate));
    }
    return fields;
}

} // namespace SampleProblems
