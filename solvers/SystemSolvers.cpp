// Systems of linear equations by Cramer's rule; only a determinant that is
// exactly zero counts as singular.

#include "solvers/Determinants.h"
#include "solvers/SolverBodies.h"
#include "solvers/SolverPage.h"

#include <array>
#include <vector>

namespace Morvane {

namespace {

// True when the page is settled before any solving: "=?" while a field is
// incomplete.
bool SettledIncomplete(SolverPage &page)
{
    if (!page.hasIncompleteEntry())
        return false;
    page.noteStep(SolveStep::Incomplete);
    page.setAllLabels(IncompleteCaption);
    return true;
}

// Notes Cramer's determinants; true when D is zero and the page is settled with
// the division-by-zero caption.
bool SettledSingular(SolverPage &page, Checked d, const std::vector<Checked> &numerators)
{
    page.note("D", d);
    for (std::size_t i = 0; i < numerators.size(); ++i)
        page.note(page.info().cramerNames[i], numerators[i]);
    if (d != 0) {
        page.noteStep(SolveStep::Solved);
        return false;
    }
    page.noteStep(SolveStep::ZeroDeterminant);
    page.setAllLabels(DivisionByZeroCaption);
    return true;
}

// The n x n matrix made of the given columns (1 to n + 1: the coefficients,
// then the right-hand side) of the n equations.
template <std::size_t n>
SquareMatrix Columns(const std::vector<Checked> &rows, std::array<int, n> columns)
{
    SquareMatrix matrix{int(n)};
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column)
            matrix.entries[n * row + column] = rows[(n + 1) * row + static_cast<std::size_t>(columns[column] - 1)];
    }
    return matrix;
}

// Cramer's rule for n equations read as rows of n coefficients and a right-hand
// side: Dx, Dy, ... (each unknown's column replaced by the right-hand sides),
// then D, each with the determinant of the matrix pages of that order.
template <std::size_t n>
void SolveByCramer(SolverPage &page, Checked (*determinant)(const SquareMatrix &, ExpansionParts *))
{
    if (SettledIncomplete(page))
        return;
    const std::vector<Checked> rows = page.readAll();
    std::array<int, n> coefficients;
    for (std::size_t column = 0; column < n; ++column)
        coefficients[column] = int(column) + 1;
    std::vector<Checked> numerators;
    for (std::size_t unknown = 0; unknown < n; ++unknown) {
        std::array<int, n> columns = coefficients;
        columns[unknown] = int(n) + 1;
        numerators.push_back(determinant(Columns<n>(rows, columns), nullptr));
    }
    const Checked d = determinant(Columns<n>(rows, coefficients), nullptr);
    if (SettledSingular(page, d, numerators))
        return;
    std::vector<Checked> results;
    for (const Checked &numerator : numerators)
        results.push_back(numerator / d);
    for (std::size_t unknown = 0; unknown < n; ++unknown)
        page.setResult(int(unknown), results[unknown]);
}

} // namespace

void SolveSystem2(SolverPage &page)
{
    if (SettledIncomplete(page))
        return;
    const Checked a1 = page.read(1), b1 = page.read(2), c1 = page.read(3);
    const Checked a2 = page.read(4), b2 = page.read(5), c2 = page.read(6);
    const Checked dx = c1 * b2 - c2 * b1;
    const Checked dy = a1 * c2 - a2 * c1;
    const Checked d = a1 * b2 - a2 * b1;
    if (SettledSingular(page, d, {dx, dy}))
        return;
    const Checked x = dx / d;
    const Checked y = dy / d;
    page.setResult(0, x);
    page.setResult(1, y);
}

void SolveSystem3(SolverPage &page)
{
    SolveByCramer<3>(page, Determinant3);
}

// With the permutation expansion of the 4x4 determinant page.
void SolveSystem4(SolverPage &page)
{
    SolveByCramer<4>(page, Determinant4);
}

} // namespace Morvane
