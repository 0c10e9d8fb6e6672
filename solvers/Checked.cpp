#include "solvers/Checked.h"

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
    if (x.value() == 0)
        RaiseFault(DivisionByZeroFault);
    if (x.value() < 0)
        RaiseFault(InvalidOperationFault);
    return std::log(x.value());
}

Checked Exp(Checked x)
{
    const Extended result = std::exp(x.value());
    if (std::isinf(result))
        RaiseFault(OverflowFault);
    return result;
}

Checked Sin(Checked x)
{
    return std::sin(x.value());
}

Checked Cos(Checked x)
{
    return std::cos(x.value());
}

Checked Atan2(Checked y, Checked x)
{
    return std::atan2(y.value(), x.value());
}

double ToDouble(Checked x)
{
    const double result = static_cast<double>(x.value());
    if (std::isinf(result))
        RaiseFault(OverflowFault);
    return result;
}

} // namespace Morvane
