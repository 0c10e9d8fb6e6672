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

// The 3x3 matrix made of the given columns (1 to 4, that is a, b, c, d) of the
// three equations.
SquareMatrix Columns(const std::vector<Checked> &rows, std::array<int, 3> columns)
{
    SquareMatrix matrix{3};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            matrix.entries[3 * row + column] = rows[4 * row + static_cast<std::size_t>(columns[column] - 1)];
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
    const Checked dx = Determinant3(Columns(rows, {4, 2, 3}));
    const Checked dy = Determinant3(Columns(rows, {1, 4, 3}));
    const Checked dz = Determinant3(Columns(rows, {1, 2, 4}));
    const Checked d = Determinant3(Columns(rows, {1, 2, 3}));
    if (SettledSingular(page, d, {dx, dy, dz}))
        return;
    const Checked x = dx / d;
    const Checked y = dy / d;
    const Checked z = dz / d;
    page.setResult(0, x);
    page.setResult(1, y);
    page.setResult(2, z);
}

} // namespace Morvane
