#include "solvers/KindTable.h"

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

} // namespace Morvane
