#pragma once
// A page's problem written out a row at a time: an equation's coefficients
// with their unknowns and signs, a matrix's entries between bars. The result
// body, the working, the exact answers and the LaTeX fragment all write the
// rows this one way. Plain C++; texts are UTF-8.

#include "solvers/KindTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

/// How the powers of X are written: "X²" in text, "X^{2}" in LaTeX.
enum class PowerNotation { Superscript, Latex };

/// What follows each coefficient of an equation row: "X²", "X", "" for the
/// quadratic, "X", "Y" for two equations.
std::vector<std::string> EquationUnknowns(const KindInfo &info, PowerNotation notation);
/// The equations of an equation page, one text per row, from its field texts:
/// each coefficient followed by its unknown (suffixes from `unknowns`, "" for
/// the constant), a "+" in front of every later coefficient that does not begin
/// with "-", and "=" then the right-hand side ("0" for one equation).
std::vector<std::string> EquationRows(const KindInfo &info, const std::vector<std::string> &texts,
                                      const std::vector<std::string> &unknowns);
/// "|a|b|...|", one line per row of a square matrix of `order`, from its
/// entries counted by rows.
std::vector<std::string> MatrixRows(const std::vector<std::string> &entries, int order);

} // namespace Morvane
