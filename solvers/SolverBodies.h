#pragma once
// The body of each solver, for the runs that dispatch on the kind. Internal to
// the solvers library.

#include "solvers/SolverPage.h"

namespace Morvane {

void SolveQuadratic(SolverPage &page);
void SolveCubic(SolverPage &page);
void SolveLinear(SolverPage &page);
void SolveSystem2(SolverPage &page);
void SolveSystem3(SolverPage &page);
void SolveDeterminant(SolverPage &page);
void SolveInverse(SolverPage &page);

SolverBody SolverBodyOf(Kind kind);

} // namespace Morvane
