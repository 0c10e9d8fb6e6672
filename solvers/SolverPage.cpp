/*
 * Gives a solver body read access to its page's field texts and collects everything it writes into
 * a SolveOutcome owned by the caller. The page holds references to the kind's info, the field
 * texts and the outcome, so it must not outlive them; RunSolver keeps all three alive for the
 * body's whole run. Reads go through ReadNumber with the page's separator, and writes are appended
 * as Write records in call order. Traced notes and results go to the optional SolveTrace only when
 * one is given, and a SolveFailure thrown by the body ends it with the earlier writes kept.
 */
#include "solvers/SolverPage.h"

#include <stdexcept>

namespace Morvane {

SolverPage::SolverPage(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                       SolveOutcome &outcome, SolveTrace *trace)
    : m_info(InfoOf(kind)), m_fields(fields), m_pattern(pattern), m_separator(separator), m_outcome(outcome),
      m_trace(trace)
{
    // Checked before any read, so read(number) can index m_fields for every number from 1 to
    // fieldCount; a kind with 6 fields given 5 texts throws here rather than inside a solver.
    if (fields.size() != static_cast<std::size_t>(m_info.fieldCount))
        throw std::invalid_argument("wrong number of field texts for " + std::string(m_info.cliName));
}

bool SolverPage::hasIncompleteEntry() const
{
    for (const std::string &text : m_fields) {
        if (IsIncompleteEntry(text, m_separator))
            return true;
    }
    return false;
}

Checked SolverPage::read(int number) const
{
    // Numbers count from 1, so field 1 is m_fields[0]; beyond the constructor's size check no
    // range check is made.
    return ReadNumber(m_fields[static_cast<std::size_t>(number - 1)], m_separator);
}

std::vector<Checked> SolverPage::readAll() const
{
    std::vector<Checked> values;
    values.reserve(static_cast<std::size_t>(m_info.fieldCount));
    for (int number = 1; number <= m_info.fieldCount; ++number)
        values.push_back(read(number));
    return values;
}

SquareMatrix SolverPage::readMatrix() const
{
    SquareMatrix matrix{m_info.order};
    // Fills the first order² fields row by row: for order 3, fields 1 to 9 fill entries 0 to 8,
    // and matrix(2, 1) is entries[3], field 4.
    for (int number = 1; number <= m_info.order * m_info.order; ++number)
        matrix.entries[static_cast<std::size_t>(number - 1)] = read(number);
    return matrix;
}

std::string SolverPage::format(Checked value) const
{
    return FormatResult(m_pattern, value.value(), m_separator);
}

void SolverPage::setLabel(int index, std::string text)
{
    // Only queues the write; the window applies the writes later, in the order they were queued.
    m_outcome.writes.push_back(
        {Write::Op::SetText, m_info.resultLabels[static_cast<std::size_t>(index)], std::move(text)});
}

void SolverPage::setResult(int index, Checked value)
{
    setLabel(index, "=" + format(value));
    traceResult(m_info.resultLabels[static_cast<std::size_t>(index)], value);
}

void SolverPage::setConjugatePair(int first, Checked re, Checked im)
{
    // Both captions are formatted together from the same pattern, and the trace records the same
    // real part with imaginary parts +im and -im: re 1, im 2 gives 1 + 2i on label first and 1 -
    // 2i on label first + 1.
    auto [firstCaption, secondCaption] = FormatConjugatePair(m_pattern, re.value(), im.value(), m_separator);
    setLabel(first, std::move(firstCaption));
    setLabel(first + 1, std::move(secondCaption));
    traceResult(m_info.resultLabels[static_cast<std::size_t>(first)], re, im.value());
    traceResult(m_info.resultLabels[static_cast<std::size_t>(first + 1)], re, -im.value());
}

void SolverPage::setAllLabels(std::string_view caption)
{
    for (int index = 0; index < static_cast<int>(m_info.resultLabels.size()); ++index)
        setLabel(index, std::string(caption));
}

void SolverPage::setResultField(int index, std::string text)
{
    m_outcome.writes.push_back(
        {Write::Op::SetText, m_info.resultFields[static_cast<std::size_t>(index)], std::move(text)});
}

void SolverPage::setResultFieldValue(int index, Checked value)
{
    setResultField(index, format(value));
    if (m_trace)
        traceResult(m_info.resultFields[static_cast<std::size_t>(index)], value);
}

void SolverPage::setAllResultFields(std::string_view text)
{
    for (int index = 0; index < static_cast<int>(m_info.resultFields.size()); ++index)
        setResultField(index, std::string(text));
}

void SolverPage::showResultArea()
{
    m_outcome.writes.push_back({Write::Op::ShowResultArea, {}, {}});
}

void SolverPage::hideResultArea()
{
    m_outcome.writes.push_back({Write::Op::HideResultArea, {}, {}});
}

void SolverPage::noteStep(SolveStep step)
{
    // Each call overwrites the last, so the trace keeps only the step noted most recently.
    if (m_trace)
        m_trace->step = step;
}

void SolverPage::note(std::string_view name, Checked value, int index)
{
    // Appended in call order; a repeated name and index is kept twice, and SolveTrace::quantity
    // returns the first.
    if (m_trace)
        m_trace->quantities.push_back({name, index, value.value()});
}

void SolverPage::traceResult(std::string_view control, Checked real, std::optional<Extended> imaginary)
{
    if (m_trace)
        m_trace->results.push_back({std::string(control), real.value(), imaginary});
}

SolveOutcome RunSolver(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                       SolverBody body, SolveTrace *trace)
{
    SolveOutcome outcome;
    SolverPage page(kind, fields, pattern, separator, outcome, trace);
    // Room for one write per result label and result field plus one show or hide of the result
    // area; a body that writes more still works, with reallocation.
    outcome.writes.reserve(page.info().resultLabels.size() + page.info().resultFields.size() + 1);
    try {
        // Only SolveFailure is caught, and any other exception leaves RunSolver; the writes queued
        // before the throw stay in the outcome.
        body(page);
    } catch (const SolveFailure &failure) {
        outcome.failure = failure.message();
    }
    return outcome;
}

} // namespace Morvane
