/*
 * Dispatches each kind to the solver body its table entry names, with or without a trace, and
 * reads a finished run to tell whether it produced results.
 */
#include "solvers/Solvers.h"

#include "solvers/SolverPage.h"

namespace Morvane {

SolveOutcome Solve(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    return RunSolver(kind, fields, pattern, separator, InfoOf(kind).solver);
}

SolveOutcome SolveTraced(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                         SolveTrace &trace)
{
    // Reset first, so notes left from an earlier run on the same trace cannot mix into this one.
    trace = {};
    return RunSolver(kind, fields, pattern, separator, InfoOf(kind).solver, &trace);
}

std::optional<Extended> SolveTrace::quantity(std::string_view name, int index) const
{
    // Linear search in noting order; the first match wins.
    for (const TracedQuantity &noted : quantities) {
        if (noted.name == name && noted.index == index)
            return noted.value;
    }
    return std::nullopt;
}

bool GaveResults(const SolveOutcome &outcome, const SolveTrace &trace)
{
    // A failure, or a run that noted no step at all, counts as giving no results.
    if (outcome.failure || !trace.step)
        return false;
    switch (*trace.step) {
    case SolveStep::Incomplete:
    case SolveStep::ZeroLeadingCoefficient:
    case SolveStep::ZeroDeterminant:
    case SolveStep::SingularMatrix:
        return false;
    default:
        return true;
    }
}

} // namespace Morvane
