// Systems of linear equations by Cramer's rule; only a determinant that is
// exactly zero counts as singular.

#include "solvers/Determinants.h"
#include "solvers/SolverBodies.h"
#include "solvers/SolverPage.h"

#include <array>
#include <initializer_list>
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
bool SettledSingular(SolverPage &page, Checked d, std::initializer_list<Checked> numerators)
{
    page.note("D", d);
    for (std::size_t i = 0; i < numerators.size(); ++i)
        page.note(page.info().cramerNames[i], numerators.begin()[i]);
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
    if (SettledIncomplete(page))
        return;
    const std::vector<Checked> rows = page.readAll(); // three rows of four
    const Checked dx = Determinant3(Columns<3>(rows, {4, 2, 3}));
    const Checked dy = Determinant3(Columns<3>(rows, {1, 4, 3}));
    const Checked dz = Determinant3(Columns<3>(rows, {1, 2, 4}));
    const Checked d = Determinant3(Columns<3>(rows, {1, 2, 3}));
    if (SettledSingular(page, d, {dx, dy, dz}))
        return;
    const Checked x = dx / d;
    const Checked y = dy / d;
    const Checked z = dz / d;
    page.setResult(0, x);
    page.setResult(1, y);
    page.setResult(2, z);
}

// As three unknowns, with the permutation expansion of the 4x4 determinant page.
void SolveSystem4(SolverPage &page)
{
    if (SettledIncomplete(page))
        return;
    const std::vector<Checked> rows = page.readAll(); // four rows of five
    const Checked dx = Determinant4(Columns<4>(rows, {5, 2, 3, 4}));
    const Checked dy = Determinant4(Columns<4>(rows, {1, 5, 3, 4}));
    const Checked dz = Determinant4(Columns<4>(rows, {1, 2, 5, 4}));
    const Checked dw = Determinant4(Columns<4>(rows, {1, 2, 3, 5}));
    const Checked d = Determinant4(Columns<4>(rows, {1, 2, 3, 4}));
    if (SettledSingular(page, d, {dx, dy, dz, dw}))
        return;
    const Checked x = dx / d;
    const Checked y = dy / d;
    const Checked z = dz / d;
    const Checked w = dw / d;
    page.setResult(0, x);
    page.setResult(1, y);
    page.setResult(2, z);
    page.setResult(3, w);
}

} // namespace Morvane
