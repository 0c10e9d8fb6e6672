#pragma once
// A traced solver run as the insight functions read it, and the wording they
// share. Internal to the solvers library.

#include "rules/NumberRules.h"
#include "solvers/Insight.h"
#include "solvers/SolveTrace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

class ExplainedRun {
public:
    ExplainedRun(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator);

    const KindInfo &info() const { return m_info; }
    const FieldTexts &fields() const { return m_fields; }
    std::string_view separator() const { return m_separator; }
    const std::optional<std::string> &failure() const { return m_outcome.failure; }
    std::optional<SolveStep> step() const { return m_trace.step; }
    const std::vector<TracedResult> &results() const { return m_trace.results; }
    std::optional<Extended> quantity(std::string_view name, int index = 0) const
    {
        return m_trace.quantity(name, index);
    }
    /// True when the run wrote its results: complete, no zero divisor, no failure.
    bool solved() const;
    /// Every input field as read, in number order; empty unless solved.
    const std::vector<Extended> &inputs() const { return m_inputs; }
    /// Input field `number` (from 1) as read.
    Extended input(int number) const { return m_inputs[static_cast<std::size_t>(number - 1)]; }

    /// The value as a caption shows it (the pattern's decimals).
    std::string shown(Extended value) const;
    /// The value at 18 significant digits.
    std::string full(Extended value) const;
    /// A check's value at four significant digits.
    std::string brief(Extended value) const;
    /// The text the run wrote to the control, without a caption's leading "=".
    std::string written(std::string_view control) const;
    /// The number of the first incomplete input field, 0 when there is none.
    int firstIncompleteField() const;

private:
    const KindInfo &m_info;
    const FieldTexts &m_fields;
    std::string_view m_pattern;
    std::string_view m_separator;
    SolveTrace m_trace;
    SolveOutcome m_outcome;
    std::vector<Extended> m_inputs;
};

/// "a", "b", ... for an equation, "a1", "b1", ... for a system, "a11", ... for a matrix.
std::string CoefficientName(const KindInfo &info, int number);
/// The rows of a square grid of texts, the columns right-aligned between bars.
std::vector<std::string> GridRows(const std::vector<std::string> &cells, int order);

/// 64·ε·‖row 1‖·…·‖row n‖ over the first `order` columns of each row of
/// `columns` entries: a determinant of smaller magnitude is within the rounding
/// error of its expansion for entries of that size.
Extended DeterminantRoundingLimit(const std::vector<Extended> &entries, int order, int columns);
/// That limit for the run's square matrix of coefficients or entries.
Extended DeterminantRoundingLimit(const ExplainedRun &run);
/// "64·ε·‖row 1‖·…·‖row n‖ = <limit> (...)", the limit and what it is made of.
std::string RoundingLimitText(const ExplainedRun &run, Extended limit);
/// The note for a determinant of the run's coefficients below that limit, or ""
/// when it is zero or above.
std::string TinyDeterminantNote(const ExplainedRun &run, Extended determinant);

/// Why the run has no result, "" when it has one.
std::string NoResultReason(const ExplainedRun &run);
/// The full-precision value and the checks of every result written.
std::vector<ResultDetail> ResultDetails(const ExplainedRun &run);
/// The working lines of the run, with the exact values of its steps when `exactStep` is given.
std::vector<std::string> WorkingLines(const ExplainedRun &run, const ExactStepText &exactStep = {});

} // namespace Morvane
