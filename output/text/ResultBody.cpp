/*
 * Builds the text block for a solved problem: a title, the problem as its controls show it, an
 * empty line, a heading and the results. Every text comes through the ControlText callback by
 * control name, so the caller decides where texts are read from. Equation rows go through
 * EquationRows, while matrices and determinants go through AddMatrixRows.
 */
#include "output/text/ResultBody.h"

#include "MakerSettings.h"
#include "solvers/EquationRows.h"

namespace Morvane {

namespace {

// The matrix of the fields numbered from `first`, a line per row.
void AddMatrixRows(std::vector<std::string> &lines, const KindInfo &info, int first, const ControlText &textOf)
{
    // Fields first to first + order² − 1 are read in numbering order, so order 3 reads nine
    // fields.
    std::vector<std::string> entries;
    for (int index = 0; index < info.order * info.order; ++index)
        entries.push_back(textOf(FieldName(info, first + index)));
    for (std::string &row : MatrixRows(entries, info.order))
        lines.push_back(std::move(row));
}

} // namespace

std::vector<std::string> BuildResultBodyLines(Kind kind, const ControlText &textOf)
{
    const KindInfo &info = InfoOf(kind);
    std::vector<std::string> lines = {std::string(info.title)};
    if (info.family == Family::Equation) {
        std::vector<std::string> texts;
        for (const std::string &name : InputFieldNames(info))
            texts.push_back(textOf(name));
        for (std::string &row : EquationRows(info, texts, EquationUnknowns(info, PowerNotation::Superscript)))
            lines.push_back(std::move(row));
    } else {
        AddMatrixRows(lines, info, 1, textOf);
    }
    lines.emplace_back();
    lines.emplace_back(info.heading);
    switch (info.family) {
    case Family::Equation:
        for (std::size_t index = 0; index < info.resultLines.size(); ++index)
            lines.push_back(UnknownName(info, index) + textOf(info.resultLabels[index]));
        break;
    case Family::Determinant:
        lines.push_back(textOf(info.resultLabels.front()));
        break;
    case Family::Matrix:
        // The result matrix's fields are numbered right after the fieldCount input fields.
        AddMatrixRows(lines, info, info.fieldCount + 1, textOf);
        break;
    }
    return lines;
}

std::vector<std::string> TextFileHeaderLines()
{
    return {std::string("MORVANE ") + Maker::ProgramVersion, Maker::WebsiteAddress, std::string(39, '='), ""};
}

} // namespace Morvane
