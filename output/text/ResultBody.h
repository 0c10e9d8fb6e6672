#pragma once
// The result body of a page: the problem as typed and its results as shown, in
// the per-kind block of lines that the text files and the equation list hold.
// Plain C++; texts are UTF-8.

#include "solvers/KindTable.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

/// Gives the text a control shows, by its object name.
using ControlText = std::function<std::string(std::string_view controlName)>;

/// The body lines of the kind, each control's text copied exactly as shown;
/// every coefficient after the first of an equation line gets a "+" in front
/// unless its text begins with "-".
std::vector<std::string> BuildResultBodyLines(Kind kind, const ControlText &textOf);

/// The four lines that start every text file: "MORVANE <version>", the maker's
/// web address, 39 equals signs and an empty line.
std::vector<std::string> TextFileHeaderLines();

} // namespace Morvane
