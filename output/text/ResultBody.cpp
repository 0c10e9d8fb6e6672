#include "output/text/ResultBody.h"

#include "MakerSettings.h"

namespace Morvane {

namespace {

// "|a|b|...|", one line per matrix row, of the fields numbered from `first`.
void AddMatrixRows(std::vector<std::string> &lines, const KindInfo &info, int first, const ControlText &textOf)
{
    for (int row = 0; row < info.order; ++row) {
        std::string line = "|";
        for (int column = 0; column < info.order; ++column)
            line += textOf(FieldName(info, first + row * info.order + column)) + "|";
        lines.push_back(std::move(line));
    }
}

// An equation row as the page shows it, without spaces: each coefficient and
// the caption after it. A caption ending in "+" leaves the "+" to the next
// coefficient, which shows its own sign instead when it begins with "-".
void AddEquationRows(std::vector<std::string> &lines, const KindInfo &info, const ControlText &textOf)
{
    const int perRow = info.fieldCount / info.equationRows;
    int number = 0;
    for (int row = 0; row < info.equationRows; ++row) {
        std::string line;
        bool plusPending = false;
        for (int column = 0; column < perRow; ++column) {
            const std::string value = textOf(FieldName(info, ++number));
            if (plusPending && !value.starts_with('-'))
                line += '+';
            line += value;
            plusPending = false;
            if (column >= int(info.captions.size()))
                continue;
            for (const char c : info.captions[std::size_t(column)]) {
                if (c != ' ')
                    line += c;
            }
            if (line.ends_with('+')) {
                line.pop_back();
                plusPending = true;
            }
        }
        lines.push_back(std::move(line));
    }
}

} // namespace

std::vector<std::string> BuildResultBodyLines(Kind kind, const ControlText &textOf)
{
    const KindInfo &info = InfoOf(kind);
    std::vector<std::string> lines = {std::string(info.title)};
    if (info.family == Family::Equation)
        AddEquationRows(lines, info, textOf);
    else
        AddMatrixRows(lines, info, 1, textOf);
    lines.emplace_back();
    lines.emplace_back(info.heading);
    switch (info.family) {
    case Family::Equation:
        for (std::size_t index = 0; index < info.resultLines.size(); ++index) {
            const ResultLine &line = info.resultLines[index];
            lines.push_back(std::string(line.unknown) + std::string(line.subscript) + textOf(info.resultLabels[index]));
        }
        break;
    case Family::Determinant:
        lines.push_back(textOf(info.resultLabels.front()));
        break;
    case Family::Matrix:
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
