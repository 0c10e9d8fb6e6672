/*
 * Produces exact answers only when the ordinary decimal run on the same fields gave results, so
 * exact forms never stand beside a failure or a no-result caption. SolveExact runs the decimal
 * solver with a trace, reads each field as a GMP rational and hands the values to the exact solver
 * that the kind table names. For equations in one unknown it then reorders the exact roots to
 * match the decimal ones. Each public entry point solves afresh and converts the solution to text
 * and LaTeX, and ExactFormsOf does both conversions from one solve.
 */
#include "solvers/exact/ExactAnswers.h"

#include "solvers/SolveTrace.h"
#include "solvers/exact/ExactNotation.h"
#include "solvers/exact/ExactNumber.h"
#include "solvers/exact/ExactSolvers.h"
#include "solvers/exact/RootPairing.h"

namespace Morvane {

namespace {

// The decimal run, when it wrote its results: the exact answers stand beside them
// and nowhere else.
std::optional<SolveTrace> DecimalRun(Kind kind, const FieldTexts &fields, std::string_view separator)
{
    SolveTrace trace;
    // Only the trace and the outcome's failure are used here, not the captions, so no decimal
    // pattern is passed.
    const SolveOutcome outcome = SolveTraced(kind, fields, "", separator, trace);
    if (!GaveResults(outcome, trace))
        return std::nullopt;
    return trace;
}

// An equation in one unknown: its results are the roots of one polynomial, which
// the exact and the decimal solvers need not find in the same order.
bool ResultsAreRoots(const KindInfo &info)
{
    // Systems are excluded: their results belong to fixed unknowns, so exact and decimal results
    // already match control by control.
    return info.family == Family::Equation && !IsSystem(info);
}

std::vector<ExactAnswer> AnswersOf(const ExactSolution &solution)
{
    std::vector<ExactAnswer> answers;
    for (const ExactResult &result : solution.results)
        answers.push_back({result.control, ExactText(result.value), ExactLatex(result.value)});
    return answers;
}

std::vector<ExactStep> StepsOf(const ExactSolution &solution)
{
    std::vector<ExactStep> steps;
    for (const ExactQuantity &quantity : solution.working)
        steps.push_back(
            {std::string(quantity.name), quantity.index, ExactText(quantity.value), ExactLatex(quantity.value)});
    return steps;
}

} // namespace

std::optional<ExactSolution> SolveExact(Kind kind, const FieldTexts &fields, std::string_view separator)
{
    const std::optional<SolveTrace> decimal = DecimalRun(kind, fields, separator);
    if (!decimal)
        return std::nullopt;
    Rationals values;
    values.reserve(fields.size());
    for (const std::string &text : fields) {
        std::optional<mpq_class> value = ReadExact(text, separator);
        // Any field that cannot be read exactly, such as one too long for an exact form, gives no
        // exact solution at all.
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    const KindInfo &info = InfoOf(kind);
    std::optional<ExactSolution> solution = info.exact(info, values);
    // Pairing is needed only for roots, which the exact and decimal solvers may find in different
    // orders; it matches each exact root to the control holding its decimal root.
    if (solution && ResultsAreRoots(info))
        PairWithDecimalRoots(solution->results, decimal->results);
    return solution;
}

std::vector<ExactAnswer> ExactAnswers(Kind kind, const FieldTexts &fields, std::string_view separator)
{
    std::vector<ExactAnswer> answers;
    if (const std::optional<ExactSolution> solution = SolveExact(kind, fields, separator))
        answers = AnswersOf(*solution);
    return answers;
}

std::vector<ExactStep> ExactWorking(Kind kind, const FieldTexts &fields, std::string_view separator)
{
    std::vector<ExactStep> steps;
    if (const std::optional<ExactSolution> solution = SolveExact(kind, fields, separator))
        steps = StepsOf(*solution);
    return steps;
}

ExactForms ExactFormsOf(Kind kind, const FieldTexts &fields, std::string_view separator)
{
    ExactForms forms;
    if (const std::optional<ExactSolution> solution = SolveExact(kind, fields, separator))
        forms = {AnswersOf(*solution), StepsOf(*solution)};
    return forms;
}

} // namespace Morvane
