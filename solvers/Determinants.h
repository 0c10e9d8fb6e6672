#pragma once
// The determinant expansions, shared by the determinant, system and inverse
// pages. Each fixes the grouping of every product and sum. Internal to the
// solvers library.

#include "solvers/SolverPage.h"

namespace Morvane {

/// a11*a22 - a12*a21.
Checked Determinant2(const SquareMatrix &a);
/// Rule of Sarrus: the three descending products summed, minus the three ascending ones.
Checked Determinant3(const SquareMatrix &a);
/// The 24 permutation products, the twelve even ones added, then the odd ones subtracted.
Checked Determinant4(const SquareMatrix &a);
/// The expansion of the matrix's own order.
Checked DeterminantOf(const SquareMatrix &a);

} // namespace Morvane
