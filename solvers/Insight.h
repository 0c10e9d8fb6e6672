#pragma once
// Explains a page's result beyond its captions: each result at full precision
// with a check of it, the working that leads to the result, and the problem
// with its solution as a LaTeX fragment. Plain C++; the numbers come from the
// solvers' own traced run, so they are the values the captions show.

#include "solvers/Solvers.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

/// One result control: its value at 18 significant digits and the check of it.
struct ResultDetail {
    std::string control;             // object name of the result label or field
    std::string value;               // e.g. "X1 = 0.7" or "X1 = 0.7+i3.29272253991359239E-10"
    std::vector<std::string> checks; // e.g. "Check: P(X1) = -1.084E-19"
};

struct ProblemInsight {
    /// Why these inputs give no result (incomplete input, a zero leading
    /// coefficient or determinant, a text that is not a number, an arithmetic
    /// fault); empty when they give one.
    std::string noResult;
    /// Every result control that holds a computed value, in the order written.
    std::vector<ResultDetail> results;
    /// How the result is reached, the program's numbers formatted with the pattern.
    std::vector<std::string> working;
};

/// The exact value of a step of the working, by its name and index in the
/// solvers' trace ("D", "sqrtD", "b" 3, ...); "" when it has none.
using ExactStepText = std::function<std::string(std::string_view name, int index)>;

/// Solves the problem as the page does and explains the result. With
/// `exactStep`, the working gives the exact value of each step that has one on
/// a line "  exact: 17/4" after the step.
ProblemInsight ExplainProblem(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                              const ExactStepText &exactStep = {});

/// The problem as the page shows it (field texts, result captions and result
/// fields, read through textOf) as a LaTeX fragment for amsmath: one gather*
/// environment with the equations or the matrix and the solution. A result
/// control for which exactLatexOf gives a LaTeX text shows that exact form
/// instead of its decimal one.
std::string BuildLatexFragment(Kind kind, const std::function<std::string(std::string_view controlName)> &textOf,
                               std::string_view separator,
                               const std::function<std::string(std::string_view controlName)> &exactLatexOf = {});

} // namespace Morvane
