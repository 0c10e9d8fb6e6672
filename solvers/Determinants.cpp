/*
 * Computes determinants of orders 2 to 4 by fixed expansions, with each product grouped left to
 * right and each sum in a set order. The part added before subtracting can be reported through an
 * optional ExpansionParts pointer. DeterminantOf dispatches on the matrix's order, and any order
 * other than 2 or 3 takes the 4x4 expansion.
 */
#include "solvers/Determinants.h"

#include <array>

namespace Morvane {

namespace {

// Rows of the factors taken from columns 1 to 4: the even permutations first,
// then the odd ones, each group ordered by the rows of columns 1 and 2.
constexpr std::array<std::array<int, 4>, 24> PermutationRows = {{
    {1, 2, 3, 4}, {1, 3, 4, 2}, {1, 4, 2, 3}, {2, 1, 4, 3}, {2, 3, 1, 4}, {2, 4, 3, 1}, {3, 1, 2, 4}, {3, 2, 4, 1},
    {3, 4, 1, 2}, {4, 1, 3, 2}, {4, 2, 1, 3}, {4, 3, 2, 1}, {1, 2, 4, 3}, {1, 3, 2, 4}, {1, 4, 3, 2}, {2, 1, 3, 4},
    {2, 3, 4, 1}, {2, 4, 1, 3}, {3, 1, 4, 2}, {3, 2, 1, 4}, {3, 4, 2, 1}, {4, 1, 2, 3}, {4, 2, 3, 1}, {4, 3, 1, 2},
}};

// The first twelve rows of PermutationRows are the even permutations and are added; the remaining
// twelve are subtracted.
constexpr std::size_t EvenPermutationCount = 12;

} // namespace

Checked Determinant2(const SquareMatrix &a, ExpansionParts *parts)
{
    const Checked added = a(1, 1) * a(2, 2);
    const Checked subtracted = a(1, 2) * a(2, 1);
    // A null parts pointer skips the report.
    if (parts)
        *parts = {added, subtracted};
    return added - subtracted;
}

Checked Determinant3(const SquareMatrix &a, ExpansionParts *parts)
{
    const Checked descending =
        ((a(1, 1) * a(2, 2)) * a(3, 3) + (a(1, 2) * a(2, 3)) * a(3, 1)) + (a(1, 3) * a(2, 1)) * a(3, 2);
    // The ascending products start from row 3, so their factors are multiplied in a different
    // order from the descending ones.
    const Checked ascending =
        ((a(3, 1) * a(2, 2)) * a(1, 3) + (a(3, 2) * a(2, 3)) * a(1, 1)) + (a(3, 3) * a(2, 1)) * a(1, 2);
    if (parts)
        *parts = {descending, ascending};
    return descending - ascending;
}

Checked Determinant4(const SquareMatrix &a, ExpansionParts *parts)
{
    Checked sum;
    for (std::size_t term = 0; term < PermutationRows.size(); ++term) {
        const std::array<int, 4> &rows = PermutationRows[term];
        // Each column's factor comes from the row the table gives. Term {1, 3, 4, 2} multiplies
        // a(1,1), a(3,2), a(4,3) and a(2,4) in that order.
        const Checked product = ((a(rows[0], 1) * a(rows[1], 2)) * a(rows[2], 3)) * a(rows[3], 4);
        if (term == 0)
            sum = product;
        else if (term < EvenPermutationCount)
            sum = sum + product;
        else
            sum = sum - product;
        // After the twelfth term the sum holds exactly the even products, so parts gets that sum
        // and no subtracted part.
        if (parts && term + 1 == EvenPermutationCount)
            *parts = {sum, std::nullopt};
    }
    return sum;
}

Checked DeterminantOf(const SquareMatrix &a, ExpansionParts *parts)
{
    switch (a.order) {
    case 2:
        return Determinant2(a, parts);
    case 3:
        return Determinant3(a, parts);
    default:
        return Determinant4(a, parts);
    }
}

} // namespace Morvane
