#pragma once
// morvane-cli's exact answers: the lines printed after the body, and the
// "exact" member of the JSON object.

#include "solvers/exact/ExactAnswers.h"

#include <string>
#include <vector>

namespace Morvane {

/// "EXACT:" followed by "X1 = 7/3"-style lines, "D = -2", or the inverse's rows
/// "|-2|1|"; "none" under the heading when there is no exact form.
std::vector<std::string> ExactLines(Kind kind, const std::vector<ExactAnswer> &answers);

/// Appends {"<result control>": "<exact text>", ...}.
void AppendExactJson(std::string &out, const std::vector<ExactAnswer> &answers);

} // namespace Morvane
