#pragma once
// The problem kinds, one row each: every fact of a kind is a column of its row
// or is made from its columns when the table is built. Plain C++: the solvers,
// the exact engine, the graphs, the result-body builder, morvane-cli and the
// main window all build on this one table.
//
// How to add a kind: give it a name in Kind and a row in KindTable.cpp at its
// place in the selector (every column without a default must be given, or
// KindTable.cpp does not compile), with its storedCode the next unused one so
// that the settings kept so far keep their meaning, and its pageIndex the next
// page. Then write what the row names: its solver (the extended computation,
// SolverBodies.h), its exact solver (exact/ExactSolvers.h), its working, and for
// a polynomial graph its turning points. Nothing else: pages, result text, text
// file, list, report, exact answers, LaTeX, graph, spoken names and morvane-cli
// all follow the row, and the tests and benchmarks take every kind from it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane {

// A name for each row of the table. The table, not this list, gives the kinds'
// order and their codes.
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

// How a page shows its problem and results: rows of fields with captions between
// them and a result line per unknown; a matrix and its determinant below; or a
// matrix and the grid of its inverse below.
enum class Family { Equation, Determinant, Matrix };

// The encoding of the kind's "Save to TXT" file.
enum class TextEncoding { Utf16, Windows1252 };

// What the graph window draws for the kind: the curve of the polynomial, the
// lines of the equations, or nothing.
enum class Graph { None, Polynomial, Lines };

class ExplainedRun;
class SolverPage;
class Working;
struct ExactSolution;
struct Rationals;
struct KindInfo;
using SolverBody = void (*)(SolverPage &page);
// The same problem solved exactly, from the fields read as rationals (exact/).
using ExactBody = std::optional<ExactSolution> (*)(const KindInfo &info, const Rationals &fields);
// The kind's own lines of a result's working: its formulas and intermediate values.
using WorkingBody = void (*)(const ExplainedRun &run, Working &working);

// Where a polynomial's curve turns (P'(x) = 0) and where it bends the other way.
struct TurningPoints {
    std::vector<long double> stationary;
    std::vector<long double> inflections;
};
// From the polynomial's coefficients, highest power first.
using TurningPointsBody = TurningPoints (*)(const std::vector<long double> &coefficients);

// One result line of an equation page: the unknown and its subscript ("" for
// none), then the result label; `spoken` is what assistive technology says of
// the result after the unknown ("first root", "solution").
struct ResultLine {
    std::string_view unknown;
    std::string_view subscript;
    std::string_view spoken;
};

struct KindInfo {
    Kind kind;
    int storedCode;            // what the kept setting "Selected Equation" holds for the kind
    int pageIndex;             // the page's place in the page stack
    std::string_view typeName; // selector text, also the stored type name
    std::string_view prefix;   // control prefix, e.g. "KVJ"
    std::string_view cliName;  // morvane-cli's name, e.g. "quadratic"
    SolverBody solver;
    ExactBody exact;
    WorkingBody working;
    Family family;
    TextEncoding encoding;
    std::string_view noun;    // what "Add to list" calls the row: equation, determinant, matrix
    std::string_view title;   // the result body's first line
    std::string_view heading; // the result body's line above the results
    int fieldCount;           // input fields edt<prefix>1..fieldCount
    // Equation pages: the caption after each field of a row (a trailing "+" joins
    // the next coefficient, which the body writes with its sign); matrix pages:
    // the caption beside the matrix.
    std::vector<std::string_view> captions;
    Graph graph;
    TurningPointsBody turningPoints = nullptr; // Graph::Polynomial
    std::string_view noGraphHint = {};         // Graph::None: why the graph window shows nothing
    int equationRows = 1;                      // equation pages: rows of fields, the fields split evenly over them
    std::vector<ResultLine> resultLines = {};  // equation pages
    int order = 0;                             // matrix order for determinants and inverses, else 0

    // Made from the above when the table is built.
    int kindIndex = 0; // the row's place in the table, which is its entry in the problem-kind selector
    int degree = 0;    // equations in one unknown: the highest power of X
    std::vector<std::string> resultLabels = {}; // result labels in the order the solver sets them
    std::vector<std::string> resultFields = {}; // inverse pages: n*n read-only fields after the input fields
    std::vector<std::string> cramerNames = {};  // systems: "Dx", "Dy", ..., Cramer's determinant of each unknown
};

const std::vector<KindInfo> &Kinds(); // in kind-index order
const KindInfo &InfoOf(Kind kind);
std::optional<Kind> KindFromKindIndex(int kindIndex); // nullopt outside the table
std::optional<Kind> KindFromPageIndex(int pageIndex);
std::optional<Kind> KindFromStoredCode(int storedCode);
std::optional<Kind> KindFromCliName(std::string_view name);

// "edt" + prefix + number, numbers counted from 1 (result fields continue after the inputs).
std::string FieldName(const KindInfo &info, int number);
// "lbl" + prefix + number: the page numbers its labels from 1 in the order it
// lays them out, the captions of each equation row, then for each result line
// its unknown, the subscript (when there is one) and the result label.
std::string LabelName(const KindInfo &info, int number);
std::vector<std::string> InputFieldNames(const KindInfo &info);
const std::vector<std::string> &ResultFieldNames(const KindInfo &info); // empty except on inverse pages

// Captions of the result controls, UTF-8. "Aˉ¹" is A, U+02C9, U+00B9.
inline constexpr std::string_view IncompleteCaption = "=?";
inline constexpr std::string_view IncompleteDeterminantCaption = "D=?";
inline constexpr std::string_view DeterminantCaptionPrefix = "D=";
inline constexpr std::string_view DivisionByZeroCaption = "= Error! (Division by zero)";
inline constexpr std::string_view InverseCaption = "A\u02C9\u00B9 =";
inline constexpr std::string_view SingularMatrixCaption =
    "A\u02C9\u00B9 = The matrix is singular.\r\n          It does not have an inverse.";

// True for the pages of several equations. A system of n linear equations
// has n rows of n coefficients and a right-hand side (a·X + b·Y = c); a
// polynomial of degree n has n + 1 coefficients and n roots (a·X² + b·X + c = 0).
// A linear equation in X fits both and reads as a polynomial.
bool IsSystem(const KindInfo &info);

// The unknown the result at `index` of an equation page stands for, as its
// result line shows it: "X1", "X2", ... for the roots, "X" for the one root,
// "X", "Y", "Z" for a system.
std::string UnknownName(const KindInfo &info, std::size_t index);

// The caption the result labels of the page show at program start.
std::string_view DesignedResultCaption(const KindInfo &info);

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
