// Where the curve of each polynomial kind turns and bends, for the range and
// the words of its graph. Plain extended arithmetic: a graph needs no fault
// checks, and the plot tests every value it takes for finiteness.

#include "solvers/SolverBodies.h"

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

} // namespace Morvane
