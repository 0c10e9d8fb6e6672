#include "solvers/KindTable.h"

#include <array>

namespace Morvane {

const std::vector<KindInfo> &Kinds()
{
    using enum Kind;
    using enum Family;
    static const std::vector<KindInfo> kinds = {
        {Quadratic, 0, 0, "Quadratic Equation", "KVJ", "quadratic", 3, 0, Equation, {"lblKVJ6", "lblKVJ9"}, 0},
        {Cubic, 1, 5, "Cubic Equation", "KBJ", "cubic", 4, 0, Equation, {"lblKBJ7", "lblKBJ10", "lblKBJ13"}, 0},
        {Linear, 2, 6, "Equation with 1 Unknown", "LNJ", "linear", 2, 0, Equation, {"lblLNJ4"}, 0},
        {System2, 3, 1, "2 Equations with 2 Unknowns", "DSD", "system2", 6, 0, Equation, {"lblDSD6", "lblDSD8"}, 0},
        {System3, 4, 2, "3 Equations with 3 Unknowns", "TST", "system3", 12, 0, Equation,
         {"lblTST11", "lblTST13", "lblTST15"}, 0},
        {Determinant2, 5, 3, "Determinant 2x2", "DETD", "det2", 4, 2, Determinant, {"lblDETD2"}, 0},
        {Determinant3, 6, 4, "Determinant 3x3", "DETT", "det3", 9, 3, Determinant, {"lblDETT2"}, 0},
        {Determinant4, 7, 7, "Determinant 4x4", "DETC", "det4", 16, 4, Determinant, {"lblDETC2"}, 0},
        {Inverse2, 8, 8, "Inverse Matrix 2x2", "MATD", "inverse2", 4, 2, Matrix, {"lblMATD2"}, 4},
        {Inverse3, 9, 9, "Inverse Matrix 3x3", "MATT", "inverse3", 9, 3, Matrix, {"lblMATT2"}, 9},
        {Inverse4, 10, 10, "Inverse Matrix 4x4", "MATC", "inverse4", 16, 4, Matrix, {"lblMATC2"}, 16},
    };
    return kinds;
}

const KindInfo &InfoOf(Kind kind)
{
    return Kinds()[static_cast<std::size_t>(kind)];
}

std::optional<Kind> KindFromKindIndex(int kindIndex)
{
    if (kindIndex < 0 || kindIndex >= KindCount)
        return std::nullopt;
    return Kinds()[static_cast<std::size_t>(kindIndex)].kind;
}

std::optional<Kind> KindFromPageIndex(int pageIndex)
{
    for (const KindInfo &info : Kinds()) {
        if (info.pageIndex == pageIndex)
            return info.kind;
    }
    return std::nullopt;
}

std::optional<Kind> KindFromCliName(std::string_view name)
{
    for (const KindInfo &info : Kinds()) {
        if (info.cliName == name)
            return info.kind;
    }
    return std::nullopt;
}

std::string FieldName(const KindInfo &info, int number)
{
    std::string name = "edt";
    name += info.prefix;
    name += std::to_string(number);
    return name;
}

std::vector<std::string> InputFieldNames(const KindInfo &info)
{
    std::vector<std::string> names;
    for (int number = 1; number <= info.fieldCount; ++number)
        names.push_back(FieldName(info, number));
    return names;
}

std::vector<std::string> ResultFieldNames(const KindInfo &info)
{
    std::vector<std::string> names;
    for (int number = info.fieldCount + 1; number <= info.fieldCount + info.resultFieldCount; ++number)
        names.push_back(FieldName(info, number));
    return names;
}

std::vector<std::pair<std::string, std::string>> DesignedCaptions(const KindInfo &info)
{
    const std::string_view labelCaption = info.family == Family::Equation      ? IncompleteCaption
                                          : info.family == Family::Determinant ? IncompleteDeterminantCaption
                                                                               : InverseCaption;
    std::vector<std::pair<std::string, std::string>> captions;
    for (const std::string &label : info.resultLabels)
        captions.emplace_back(label, labelCaption);
    for (std::string &field : ResultFieldNames(info))
        captions.emplace_back(std::move(field), "");
    return captions;
}

namespace {

constexpr std::array<std::string_view, 3> Unknowns = {"X", "Y", "Z"};
constexpr std::array<std::string_view, 3> Ordinals = {"first", "second", "third"};

std::string UnknownName(std::size_t index)
{
    return index < Unknowns.size() ? std::string(Unknowns[index]) : "unknown " + std::to_string(index + 1);
}

// "row 1, column 2" for the entry at `index` (counted by rows from 0) of a matrix of `order`.
std::string EntryWords(int index, int order)
{
    return "row " + std::to_string(index / order + 1) + ", column " + std::to_string(index % order + 1);
}

// A system of n linear equations has n rows of n coefficients and a right-hand
// side (a·X + b·Y = c); a polynomial of degree n has n + 1 coefficients and n
// roots (a·X² + b·X + c = 0). A linear equation in X fits both and reads as a
// polynomial.
bool IsLinearSystem(const KindInfo &info)
{
    const int unknowns = int(info.resultLabels.size());
    return unknowns > 1 && info.fieldCount == unknowns * (unknowns + 1);
}

std::string CoefficientOfPower(int power)
{
    switch (power) {
    case 0: return "Constant term";
    case 1: return "Coefficient of X";
    case 2: return "Coefficient of X squared";
    case 3: return "Coefficient of X cubed";
    default: return "Coefficient of X to the power " + std::to_string(power);
    }
}

std::string InputWords(const KindInfo &info, int index)
{
    if (info.family != Family::Equation) {
        std::string words = EntryWords(index, info.order);
        words[0] = 'R';
        return words;
    }
    if (!IsLinearSystem(info))
        return CoefficientOfPower(info.fieldCount - 1 - index);
    const int perRow = int(info.resultLabels.size()) + 1;
    const int column = index % perRow;
    return "Equation " + std::to_string(index / perRow + 1) + ", " +
           (column + 1 < perRow ? "coefficient of " + UnknownName(std::size_t(column)) : "right-hand side");
}

std::string ResultLabelWords(const KindInfo &info, std::size_t index)
{
    if (info.family == Family::Determinant)
        return "Determinant";
    if (info.family == Family::Matrix)
        return "Inverse matrix";
    if (IsLinearSystem(info) || info.resultLabels.size() == 1)
        return UnknownName(index) + ", solution";
    const std::string root = index < Ordinals.size() ? std::string(Ordinals[index]) + " root" : "root " + std::to_string(index + 1);
    return "X" + std::to_string(index + 1) + ", " + root;
}

} // namespace

std::vector<std::pair<std::string, std::string>> SpokenNames(const KindInfo &info)
{
    std::vector<std::pair<std::string, std::string>> names;
    for (int index = 0; index < info.fieldCount; ++index)
        names.emplace_back(FieldName(info, index + 1), InputWords(info, index));
    for (std::size_t index = 0; index < info.resultLabels.size(); ++index)
        names.emplace_back(info.resultLabels[index], ResultLabelWords(info, index));
    for (int index = 0; index < info.resultFieldCount; ++index)
        names.emplace_back(FieldName(info, info.fieldCount + 1 + index), "Inverse, " + EntryWords(index, info.order));
    return names;
}

} // namespace Morvane
