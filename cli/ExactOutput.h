#pragma once
// morvane-cli's exact answers in JSON: the "exact" member of a problem's object.

#include "solvers/exact/ExactAnswers.h"

#include <string>
#include <vector>

namespace Morvane {

/// Appends {"<result control>": "<exact text>", ...}.
void AppendExactJson(std::string &out, const std::vector<ExactAnswer> &answers);

} // namespace Morvane
