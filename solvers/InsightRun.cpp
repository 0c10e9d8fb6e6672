/*
 * Runs a problem once through the traced solver and answers the insight functions from that one
 * run: its trace, its outcome and, when results were written, every field read as a number. Values
 * are formatted either with the page's pattern or at a fixed count of significant digits. The free
 * functions name coefficients, lay out a square grid of texts, and flag a determinant smaller than
 * the rounding error its expansion can carry.
 */
#include "solvers/InsightRun.h"

#include <algorithm>
#include <cmath>

namespace Morvane {

namespace {

// The order of the square matrix of coefficients (systems) or entries.
int CoefficientOrder(const KindInfo &info)
{
    // Systems have order 0, so the number of result labels stands in: System3 gives 3.
    return info.order > 0 ? info.order : static_cast<int>(info.resultLabels.size());
}

} // namespace

// m_trace is declared before m_outcome, so it already exists when SolveTraced fills it here. The
// kind info, the fields and the pattern are held by reference or view, so they must outlive the
// run.
ExplainedRun::ExplainedRun(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
    : m_info(InfoOf(kind)), m_fields(fields), m_pattern(pattern), m_separator(separator),
      m_outcome(SolveTraced(kind, fields, pattern, separator, m_trace))
{
    // An unsolved run keeps its inputs empty, so input() must not be called on it.
    if (!solved())
        return;
    // The solver has read every field already, so none of these throws.
    for (const std::string &text : fields)
        m_inputs.push_back(ReadNumber(text, separator));
}

bool ExplainedRun::solved() const
{
    return GaveResults(m_outcome, m_trace);
}

std::string ExplainedRun::shown(Extended value) const
{
    return FormatResult(m_pattern, value, m_separator);
}

std::string ExplainedRun::full(Extended value) const
{
    return FormatSignificant(value, 18, m_separator);
}

std::string ExplainedRun::brief(Extended value) const
{
    return FormatSignificant(value, 4, m_separator);
}

std::string ExplainedRun::written(std::string_view control) const
{
    std::string text;
    for (const Write &write : m_outcome.writes) {
        if (write.op == Write::Op::SetText && write.control == control)
            text = write.text;
    }
    // The last SetText to the control wins. A '=' is cut only when no space follows it, so '=5'
    // gives '5' but '= Error! (Division by zero)' stays whole.
    return text.starts_with('=') && !text.starts_with("= ") ? text.substr(1) : text;
}

int ExplainedRun::firstIncompleteField() const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (IsIncompleteEntry(m_fields[i], m_separator))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string CoefficientName(const KindInfo &info, int number)
{
    if (info.order > 0) {
        // Numbers run row by row from 1: number 6 of order 3 gives row 2, column 3, 'a23'.
        const int row = (number - 1) / info.order + 1;
        const int column = (number - 1) % info.order + 1;
        return "a" + std::to_string(row) + std::to_string(column);
    }
    // System2 has 6 / 2 = 3 fields per row, so number 5 gives 'b2'. On the quadratic page number 3
    // gives 'c'.
    const int perRow = info.fieldCount / info.equationRows;
    std::string name(1, static_cast<char>('a' + (number - 1) % perRow));
    if (IsSystem(info))
        name += std::to_string((number - 1) / perRow + 1);
    return name;
}

std::vector<std::string> GridRows(const std::vector<std::string> &cells, int order)
{
    // Every column gets the same width: cells {1, -12, 3, 4} of order 2 give '|   1 -12 |' and '|
    // 3   4 |'.
    std::size_t width = 0;
    for (const std::string &cell : cells)
        width = std::max(width, cell.size());
    std::vector<std::string> rows;
    for (int row = 0; row < order; ++row) {
        std::string line = "|";
        for (int column = 0; column < order; ++column) {
            const std::string &cell = cells[static_cast<std::size_t>(row * order + column)];
            line += ' ' + std::string(width - cell.size(), ' ') + cell;
        }
        rows.push_back(line + " |");
    }
    return rows;
}

Extended DeterminantRoundingLimit(const std::vector<Extended> &entries, int order, int columns)
{
    Extended limit = 64 * std::numeric_limits<Extended>::epsilon();
    for (int row = 0; row < order; ++row) {
        Extended squares = 0;
        for (int column = 0; column < order; ++column) {
            const Extended entry = entries[static_cast<std::size_t>(row * columns + column)];
            squares += entry * entry;
        }
        // The product of the row lengths bounds |D| (Hadamard's inequality). A zero row makes the
        // limit 0, so no determinant falls below it.
        limit *= std::sqrt(squares);
    }
    return limit;
}

Extended DeterminantRoundingLimit(const ExplainedRun &run)
{
    const int order = CoefficientOrder(run.info());
    // Each row holds fieldCount / order columns, 3 for System2, so only the first order columns
    // are used and a system's right-hand side is left out.
    return DeterminantRoundingLimit(run.inputs(), order, run.info().fieldCount / order);
}

std::string TinyDeterminantNote(const ExplainedRun &run, Extended determinant)
{
    // There is no note for an exact zero or for an unsolved run, which has no inputs to measure.
    if (determinant == 0 || run.inputs().empty())
        return {};
    const Extended limit = DeterminantRoundingLimit(run);
    if (std::fabs(determinant) >= limit)
        return {};
    return "Note: |D| is below " + RoundingLimitText(run, limit) +
           ", the rounding error of the expansion for entries of this size: the matrix may well be singular in "
           "exact arithmetic.";
}

std::string RoundingLimitText(const ExplainedRun &run, Extended limit)
{
    const int order = CoefficientOrder(run.info());
    return "64\u00B7\u03B5\u00B7\u2016row 1\u2016\u00B7\u2026\u00B7\u2016row " + std::to_string(order) +
           "\u2016 = " + run.brief(limit) + " (\u03B5 = 2^-63, \u2016row\u2016 the Euclidean length of a row)";
}

} // namespace Morvane
