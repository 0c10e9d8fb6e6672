#pragma once
// What assistive technology calls each input and result control of a page, in
// words made from the kind table. Only the window speaks them. Plain C++, UTF-8.

#include "solvers/KindTable.h"

#include <string>
#include <utility>
#include <vector>

namespace Morvane {

// What assistive technology calls each input and result control of the page,
// in words made from the kind's shape: a polynomial's coefficients by power of X
// ("Coefficient of X squared"), a system's by equation and unknown ("Equation 2,
// coefficient of Y"), a matrix's entries by row and column ("Row 1, column 2").
// Input fields in number order, then the result labels, then the result fields.
std::vector<std::pair<std::string, std::string>> SpokenNames(const KindInfo &info);

} // namespace Morvane
