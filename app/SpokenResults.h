#pragma once
// The results of a page in one line of words, as a screen reader says them
// while the user types: "X1 = 2.00, X2 = 1.00", "Determinant = -2.00",
// "Inverse matrix = row 1: 0.50, 0.00; row 2: 0.00, 0.25". Made from the kind
// table and the texts the page's result controls show. Plain C++, UTF-8.

#include "solvers/KindTable.h"

#include <functional>
#include <string>
#include <string_view>

namespace Morvane {

/// Each result label of the page named by its unknown ("X1", or its spoken
/// name where it has no unknown: "Determinant"), then " = " and what its
/// caption shows after its "=", on one line; a caption that shows nothing
/// after it (the inverse's "Aˉ¹ =") stands for the result fields, read row by
/// row, or "?" while they are empty. The results are joined by ", ".
std::string SpokenResults(const KindInfo &info, const std::function<std::string(std::string_view control)> &textOf);

} // namespace Morvane
