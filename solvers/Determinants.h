#pragma once
// The determinant expansions, shared by the determinant, system and inverse
// pages. Each fixes the grouping of every product and sum. Internal to the
// solvers library.

#include "solvers/SolverPage.h"

#include <optional>

namespace Morvane {

/// What an expansion adds up before it subtracts: the added part, and for
/// orders 2 and 3 the subtracted part (order 4 subtracts its odd products one
/// by one from the sum of the even ones).
struct ExpansionParts {
    Checked added;
    std::optional<Checked> subtracted;
};

/// a11*a22 - a12*a21.
Checked Determinant2(const SquareMatrix &a, ExpansionParts *parts = nullptr);
/// Rule of Sarrus: the three descending products summed, minus the three ascending ones.
Checked Determinant3(const SquareMatrix &a, ExpansionParts *parts = nullptr);
/// The 24 permutation products, the twelve even ones added, then the odd ones subtracted.
Checked Determinant4(const SquareMatrix &a, ExpansionParts *parts = nullptr);
/// The expansion of the matrix's own order.
Checked DeterminantOf(const SquareMatrix &a, ExpansionParts *parts = nullptr);

} // namespace Morvane
