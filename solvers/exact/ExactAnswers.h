#pragma once
// The exact engine: a page's answers as exact fractions and radicals, beside the
// decimal captions the solvers write, and the exact values of the working's
// steps. Plain C++ on GMP's rationals; it builds on solvers/ and nothing above.
// Exact work is done on demand (a tooltip, a copy, the command line), never on
// the keystroke path. It keeps no state between calls, so any thread may run it.

#include "solvers/Solvers.h"
#include "solvers/exact/ExactValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

/// The exact value of one result control (a result label, or a result field of
/// an inverse page), named as the solvers name it.
struct ExactResult {
    std::string control;
    ExactValue value;
};

/// The exact value of a step of the working, under the name and index the
/// solvers' trace gives it: "D", "sqrtD" (quadratic); "f", "g", "h" (cubic);
/// "D", "Dx", "Dy", "Dz" (systems); "D" (determinants); "D", "R" (1/D) and "b"
/// (the adjugate, index in result-field order) for inverses.
struct ExactQuantity {
    std::string_view name;
    int index = 0;
    ExactValue value;
};

struct ExactSolution {
    // In the kind table's order of the controls; an equation's roots each beside
    // the control whose decimal root it is (RootPairing.h).
    std::vector<ExactResult> results;
    std::vector<ExactQuantity> working;
};

/// Solves the problem exactly. Nothing when the decimal run gives no result
/// (an incomplete field, a text that is not a number, a zero leading
/// coefficient or determinant, an arithmetic fault), when the exact problem
/// has none (its leading coefficient or determinant is exactly zero), or when a
/// field is too long for an exact form (see MostExactDigits).
std::optional<ExactSolution> SolveExact(Kind kind, const FieldTexts &fields, std::string_view separator);

/// One result control's exact answer as text and as LaTeX (ExactNotation.h).
struct ExactAnswer {
    std::string control;
    std::string text;
    std::string latex;
};

/// The exact answers of every result control that has one; empty when SolveExact gives nothing.
std::vector<ExactAnswer> ExactAnswers(Kind kind, const FieldTexts &fields, std::string_view separator);

/// One step of the working, exactly.
struct ExactStep {
    std::string name;
    int index = 0;
    std::string text;
    std::string latex;
};

/// The exact values of the working's steps; empty when SolveExact gives nothing.
std::vector<ExactStep> ExactWorking(Kind kind, const FieldTexts &fields, std::string_view separator);

/// The exact answers and the working's exact steps together, from one exact solution.
struct ExactForms {
    std::vector<ExactAnswer> answers;
    std::vector<ExactStep> steps;
};

ExactForms ExactFormsOf(Kind kind, const FieldTexts &fields, std::string_view separator);

} // namespace Morvane
