#include "solvers/EquationRows.h"

namespace Morvane {

std::vector<std::string> EquationUnknowns(const KindInfo &info, std::string_view square, std::string_view cube)
{
    std::vector<std::string> unknowns;
    if (IsSystem(info)) {
        for (std::size_t i = 0; i < info.resultLabels.size(); ++i)
            unknowns.push_back(UnknownName(info, i));
        return unknowns;
    }
    for (int power = info.fieldCount - 1; power >= 0; --power) {
        const std::string_view powers[] = {"", "", square, cube};
        unknowns.push_back(power == 0 ? "" : "X" + std::string(powers[power]));
    }
    return unknowns;
}

std::vector<std::string> EquationRows(const KindInfo &info, const std::vector<std::string> &texts,
                                      const std::vector<std::string> &unknowns)
{
    const int rows = info.equationRows;
    const int perRow = info.fieldCount / rows;
    const int terms = IsSystem(info) ? perRow - 1 : perRow;
    std::vector<std::string> equations;
    for (int row = 0; row < rows; ++row) {
        std::string equation;
        for (int term = 0; term < terms; ++term) {
            const std::string &text = texts[static_cast<std::size_t>(row * perRow + term)];
            if (term > 0 && !text.starts_with('-'))
                equation += '+';
            equation += text + unknowns[static_cast<std::size_t>(term)];
        }
        equation += "=" + (IsSystem(info) ? texts[static_cast<std::size_t>(row * perRow + terms)] : std::string("0"));
        equations.push_back(std::move(equation));
    }
    return equations;
}

std::vector<std::string> MatrixRows(const std::vector<std::string> &entries, int order)
{
    std::vector<std::string> lines;
    for (int row = 0; row < order; ++row) {
        std::string line = "|";
        for (int column = 0; column < order; ++column)
            line += entries[static_cast<std::size_t>(row * order + column)] + "|";
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Morvane
