// The systems, determinants and inverses exactly: Cramer's rule and the
// adjugate over the rationals, where only a determinant of exactly zero is
// singular.

#include "solvers/exact/ExactSolvers.h"

namespace Morvane {

namespace {

// A square matrix of rationals, a(r, c) counted from 0.
class Matrix {
public:
    explicit Matrix(int order) : m_order(order), m_entries(static_cast<std::size_t>(order * order)) {}

    int order() const { return m_order; }
    mpq_class &operator()(int row, int column) { return m_entries[static_cast<std::size_t>(m_order * row + column)]; }
    const mpq_class &operator()(int row, int column) const
    {
        return m_entries[static_cast<std::size_t>(m_order * row + column)];
    }

    // The matrix without one row and one column.
    Matrix minor(int row, int column) const
    {
        Matrix minor(m_order - 1);
        for (int r = 0, to = 0; r < m_order; ++r) {
            if (r == row)
                continue;
            for (int c = 0, tc = 0; c < m_order; ++c) {
                if (c != column)
                    minor(to, tc++) = (*this)(r, c);
            }
            ++to;
        }
        return minor;
    }

    // Expansion along the first row.
    mpq_class determinant() const
    {
        if (m_order == 1)
            return (*this)(0, 0);
        if (m_order == 2)
            return (*this)(0, 0) * (*this)(1, 1) - (*this)(0, 1) * (*this)(1, 0);
        mpq_class sum = 0;
        for (int column = 0; column < m_order; ++column) {
            if ((*this)(0, column) == 0)
                continue;
            const mpq_class term = (*this)(0, column) * minor(0, column).determinant();
            sum += column % 2 == 0 ? term : mpq_class(-term);
        }
        return sum;
    }

    // The entry (r, c) of the adjugate: the signed minor without row c and column r.
    mpq_class adjugate(int row, int column) const
    {
        const mpq_class minorValue = minor(column, row).determinant();
        return (row + column) % 2 == 0 ? minorValue : mpq_class(-minorValue);
    }

private:
    int m_order;
    std::vector<mpq_class> m_entries;
};

// The square matrix of the fields, taken by rows of `perRow` fields.
Matrix SquareOf(const Rationals &fields, int order, int perRow)
{
    Matrix matrix(order);
    for (int row = 0; row < order; ++row) {
        for (int column = 0; column < order; ++column)
            matrix(row, column) = fields[static_cast<std::size_t>(perRow * row + column)];
    }
    return matrix;
}

} // namespace

std::optional<ExactSolution> SolveSystemExactly(const KindInfo &info, const Rationals &fields)
{
    const int n = static_cast<int>(info.resultLabels.size());
    const Matrix coefficients = SquareOf(fields, n, n + 1);
    ExactSolution solution;
    const mpq_class d = coefficients.determinant();
    solution.working.push_back({"D", 0, RationalSurd(d)});
    if (d == 0)
        return std::nullopt;
    for (int unknown = 0; unknown < n; ++unknown) {
        // Cramer: the column of the unknown replaced by the right-hand sides.
        Matrix replaced = coefficients;
        for (int row = 0; row < n; ++row)
            replaced(row, unknown) = fields[static_cast<std::size_t>((n + 1) * row + n)];
        const mpq_class numerator = replaced.determinant();
        solution.working.push_back({info.cramerNames[static_cast<std::size_t>(unknown)], 0, RationalSurd(numerator)});
        solution.results.push_back({info.resultLabels[static_cast<std::size_t>(unknown)], RationalSurd(numerator / d)});
    }
    return solution;
}

std::optional<ExactSolution> SolveDeterminantExactly(const KindInfo &info, const Rationals &fields)
{
    const Surd d = RationalSurd(SquareOf(fields, info.order, info.order).determinant());
    return ExactSolution{{{info.resultLabels[0], d}}, {{"D", 0, d}}};
}

std::optional<ExactSolution> SolveInverseExactly(const KindInfo &info, const Rationals &fields)
{
    const int n = info.order;
    const Matrix a = SquareOf(fields, n, n);
    std::vector<mpq_class> adjugate;
    for (int k = 0; k < n * n; ++k)
        adjugate.push_back(a.adjugate(k / n, k % n));
    // D by the first row and the first column of the adjugate.
    mpq_class d = 0;
    for (int column = 0; column < n; ++column)
        d += a(0, column) * adjugate[static_cast<std::size_t>(n * column)];
    if (d == 0)
        return std::nullopt;
    const mpq_class reciprocal = 1 / d;
    ExactSolution solution;
    solution.working = {{"D", 0, RationalSurd(d)}, {"R", 0, RationalSurd(reciprocal)}};
    const std::vector<std::string> controls = ResultFieldNames(info);
    for (int k = 0; k < n * n; ++k) {
        const mpq_class &b = adjugate[static_cast<std::size_t>(k)];
        solution.working.push_back({"b", k, RationalSurd(b)});
        solution.results.push_back({controls[static_cast<std::size_t>(k)], RationalSurd(b * reciprocal)});
    }
    return solution;
}

} // namespace Morvane
