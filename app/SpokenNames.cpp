/*
 * Builds, for a kind from the kind table, the pairs of control name and spoken words, each input
 * field first, then each result label, then each inverse-matrix result field. The words come from
 * the kind's shape: matrix entries by row and column, a polynomial's coefficients by power of X,
 * and a system's coefficients by equation and unknown.
 */
#include "app/SpokenNames.h"

namespace Morvane {

namespace {

// "row 1, column 2" for the entry at `index` (counted by rows from 0) of a matrix of `order`.
std::string EntryWords(int index, int order)
{
    // Counting by rows, index 5 of order 3 gives "row 2, column 3".
    return "row " + std::to_string(index / order + 1) + ", column " + std::to_string(index % order + 1);
}

std::string CoefficientOfPower(int power)
{
    switch (power) {
    case 0:
        return "Constant term";
    case 1:
        return "Coefficient of X";
    case 2:
        return "Coefficient of X squared";
    case 3:
        return "Coefficient of X cubed";
    default:
        return "Coefficient of X to the power " + std::to_string(power);
    }
}

std::string InputWords(const KindInfo &info, int index)
{
    if (info.family != Family::Equation) {
        std::string words = EntryWords(index, info.order);
        // Capitalised because these words begin the name.
        words[0] = 'R';
        return words;
    }
    // Coefficients run from the highest power: with degree 2, index 0 is "Coefficient of X
    // squared" and index 2 is "Constant term".
    if (!IsSystem(info))
        return CoefficientOfPower(info.degree - index);
    // Each equation holds one coefficient per unknown, then its right-hand side. With two unknowns
    // perRow is 3, so index 5 reads "Equation 2, right-hand side".
    const int perRow = int(info.resultLabels.size()) + 1;
    const int column = index % perRow;
    return "Equation " + std::to_string(index / perRow + 1) + ", " +
           (column + 1 < perRow ? "coefficient of " + UnknownName(info, std::size_t(column)) : "right-hand side");
}

std::string ResultLabelWords(const KindInfo &info, std::size_t index)
{
    if (info.family == Family::Determinant)
        return "Determinant";
    if (info.family == Family::Matrix)
        return "Inverse matrix";
    return UnknownName(info, index) + ", " + std::string(info.resultLines[index].spoken);
}

} // namespace

std::vector<std::pair<std::string, std::string>> SpokenNames(const KindInfo &info)
{
    std::vector<std::pair<std::string, std::string>> names;
    for (int index = 0; index < info.fieldCount; ++index)
        names.emplace_back(FieldName(info, index + 1), InputWords(info, index));
    for (std::size_t index = 0; index < info.resultLabels.size(); ++index)
        names.emplace_back(info.resultLabels[index], ResultLabelWords(info, index));
    for (std::size_t index = 0; index < info.resultFields.size(); ++index)
        names.emplace_back(info.resultFields[index], "Inverse, " + EntryWords(int(index), info.order));
    return names;
}

} // namespace Morvane
