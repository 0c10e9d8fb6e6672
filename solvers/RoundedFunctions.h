#pragma once
// The exponential, natural logarithm, sine, cosine and two-argument arctangent
// of extended values, correctly rounded to nearest: the same bits on every
// platform, whatever its own library gives. No fault checks here (Checked.h).

#include "solvers/Checked.h"

namespace Morvane {

/// e^x; beyond the extended range it is an infinity, below it a subnormal or 0.
Extended RoundedExp(Extended x);
/// ln x for x > 0.
Extended RoundedLn(Extended x);
Extended RoundedSin(Extended x);
Extended RoundedCos(Extended x);
/// The angle of the point (x, y) in [-pi, pi], with the signed zeros of C's atan2.
Extended RoundedAtan2(Extended y, Extended x);

} // namespace Morvane
