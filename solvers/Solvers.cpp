#include "solvers/Solvers.h"

#include "solvers/SolverBodies.h"
#include "solvers/Utf8.h"

#include <array>

namespace Morvane {

namespace {

// In kind-index order.
constexpr std::array<SolverBody, KindCount> Bodies = {
    SolveQuadratic,   SolveCubic,       SolveLinear,   SolveSystem2, SolveSystem3,  SolveDeterminant,
    SolveDeterminant, SolveDeterminant, SolveInverse,  SolveInverse, SolveInverse,
};

} // namespace

SolverBody SolverBodyOf(Kind kind)
{
    return Bodies[static_cast<std::size_t>(kind)];
}

SolveOutcome Solve(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    return RunSolver(kind, fields, pattern, separator, SolverBodyOf(kind));
}

SolveOutcome SolveTraced(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                         SolveTrace &trace)
{
    trace = {};
    return RunSolver(kind, fields, pattern, separator, SolverBodyOf(kind), &trace);
}

std::optional<Extended> SolveTrace::quantity(std::string_view name, int index) const
{
    for (const TracedQuantity &noted : quantities) {
        if (noted.name == name && noted.index == index)
            return noted.value;
    }
    return std::nullopt;
}

bool TakesFullStop(std::string_view message)
{
    char32_t last = 0;
    for (std::size_t at = 0; at < message.size();)
        last = NextCodePoint(message, at);
    return last > U'.';
}

std::string WithFullStop(std::string message)
{
    if (TakesFullStop(message))
        message += '.';
    return message;
}

} // namespace Morvane
