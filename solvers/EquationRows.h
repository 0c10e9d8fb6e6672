#pragma once
// An equation page's problem written out a row at a time: each coefficient
// with its unknown and its sign. The result body, the working and the LaTeX
// fragment all write the rows this one way. Plain C++; texts are UTF-8.

#include "solvers/KindTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

/// What follows each coefficient of an equation row: "X²", "X", "" for the
/// quadratic, "X", "Y" for two equations; powers as given (e.g. "²" or "^{2}").
std::vector<std::string> EquationUnknowns(const KindInfo &info, std::string_view square, std::string_view cube);
/// The equations of an equation page, one text per row, from its field texts:
/// each coefficient followed by its unknown (suffixes from `unknowns`, "" for
/// the constant), a "+" in front of every later coefficient that does not begin
/// with "-", and "=" then the right-hand side ("0" for one equation).
std::vector<std::string> EquationRows(const KindInfo &info, const std::vector<std::string> &texts,
                                      const std::vector<std::string> &unknowns);

} // namespace Morvane
