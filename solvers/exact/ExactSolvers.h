#pragma once
// The exact solvers the kind table names in its rows: the exact solution from
// the fields read as rationals, in field number order. Nothing when the problem
// has no exact result (a leading coefficient or determinant that is exactly
// zero). Internal to the engine.

#include "solvers/exact/ExactAnswers.h"

#include <gmpxx.h>

#include <optional>
#include <vector>

namespace Morvane {

/// The fields read as rationals (a type of its own, so that the kind table
/// names it without GMP).
struct Rationals : std::vector<mpq_class> {
    using std::vector<mpq_class>::vector;
};

std::optional<ExactSolution> SolveLinearExactly(const KindInfo &info, const Rationals &fields);
std::optional<ExactSolution> SolveQuadraticExactly(const KindInfo &info, const Rationals &fields);
std::optional<ExactSolution> SolveCubicExactly(const KindInfo &info, const Rationals &fields);
std::optional<ExactSolution> SolveSystemExactly(const KindInfo &info, const Rationals &fields);
std::optional<ExactSolution> SolveDeterminantExactly(const KindInfo &info, const Rationals &fields);
std::optional<ExactSolution> SolveInverseExactly(const KindInfo &info, const Rationals &fields);

/// A rational root of a·x³ + b·x² + c·x + d (a ≠ 0), if it has one. Found
/// exactly and in bounded time: with integer coefficients A, B, C, D (scaled),
/// y = A·x turns a rational root into an integer root of the monic
/// y³ + B·y² + A·C·y + A²·D, which is found by lifting its roots modulo a
/// prime that does not divide its discriminant, in some log2(bits) steps.
std::optional<mpq_class> RationalRootOfCubic(const mpq_class &a, const mpq_class &b, const mpq_class &c,
                                             const mpq_class &d);

} // namespace Morvane
