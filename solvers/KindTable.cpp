/*
 * Builds the table of problem kinds once and answers every lookup from it. Each row is written out
 * in selector order with designated initialisers. CompleteRow then derives the row's index,
 * polynomial degree, Cramer names and result control names from the written columns. Lookups
 * search the rows by kind, page index, stored code or CLI name. The naming helpers turn a row's
 * prefix and a number into control names, and a row's shape into the words read to assistive
 * technology.
 */
#include "solvers/KindTable.h"

#include "solvers/SolverBodies.h"
#include "solvers/exact/ExactSolvers.h"

#include <cctype>
#include <stdexcept>

// A row that leaves out a column without a default does not compile.
#pragma GCC diagnostic error "-Wmissing-field-initializers"

namespace Morvane {

namespace {

// What the row's columns give: its place, the degree of a polynomial, the
// names of Cramer's determinants, and the result control names (labels
// numbered as the page lays its labels out, and on inverse pages a field per
// input field after the inputs).
void CompleteRow(KindInfo &info, int kindIndex)
{
    info.kindIndex = kindIndex;
    // The degree is one less than the coefficient count: Quadratic 3 fields give 2, Cubic 4 give
    // 3, Linear 2 give 1.
    if (info.family == Family::Equation && !IsSystem(info))
        info.degree = info.fieldCount - 1;
    if (IsSystem(info)) {
        for (const ResultLine &line : info.resultLines) {
            // Each unknown gives 'D' plus the unknown in lower case, with the subscript left out:
            // System2 gives 'Dx' and 'Dy'.
            std::string name = "D";
            for (const char c : line.unknown)
                name += char(std::tolower(static_cast<unsigned char>(c)));
            info.cramerNames.push_back(std::move(name));
        }
    }
    // Numbering starts past the caption labels of all equation rows, equationRows × captions:
    // Quadratic 1 × 3 = 3, System2 2 × 2 = 4, and every determinant or inverse page 1 × 1 = 1.
    int number = info.equationRows * int(info.captions.size());
    if (info.family == Family::Equation) {
        for (const ResultLine &line : info.resultLines) {
            // Each result line first skips the unknown's label and, when there is one, the
            // subscript's label, then takes the next number for its result label. Quadratic: 3 +
            // 2, then 6, gives lblKVJ6; 6 + 2, then 9, gives lblKVJ9. Linear: 2 + 1, then 4, gives
            // lblLNJ4.
            number += line.subscript.empty() ? 1 : 2;
            info.resultLabels.push_back(LabelName(info, ++number));
        }
    } else {
        // Determinant and matrix pages have one result label, right after the caption: lblDETD2 on
        // the 2x2 determinant page.
        info.resultLabels.push_back(LabelName(info, ++number));
    }
    if (info.family == Family::Matrix) {
        // Result fields continue after the inputs, from fieldCount + 1 to 2 × fieldCount: Inverse2
        // gets edtMATD5 to edtMATD8, one for each entry of the inverse.
        for (int number = info.fieldCount + 1; number <= 2 * info.fieldCount; ++number)
            info.resultFields.push_back(FieldName(info, number));
    }
}

std::vector<KindInfo> MakeKinds()
{
    using enum Kind;
    using enum Family;
    using enum TextEncoding;
    using enum Graph;
    // In the order of the problem-kind selector.
    std::vector<KindInfo> kinds = {
        {.kind = Quadratic,
         .storedCode = 0,
         .pageIndex = 0,
         .typeName = "Quadratic Equation",
         .prefix = "KVJ",
         .cliName = "quadratic",
         .solver = SolveQuadratic,
         .exact = SolveQuadraticExactly,
         .working = ExplainQuadratic,
         .family = Equation,
         .encoding = Utf16,
         .noun = "equation",
         .title = "QUADRATIC EQUATION:",
         .heading = "SOLUTIONS:",
         .fieldCount = 3,
         .captions = {"X\u00B2 + ", "X +", "= 0"},
         .graph = Polynomial,
         .turningPoints = QuadraticTurningPoints,
         .resultLines = {{"X", "1", "first root"}, {"X", "2", "second root"}}},
        {.kind = Cubic,
         .storedCode = 1,
         .pageIndex = 5,
         .typeName = "Cubic Equation",
         .prefix = "KBJ",
         .cliName = "cubic",
         .solver = SolveCubic,
         .exact = SolveCubicExactly,
         .working = ExplainCubic,
         .family = Equation,
         .encoding = Utf16,
         .noun = "equation",
         .title = "CUBIC EQUATION:",
         .heading = "SOLUTIONS:",
         .fieldCount = 4,
         .captions = {"X\u00B3 + ", "X\u00B2 + ", "X + ", "= 0"},
         .graph = Polynomial,
         .turningPoints = CubicTurningPoints,
         .resultLines = {{"X", "1", "first root"}, {"X", "2", "second root"}, {"X", "3", "third root"}}},
        {.kind = Linear,
         .storedCode = 2,
         .pageIndex = 6,
         .typeName = "Equation with 1 Unknown",
         .prefix = "LNJ",
         .cliName = "linear",
         .solver = SolveLinear,
         .exact = SolveLinearExactly,
         .working = ExplainLinear,
         .family = Equation,
         .encoding = Windows1252,
         .noun = "equation",
         .title = "EQUATION WITH 1 UNKNOWN:",
         .heading = "SOLUTION:",
         .fieldCount = 2,
         .captions = {"X +", "= 0"},
         .graph = Polynomial,
         .turningPoints = LinearTurningPoints,
         .resultLines = {{"X", "", "solution"}}},
        {.kind = System2,
         .storedCode = 3,
         .pageIndex = 1,
         .typeName = "2 Equations with 2 Unknowns",
         .prefix = "DSD",
         .cliName = "system2",
         .solver = SolveSystem2,
         .exact = SolveSystemExactly,
         .working = ExplainSystem2,
         .family = Equation,
         .encoding = Windows1252,
         .noun = "equation",
         .title = "2 EQUATIONS WITH 2 UNKNOWNS:",
         .heading = "SOLUTIONS:",
         .fieldCount = 6,
         .captions = {"X + ", "Y ="},
         .graph = Lines,
         .equationRows = 2,
         .resultLines = {{"X", "", "solution"}, {"Y", "", "solution"}}},
        {.kind = System3,
         .storedCode = 4,
         .pageIndex = 2,
         .typeName = "3 Equations with 3 Unknowns",
         .prefix = "TST",
         .cliName = "system3",
         .solver = SolveSystem3,
         .exact = SolveSystemExactly,
         .working = ExplainSystem3,
         .family = Equation,
         .encoding = Windows1252,
         .noun = "equation",
         .title = "3 EQUATIONS WITH 3 UNKNOWNS:",
         .heading = "SOLUTIONS:",
         .fieldCount = 12,
         .captions = {"X +", "Y +", "Z ="},
         .graph = None,
         .noGraphHint = "No graph for a system of three equations: its three planes are not drawn.",
         .equationRows = 3,
         .resultLines = {{"X", "", "solution"}, {"Y", "", "solution"}, {"Z", "", "solution"}}},
        {.kind = Determinant2,
         .storedCode = 5,
         .pageIndex = 3,
         .typeName = "Determinant 2x2",
         .prefix = "DETD",
         .cliName = "det2",
         .solver = SolveDeterminant,
         .exact = SolveDeterminantExactly,
         .working = ExplainDeterminant,
         .family = Determinant,
         .encoding = Windows1252,
         .noun = "determinant",
         .title = "DETERMINANT 2x2:",
         .heading = "SOLUTION:",
         .fieldCount = 4,
         .captions = {"D ="},
         .graph = None,
         .noGraphHint = "No graph for a determinant: it is a single number.",
         .order = 2},
        {.kind = Determinant3,
         .storedCode = 6,
         .pageIndex = 4,
         .typeName = "Determinant 3x3",
         .prefix = "DETT",
         .cliName = "det3",
         .solver = SolveDeterminant,
         .exact = SolveDeterminantExactly,
         .working = ExplainDeterminant,
         .family = Determinant,
         .encoding = Windows1252,
         .noun = "determinant",
         .title = "DETERMINANT 3x3:",
         .heading = "SOLUTION:",
         .fieldCount = 9,
         .captions = {"D ="},
         .graph = None,
         .noGraphHint = "No graph for a determinant: it is a single number.",
         .order = 3},
        {.kind = Determinant4,
         .storedCode = 7,
         .pageIndex = 7,
         .typeName = "Determinant 4x4",
         .prefix = "DETC",
         .cliName = "det4",
         .solver = SolveDeterminant,
         .exact = SolveDeterminantExactly,
         .working = ExplainDeterminant,
         .family = Determinant,
         .encoding = Windows1252,
         .noun = "determinant",
         .title = "DETERMINANT 4x4:",
         .heading = "SOLUTION:",
         .fieldCount = 16,
         .captions = {"D ="},
         .graph = None,
         .noGraphHint = "No graph for a determinant: it is a single number.",
         .order = 4},
        {.kind = Inverse2,
         .storedCode = 8,
         .pageIndex = 8,
         .typeName = "Inverse Matrix 2x2",
         .prefix = "MATD",
         .cliName = "inverse2",
         .solver = SolveInverse,
         .exact = SolveInverseExactly,
         .working = ExplainInverse,
         .family = Matrix,
         .encoding = Windows1252,
         .noun = "matrix",
         .title = "MATRIX 2x2:",
         .heading = "INVERSE MATRIX:",
         .fieldCount = 4,
         .captions = {"A ="},
         .graph = None,
         .noGraphHint = "No graph for an inverse matrix.",
         .order = 2},
        {.kind = Inverse3,
         .storedCode = 9,
         .pageIndex = 9,
         .typeName = "Inverse Matrix 3x3",
         .prefix = "MATT",
         .cliName = "inverse3",
         .solver = SolveInverse,
         .exact = SolveInverseExactly,
         .working = ExplainInverse,
         .family = Matrix,
         .encoding = Windows1252,
         .noun = "matrix",
         .title = "MATRIX 3x3:",
         .heading = "INVERSE MATRIX:",
         .fieldCount = 9,
         .captions = {"A ="},
         .graph = None,
         .noGraphHint = "No graph for an inverse matrix.",
         .order = 3},
        {.kind = Inverse4,
         .storedCode = 10,
         .pageIndex = 10,
         .typeName = "Inverse Matrix 4x4",
         .prefix = "MATC",
         .cliName = "inverse4",
         .solver = SolveInverse,
         .exact = SolveInverseExactly,
         .working = ExplainInverse,
         .family = Matrix,
         .encoding = Windows1252,
         .noun = "matrix",
         .title = "MATRIX 4x4:",
         .heading = "INVERSE MATRIX:",
         .fieldCount = 16,
         .captions = {"A ="},
         .graph = None,
         .noGraphHint = "No graph for an inverse matrix.",
         .order = 4},
    };
    // Rows are completed in place after the list is built, so each gets its vector position as
    // kindIndex. KindFromKindIndex relies on that when it indexes the table directly.
    for (std::size_t index = 0; index < kinds.size(); ++index)
        CompleteRow(kinds[index], int(index));
    return kinds;
}

} // namespace

const std::vector<KindInfo> &Kinds()
{
    // A function-local static: the table is built once, on the first call, and lives until the
    // program ends. References into it, such as the one InfoOf returns, therefore stay valid.
    static const std::vector<KindInfo> kinds = MakeKinds();
    return kinds;
}

const KindInfo &InfoOf(Kind kind)
{
    // Linear search. Every Kind enumerator has a row, so the throw below is reached only by a Kind
    // added without a row.
    for (const KindInfo &info : Kinds()) {
        if (info.kind == kind)
            return info;
    }
    throw std::logic_error("a kind without a row in the kind table");
}

std::optional<Kind> KindFromKindIndex(int kindIndex)
{
    // The bounds are checked before indexing: with eleven rows, -1 or 11 give nullopt.
    if (kindIndex < 0 || kindIndex >= int(Kinds().size()))
        return std::nullopt;
    return Kinds()[static_cast<std::size_t>(kindIndex)].kind;
}

std::optional<Kind> KindFromPageIndex(int pageIndex)
{
    // The first matching row wins. The rows' page indices 0 to 10 each occur once, so at most one
    // row matches.
    for (const KindInfo &info : Kinds()) {
        if (info.pageIndex == pageIndex)
            return info.kind;
    }
    return std::nullopt;
}

std::optional<Kind> KindFromStoredCode(int storedCode)
{
    // Stored codes 0 to 10 each occur once in the table, so a code maps to a single kind.
    for (const KindInfo &info : Kinds()) {
        if (info.storedCode == storedCode)
            return info.kind;
    }
    return std::nullopt;
}

std::optional<Kind> KindFromCliName(std::string_view name)
{
    // A plain string_view comparison, so the CLI name must match exactly, case included.
    for (const KindInfo &info : Kinds()) {
        if (info.cliName == name)
            return info.kind;
    }
    return std::nullopt;
}

std::string FieldName(const KindInfo &info, int number)
{
    // The number is not range-checked: numbers above fieldCount name the inverse pages' result
    // fields, so number 5 on Inverse2 gives 'edtMATD5'.
    std::string name = "edt";
    name += info.prefix;
    name += std::to_string(number);
    return name;
}

std::string LabelName(const KindInfo &info, int number)
{
    std::string name = "lbl";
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

const std::vector<std::string> &ResultFieldNames(const KindInfo &info)
{
    return info.resultFields;
}

std::string_view DesignedResultCaption(const KindInfo &info)
{
    // Each Family either returns from the switch or breaks to the return after it, so the function
    // returns a caption even for a value outside the enumerators.
    switch (info.family) {
    case Family::Equation:
        return IncompleteCaption;
    case Family::Determinant:
        return IncompleteDeterminantCaption;
    case Family::Matrix:
        break;
    }
    return InverseCaption;
}

std::vector<std::pair<std::string, std::string>> DesignedCaptions(const KindInfo &info)
{
    // Labels get the family's start caption ('=?', 'D=?' or the inverse caption), while result
    // fields start empty.
    const std::string_view labelCaption = DesignedResultCaption(info);
    std::vector<std::pair<std::string, std::string>> captions;
    for (const std::string &label : info.resultLabels)
        captions.emplace_back(label, labelCaption);
    for (const std::string &field : info.resultFields)
        captions.emplace_back(field, "");
    return captions;
}

namespace {

// "row 1, column 2" for the entry at `index` (counted by rows from 0) of a matrix of `order`.
std::string EntryWords(int index, int order)
{
    // Index 5 of order 3 gives 'row 2, column 3'.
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
        // For powers above 3, used by no current row, the power is spelled as a number.
        return "Coefficient of X to the power " + std::to_string(power);
    }
}

std::string InputWords(const KindInfo &info, int index)
{
    // Determinant and matrix entries are named by row and column with the first letter
    // capitalised: index 1 of a 2x2 gives 'Row 1, column 2'.
    if (info.family != Family::Equation) {
        std::string words = EntryWords(index, info.order);
        words[0] = 'R';
        return words;
    }
    // Polynomial fields run from the highest power down: on the quadratic page index 0 is power 2,
    // 'Coefficient of X squared', and index 2 is the constant term.
    if (!IsSystem(info))
        return CoefficientOfPower(info.degree - index);
    // A system row holds one coefficient per unknown plus the right-hand side. System2 has 3 per
    // row, so index 4 is equation 2, column 1, 'coefficient of Y', and index 5 is its right-hand
    // side.
    const int perRow = int(info.resultLabels.size()) + 1;
    const int column = index % perRow;
    return "Equation " + std::to_string(index / perRow + 1) + ", " +
           (column + 1 < perRow ? "coefficient of " + UnknownName(info, std::size_t(column)) : "right-hand side");
}

std::string ResultLabelWords(const KindInfo &info, std::size_t index)
{
    // Determinant and matrix pages have a single result label, so the index is not used for them.
    if (info.family == Family::Determinant)
        return "Determinant";
    if (info.family == Family::Matrix)
        return "Inverse matrix";
    return UnknownName(info, index) + ", " + std::string(info.resultLines[index].spoken);
}

} // namespace

bool IsSystem(const KindInfo &info)
{
    // Linear has one equation row, so it reads as a polynomial, not a system.
    return info.equationRows > 1;
}

std::string UnknownName(const KindInfo &info, std::size_t index)
{
    // .at throws std::out_of_range for an index past the result lines; determinant and matrix rows
    // have none.
    const ResultLine &line = info.resultLines.at(index);
    return std::string(line.unknown) + std::string(line.subscript);
}

std::vector<std::pair<std::string, std::string>> SpokenNames(const KindInfo &info)
{
    std::vector<std::pair<std::string, std::string>> names;
    // Field names are numbered from 1, while InputWords takes the index from 0.
    for (int index = 0; index < info.fieldCount; ++index)
        names.emplace_back(FieldName(info, index + 1), InputWords(info, index));
    for (std::size_t index = 0; index < info.resultLabels.size(); ++index)
        names.emplace_back(info.resultLabels[index], ResultLabelWords(info, index));
    for (std::size_t index = 0; index < info.resultFields.size(); ++index)
        names.emplace_back(info.resultFields[index], "Inverse, " + EntryWords(int(index), info.order));
    return names;
}

} // namespace Morvane
