#pragma once
// What a solver sees of its page: the field texts read through the number rules,
// and the writes to the result controls, collected in the order they are made.
// Internal to the solvers library.

#include "solvers/NumberRules.h"
#include "solvers/SolveTrace.h"
#include "solvers/Solvers.h"

#include <array>
#include <vector>

namespace Morvane {

/// The entries of a square matrix of order 2 to 4, a(r, c) counted from 1.
struct SquareMatrix {
    int order = 0;
    std::array<Checked, 16> entries{};

    Checked operator()(int row, int column) const { return entries[order * (row - 1) + column - 1]; }
};

class SolverPage {
public:
    SolverPage(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
               SolveOutcome &outcome, SolveTrace *trace = nullptr);

    const KindInfo &info() const { return m_info; }

    /// IsIncompleteEntry on the input fields in number order, stopping at the first.
    bool hasIncompleteEntry() const;
    /// ReadNumber of input field `number`, counted from 1.
    Checked read(int number) const;
    /// Every input field read in number order.
    std::vector<Checked> readAll() const;
    /// Every input field read in number order as the matrix of the page.
    SquareMatrix readMatrix() const;
    std::string format(Checked value) const;

    /// Sets result label `index` (in the kind table's order) to a text.
    void setLabel(int index, std::string text);
    /// Sets result label `index` to "=" followed by the formatted value.
    void setResult(int index, Checked value);
    /// Sets labels `first` and `first` + 1 to the conjugate pair re + i*im, re - i*im.
    void setConjugatePair(int first, Checked re, Checked im);
    void setAllLabels(std::string_view caption);
    /// Sets result field `index` (counted from 0, after the input fields).
    void setResultField(int index, std::string text);
    /// Sets result field `index` to the formatted value.
    void setResultFieldValue(int index, Checked value);
    void setAllResultFields(std::string_view text);
    void showResultArea();
    void hideResultArea();

    // Notes for a traced run; without a trace they cost one test.
    void noteStep(SolveStep step);
    void note(std::string_view name, Checked value, int index = 0);

private:
    void traceResult(std::string_view control, Checked real, std::optional<Extended> imaginary = std::nullopt);

    const KindInfo &m_info;
    const FieldTexts &m_fields;
    std::string_view m_pattern;
    std::string_view m_separator;
    SolveOutcome &m_outcome;
    SolveTrace *m_trace;
};

/// Runs a solver on the page's fields; a conversion or arithmetic failure ends it
/// and is reported in the outcome after the writes made before it. A trace, when
/// given, receives the run's notes.
SolveOutcome RunSolver(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                       SolverBody body, SolveTrace *trace = nullptr);

} // namespace Morvane
