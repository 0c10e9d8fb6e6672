#pragma once
// The computation of every kind. It takes the page's input field texts (in field
// number order), the decimal pattern and the decimal separator, and returns the
// ordered writes a window applies to its result controls, plus the failure that
// stopped the computation, if any. Writes made before a failure are kept, as the
// page keeps them.

#include "solvers/KindTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

struct Write {
    enum class Op { SetText, ShowResultArea, HideResultArea };
    Op op = Op::SetText;
    std::string control; // object name of the result control (SetText only)
    std::string text;    // UTF-8
};

struct SolveOutcome {
    std::vector<Write> writes;
    // Conversion or arithmetic message as raised, without the full stop that the
    // general error report adds (see rules/FullStop.h).
    std::optional<std::string> failure;
};

using FieldTexts = std::vector<std::string>;

// Runs the kind's solver on the page's field texts, one text per input field.
SolveOutcome Solve(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator);

} // namespace Morvane
