// Where the curve of each polynomial kind turns and bends, for the range and
// the words of its graph. Plain extended arithmetic: a graph needs no fault
// checks, and the plot tests every value it takes for finiteness.

#include "solvers/PolynomialRoots.h"
#include "solvers/SolverBodies.h"

#include <algorithm>

#include <cmath>

namespace Morvane {

TurningPoints LinearTurningPoints(const std::vector<long double> &)
{
    return {};
}

// The vertex.
TurningPoints QuadraticTurningPoints(const std::vector<long double> &p)
{
    return {{-p[1] / (2 * p[0])}, {}};
}

// None or two stationary points, and the inflection point, which shows the
// bend of a cubic that never turns.
TurningPoints CubicTurningPoints(const std::vector<long double> &p)
{
    const long double a = p[0], b = p[1], c = p[2];
    TurningPoints points{{}, {-b / (3 * a)}};
    const long double discriminant = b * b - 3 * a * c; // of P'(x) = 3ax² + 2bx + c, over 4
    if (discriminant > 0) {
        // The root of larger magnitude first, the other from the product of the roots.
        const long double q = -(b + std::copysign(std::sqrt(discriminant), b));
        points.stationary = {q / (3 * a), c / q};
    }
    return points;
}

namespace {

// The real roots of the derivative of P of that order, each once; with `odd`,
// only those of odd multiplicity, where the derivative changes sign.
std::vector<long double> RealRootsOfDerivative(const std::vector<long double> &p, int order, bool odd)
{
    std::vector<long double> derivative;
    const int degree = int(p.size()) - 1;
    for (int i = 0; i + order <= degree; ++i) {
        long double factor = 1;
        for (int j = 0; j < order; ++j)
            factor *= degree - i - j;
        derivative.push_back(factor * p[std::size_t(i)]);
    }
    std::vector<long double> roots;
    for (const std::complex<long double> &root : PolynomialRoots(derivative)) {
        if (root.imag() == 0)
            roots.push_back(root.real());
    }
    std::vector<long double> distinct;
    for (std::size_t i = 0; i < roots.size();) {
        std::size_t end = i;
        while (end < roots.size() && roots[end] == roots[i])
            ++end;
        if (!odd || (end - i) % 2 == 1)
            distinct.push_back(roots[i]);
        i = end;
    }
    return distinct;
}

} // namespace

// P'(x) is a cubic: one or three stationary points (a double root of P' is
// no turn but is kept, it is a point where the curve flattens); the
// inflections are where P'' changes sign.
TurningPoints QuarticTurningPoints(const std::vector<long double> &p)
{
    return {RealRootsOfDerivative(p, 1, false), RealRootsOfDerivative(p, 2, true)};
}

} // namespace Morvane
