/*
 * Builds the text rows of an equation or matrix page. EquationUnknowns gives the suffix after each
 * coefficient, and EquationRows joins each row's field texts with those suffixes, signs and a
 * right-hand side. MatrixRows lays entries out between bars. Field texts are used as typed, never
 * read as numbers.
 */
#include "solvers/EquationRows.h"

namespace Morvane {

namespace {

std::string PowerOfX(int power, PowerNotation notation)
{
    // Power 0 gives no suffix, so the constant term shows only its coefficient.
    if (power == 0)
        return "";
    if (power == 1)
        return "X";
    const std::string digits = std::to_string(power);
    if (notation == PowerNotation::Latex)
        return "X^{" + digits + "}";
    // The table is indexed by digit value, so power 10 gives "X" followed by superscript one and
    // superscript zero.
    static constexpr std::string_view Superscripts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                                        "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string text = "X";
    for (const char digit : digits)
        text += Superscripts[digit - '0'];
    return text;
}

} // namespace

std::vector<std::string> EquationUnknowns(const KindInfo &info, PowerNotation notation)
{
    std::vector<std::string> unknowns;
    if (IsSystem(info)) {
        for (std::size_t i = 0; i < info.resultLabels.size(); ++i)
            unknowns.push_back(UnknownName(info, i));
        return unknowns;
    }
    // Powers run from the degree down to 0, so a cubic gets X³, X², X and "".
    for (int power = info.degree; power >= 0; --power)
        unknowns.push_back(PowerOfX(power, notation));
    return unknowns;
}

std::vector<std::string> EquationRows(const KindInfo &info, const std::vector<std::string> &texts,
                                      const std::vector<std::string> &unknowns)
{
    const int rows = info.equationRows;
    // Each row holds perRow fields, and in a system the last one is the right-hand side. Two
    // equations in 6 fields give perRow 3 and terms 2.
    const int perRow = info.fieldCount / rows;
    const int terms = IsSystem(info) ? perRow - 1 : perRow;
    std::vector<std::string> equations;
    for (int row = 0; row < rows; ++row) {
        std::string equation;
        for (int term = 0; term < terms; ++term) {
            const std::string &text = texts[static_cast<std::size_t>(row * perRow + term)];
            // A text already starting with '-' carries its own sign. The first term never gets a
            // '+'.
            if (term > 0 && !text.starts_with('-'))
                equation += '+';
            equation += text + unknowns[static_cast<std::size_t>(term)];
        }
        // An equation in one unknown is set equal to 0; a system takes the row's last field.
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
        // Entries are counted by rows, so entry row * order + column lands in that cell.
        for (int column = 0; column < order; ++column)
            line += entries[static_cast<std::size_t>(row * order + column)] + "|";
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace Morvane
