#pragma once
// The exact answers and the working's exact steps as lines of text: the lines
// morvane-cli prints after the body and the window copies, and the working the
// window shows.

#include "solvers/exact/ExactAnswers.h"

#include <string>
#include <vector>

namespace Morvane {

/// "EXACT:" followed by "X1 = 7/3"-style lines, "D = -2", or the inverse's rows
/// "|-2|1|"; "none" under the heading when there is no exact form.
std::vector<std::string> ExactLines(Kind kind, const std::vector<ExactAnswer> &answers);

/// The working of the problem (ExplainProblem) with the exact value of each
/// step that has one: the discriminant, the determinants, 1/D and the adjugate.
std::vector<std::string> WorkingWithExactSteps(Kind kind, const FieldTexts &fields, std::string_view pattern,
                                               std::string_view separator);

/// The same working with exact steps already worked out (ExactFormsOf).
std::vector<std::string> WorkingWithExactSteps(Kind kind, const FieldTexts &fields, std::string_view pattern,
                                               std::string_view separator, const std::vector<ExactStep> &steps);

} // namespace Morvane
