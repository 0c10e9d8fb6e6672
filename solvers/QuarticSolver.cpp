// The quartic equation a·X⁴ + b·X³ + c·X² + d·X + e = 0. Its roots come from
// PolynomialRoots, whose order they keep: the real roots from the largest down,
// then each complex pair as re + i·im, re - i·im (im > 0), the pair of larger
// real part first.

#include "solvers/PolynomialRoots.h"
#include "solvers/SolverBodies.h"
#include "solvers/SolverPage.h"

#include <cmath>

namespace Morvane {

void SolveQuartic(SolverPage &page)
{
    // "=?" while a field is incomplete; the division-by-zero caption when a reads
    // as zero, the other fields then not read (as on the cubic page).
    if (page.hasIncompleteEntry()) {
        page.noteStep(SolveStep::Incomplete);
        page.setAllLabels(IncompleteCaption);
        return;
    }
    const Checked a = page.read(1);
    if (a == 0) {
        page.noteStep(SolveStep::ZeroLeadingCoefficient);
        page.setAllLabels(DivisionByZeroCaption);
        return;
    }
    std::vector<long double> coefficients{a.value()};
    static constexpr std::string_view monic[] = {"b/a", "c/a", "d/a", "e/a"};
    for (int number = 2; number <= 5; ++number) {
        const Checked coefficient = page.read(number);
        coefficients.push_back(coefficient.value());
        // Roots beyond the extended range show here first: -b/a is their sum,
        // e/a their product.
        page.note(monic[number - 2], coefficient / a);
    }
    page.noteStep(SolveStep::Solved);
    const std::vector<std::complex<long double>> roots = PolynomialRoots(coefficients);
    for (const std::complex<long double> &root : roots) {
        if (!std::isfinite(root.real()) || !std::isfinite(root.imag()))
            RaiseFault(OverflowFault);
    }
    for (int index = 0; index < int(roots.size());) {
        const std::complex<long double> &root = roots[std::size_t(index)];
        if (root.imag() == 0) {
            page.setResult(index, root.real());
            ++index;
        } else {
            page.setConjugatePair(index, root.real(), root.imag());
            index += 2;
        }
    }
}

} // namespace Morvane
