/*
 * Each checked function tests its operand before the call or its result after it, and throws
 * through RaiseFault instead of returning an infinity or NaN.
 */
#include "solvers/Checked.h"

#include "solvers/RoundedFunctions.h"

#include <cmath>

namespace Morvane {

void RaiseFault(const char *message)
{
    throw SolveFailure(message);
}

Checked Sqrt(Checked x)
{
    if (x.value() < 0)
        RaiseFault(InvalidOperationFault);
    return std::sqrt(x.value());
}

Checked Ln(Checked x)
{
    // Zero is tested before the sign, so -0 gives the division-by-zero fault.
    if (x.value() == 0)
        RaiseFault(DivisionByZeroFault);
    if (x.value() < 0)
        RaiseFault(InvalidOperationFault);
    return RoundedLn(x.value());
}

Checked Exp(Checked x)
{
    const Extended result = RoundedExp(x.value());
    if (std::isinf(result))
        RaiseFault(OverflowFault);
    return result;
}

Checked Sin(Checked x)
{
    return RoundedSin(x.value());
}

Checked Cos(Checked x)
{
    return RoundedCos(x.value());
}

Checked Atan2(Checked y, Checked x)
{
    return RoundedAtan2(y.value(), x.value());
}

double ToDouble(Checked x)
{
    // A value beyond the double range becomes infinity in the conversion.
    const double result = static_cast<double>(x.value());
    if (std::isinf(result))
        RaiseFault(OverflowFault);
    return result;
}

} // namespace Morvane
