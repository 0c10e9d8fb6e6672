// The inverse-matrix pages, by the adjugate method: every entry of the inverse is
// R * b(r, c) with R = 1/D rounded once and b the adjugate entry.

#include "solvers/Determinants.h"
#include "solvers/SolverBodies.h"
#include "solvers/SolverPage.h"

#include <array>

namespace Morvane {

namespace {

// Order 3: b(r, c) = x*y - z*w, each factor written as row*10 + column.
constexpr std::array<std::array<int, 4>, 9> Adjugate3Factors = {{
    {22, 33, 32, 23},
    {13, 32, 33, 12},
    {12, 23, 22, 13},
    {23, 31, 33, 21},
    {11, 33, 31, 13},
    {13, 21, 23, 11},
    {21, 32, 31, 22},
    {12, 31, 32, 11},
    {11, 22, 21, 12},
}};

Checked At(const SquareMatrix &a, int rowColumn)
{
    return a(rowColumn / 10, rowColumn % 10);
}

// The three numbers from 1 to 4 other than `excluded`, in ascending order.
constexpr std::array<int, 3> Others(int excluded)
{
    std::array<int, 3> others{};
    for (int i = 1, at = 0; i <= 4; ++i) {
        if (i != excluded)
            others[static_cast<std::size_t>(at++)] = i;
    }
    return others;
}

// Order 4: the signed minor of a without row c and column r, as six products of
// three entries (one from each remaining row, top to bottom) summed left to right.
Checked Adjugate4(const SquareMatrix &a, int r, int c)
{
    const std::array<int, 3> rows = Others(c);
    const std::array<int, 3> columns = Others(r);
    const auto product = [&](std::size_t x, std::size_t y, std::size_t z) {
        return (a(rows[0], columns[x]) * a(rows[1], columns[y])) * a(rows[2], columns[z]);
    };
    const Checked even[3] = {product(0, 1, 2), product(1, 2, 0), product(2, 0, 1)};
    const Checked odd[3] = {product(0, 2, 1), product(1, 0, 2), product(2, 1, 0)};
    const Checked *added = (r + c) % 2 == 0 ? even : odd;
    const Checked *subtracted = (r + c) % 2 == 0 ? odd : even;
    return ((((added[0] + added[1]) + added[2]) - subtracted[0]) - subtracted[1]) - subtracted[2];
}

Checked AdjugateEntry(const SquareMatrix &a, int r, int c)
{
    switch (a.order) {
    case 2: {
        const Checked entries[4] = {a(2, 2), -a(1, 2), -a(2, 1), a(1, 1)};
        return entries[2 * (r - 1) + c - 1];
    }
    case 3: {
        const std::array<int, 4> &f = Adjugate3Factors[static_cast<std::size_t>(3 * (r - 1) + c - 1)];
        return At(a, f[0]) * At(a, f[1]) - At(a, f[2]) * At(a, f[3]);
    }
    default:
        return Adjugate4(a, r, c);
    }
}

} // namespace

void SolveInverse(SolverPage &page)
{
    if (page.hasIncompleteEntry()) {
        page.noteStep(SolveStep::Incomplete);
        page.setAllResultFields("");
        return;
    }
    const SquareMatrix a = page.readMatrix();
    const int n = a.order;
    const Checked determinant = DeterminantOf(a);
    page.note("D", determinant);
    if (determinant == 0) {
        page.noteStep(SolveStep::SingularMatrix);
        page.hideResultArea();
        page.setAllResultFields("");
        page.setLabel(0, std::string(SingularMatrixCaption));
        return;
    }
    // The 4x4 page forms its whole adjugate before it touches the page; the
    // smaller pages form each entry just before writing it.
    page.noteStep(SolveStep::Solved);
    std::array<Checked, 16> adjugate{};
    if (n == 4) {
        for (int k = 0; k < 16; ++k)
            adjugate[static_cast<std::size_t>(k)] = AdjugateEntry(a, k / 4 + 1, k % 4 + 1);
    }
    page.setLabel(0, std::string(InverseCaption));
    page.showResultArea();
    const Checked reciprocal = Checked(1) / determinant;
    page.note("R", reciprocal);
    for (int k = 0; k < n * n; ++k) {
        const Checked b = n == 4 ? adjugate[static_cast<std::size_t>(k)] : AdjugateEntry(a, k / n + 1, k % n + 1);
        page.note("b", b, k);
        page.setResultFieldValue(k, reciprocal * b);
    }
}

} // namespace Morvane
