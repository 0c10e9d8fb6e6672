#pragma once
// Real power of a real base, as the cubic solver takes its square and cube roots.

#include "solvers/Checked.h"

namespace Morvane {

/// The double nearest to 1/3, the exponent of a cube root.
inline constexpr double OneThird = 1.0 / 3.0;

/// base^exponent in extended precision as exp(ln|base| * exponent). A base or
/// exponent of magnitude below 10^-15 counts as zero; 0^0 is 1 and 0^e is 0 for
/// any other e. A negative base gives -|base|^exponent unless exponent/2 is a
/// whole number. Throws SolveFailure on overflow of the exponential.
Extended Power2(double base, double exponent);

} // namespace Morvane
