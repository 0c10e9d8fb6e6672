#pragma once
// The eleven problem kinds and the names of their controls. Plain C++: the
// solvers, the result-body builder, morvane-cli and the main window all build
// on this one table.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane {

// In kind-index order (the order of the problem-kind selector).
enum class Kind {
    Quadratic,
    Cubic,
    Linear,
    System2,
    System3,
    Determinant2,
    Determinant3,
    Determinant4,
    Inverse2,
    Inverse3,
    Inverse4,
};

enum class Family { Equation, Determinant, Matrix };

struct KindInfo {
    Kind kind;
    int kindIndex;
    int pageIndex;
    std::string_view typeName;   // selector text, also the stored type name
    std::string_view prefix;     // control prefix, e.g. "KVJ"
    std::string_view cliName;    // morvane-cli's name, e.g. "quadratic"
    int fieldCount;              // input fields edt<prefix>1..fieldCount
    int order;                   // matrix order for determinants and inverses, else 0
    Family family;               // the noun of the add command: equation, determinant, matrix
    std::vector<std::string> resultLabels; // result labels in the order the solver sets them
    int resultFieldCount;        // inverse pages: n*n read-only fields after the input fields
};

inline constexpr int KindCount = 11;

const std::vector<KindInfo> &Kinds();                  // in kind-index order
const KindInfo &InfoOf(Kind kind);
std::optional<Kind> KindFromKindIndex(int kindIndex);  // nullopt outside 0..10
std::optional<Kind> KindFromPageIndex(int pageIndex);
std::optional<Kind> KindFromCliName(std::string_view name);

// "edt" + prefix + number, numbers counted from 1 (result fields continue after the inputs).
std::string FieldName(const KindInfo &info, int number);
std::vector<std::string> InputFieldNames(const KindInfo &info);
std::vector<std::string> ResultFieldNames(const KindInfo &info); // empty except on inverse pages

// Captions of the result controls, UTF-8. "Aˉ¹" is A, U+02C9, U+00B9.
inline constexpr std::string_view IncompleteCaption = "=?";
inline constexpr std::string_view IncompleteDeterminantCaption = "D=?";
inline constexpr std::string_view DeterminantCaptionPrefix = "D=";
inline constexpr std::string_view DivisionByZeroCaption = "= Error! (Division by zero)";
inline constexpr std::string_view InverseCaption = "A\u02C9\u00B9 =";
inline constexpr std::string_view SingularMatrixCaption =
    "A\u02C9\u00B9 = The matrix is singular.\r\n          It does not have an inverse.";

// Every result control of the page (labels in solver order, then result fields)
// with its caption as designed, which is what it shows at program start.
std::vector<std::pair<std::string, std::string>> DesignedCaptions(const KindInfo &info);

// What assistive technology calls each input and result control of the page,
// in words made from the kind's shape: a polynomial's coefficients by power of X
// ("Coefficient of X squared"), a system's by equation and unknown ("Equation 2,
// coefficient of Y"), a matrix's entries by row and column ("Row 1, column 2").
// Input fields in number order, then the result labels, then the result fields.
std::vector<std::pair<std::string, std::string>> SpokenNames(const KindInfo &info);

} // namespace Morvane
