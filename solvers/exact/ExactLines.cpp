/*
 * Turns exact answers into printable lines and puts exact step values into the problem's working.
 * ExactLines writes a heading, then either the matrix rows from MatrixRows or one "name = text"
 * line per answer. The first WorkingWithExactSteps works out the steps with ExactWorking and
 * passes them to the second, which hands ExplainProblem a lookup by step name and index.
 */
#include "solvers/exact/ExactLines.h"

#include "solvers/EquationRows.h"
#include "solvers/Insight.h"

#include <algorithm>

namespace Morvane {

namespace {

// What a result label stands for: the equation's unknown, "D" for a determinant.
std::string ResultName(const KindInfo &info, std::size_t index)
{
    return info.family == Family::Determinant ? "D" : UnknownName(info, index);
}

} // namespace

std::vector<std::string> ExactLines(Kind kind, const std::vector<ExactAnswer> &answers)
{
    // The heading always comes first, so empty answers still give two lines: "EXACT:" and "none".
    std::vector<std::string> lines = {"EXACT:"};
    if (answers.empty()) {
        lines.emplace_back("none");
        return lines;
    }
    const KindInfo &info = InfoOf(kind);
    // Matrix answers are taken in order as entries, and MatrixRows lays them out by info.order.
    if (info.family == Family::Matrix) {
        std::vector<std::string> entries;
        for (const ExactAnswer &answer : answers)
            entries.push_back(answer.text);
        const std::vector<std::string> rows = MatrixRows(entries, info.order);
        lines.insert(lines.end(), rows.begin(), rows.end());
        return lines;
    }
    for (std::size_t index = 0; index < answers.size(); ++index)
        lines.push_back(ResultName(info, index) + " = " + answers[index].text);
    return lines;
}

std::vector<std::string> WorkingWithExactSteps(Kind kind, const FieldTexts &fields, std::string_view pattern,
                                               std::string_view separator)
{
    return WorkingWithExactSteps(kind, fields, pattern, separator, ExactWorking(kind, fields, separator));
}

std::vector<std::string> WorkingWithExactSteps(Kind kind, const FieldTexts &fields, std::string_view pattern,
                                               std::string_view separator, const std::vector<ExactStep> &steps)
{
    // The first step matching both name and index wins; an empty string means the step has no
    // exact value.
    const auto exactStep = [&steps](std::string_view name, int index) {
        const auto step = std::find_if(steps.begin(), steps.end(),
                                       [&](const ExactStep &s) { return s.name == name && s.index == index; });
        return step == steps.end() ? std::string() : step->text;
    };
    return ExplainProblem(kind, fields, pattern, separator, exactStep).working;
}

} // namespace Morvane
