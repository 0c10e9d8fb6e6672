#pragma once
// The body of each solver, of its working and of a polynomial's turning points,
// which the kind table names in its rows. Internal to the solvers library.

#include "solvers/KindTable.h"

namespace Morvane {

void SolveQuadratic(SolverPage &page);
void SolveCubic(SolverPage &page);
void SolveLinear(SolverPage &page);
void SolveSystem2(SolverPage &page);
void SolveSystem3(SolverPage &page);
void SolveDeterminant(SolverPage &page);
void SolveInverse(SolverPage &page);

void ExplainQuadratic(const ExplainedRun &run, Working &working);
void ExplainCubic(const ExplainedRun &run, Working &working);
void ExplainLinear(const ExplainedRun &run, Working &working);
void ExplainSystem2(const ExplainedRun &run, Working &working);
void ExplainSystem3(const ExplainedRun &run, Working &working);
void ExplainDeterminant(const ExplainedRun &run, Working &working);
void ExplainInverse(const ExplainedRun &run, Working &working);

TurningPoints LinearTurningPoints(const std::vector<long double> &coefficients);
TurningPoints QuadraticTurningPoints(const std::vector<long double> &coefficients);
TurningPoints CubicTurningPoints(const std::vector<long double> &coefficients);

} // namespace Morvane
