/*
 * Raises a base to a power through Ln and Exp in Checked arithmetic after snapping tiny inputs to
 * zero; the sign for a negative base comes from testing exponent/2.
 */
#include "solvers/uPower2.h"

#include <cmath>

namespace Morvane {

namespace {

constexpr Extended NearZero = 1e-15L;

double ClampNearZero(double x)
{
    return std::fabs(static_cast<Extended>(x)) < NearZero ? 0.0 : x;
}

} // namespace

Extended Power2(double base, double exponent)
{
    base = ClampNearZero(base);
    exponent = ClampNearZero(exponent);
    if (base == 0)
        return exponent == 0 ? 1 : 0;

    const Checked magnitude = Ln(Checked(std::fabs(static_cast<Extended>(base))));
    const Checked e = exponent;
    const Checked power = e < 0 ? Checked(1) / Exp(magnitude * -e) : Exp(magnitude * e);

    const Extended half = static_cast<Extended>(exponent) / 2;
    // For a cube root, exponent 1/3 gives half 1/6, not whole, so base -8 yields about -2;
    // exponent 2 gives half 1, so the result stays positive.
    const bool halfIsWhole = half - std::trunc(half) == 0;
    return base < 0 && !halfIsWhole ? -power.value() : power.value();
}

} // namespace Morvane
