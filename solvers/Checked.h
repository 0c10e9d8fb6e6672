#pragma once
// Extended-precision numbers of the solvers, and arithmetic on them that stops
// with the platform's floating-point fault instead of yielding an infinity or a
// NaN. Every check tests operands and results explicitly: the floating-point
// status flags are not reliable once the compiler reorders the x87 operations.

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace Morvane {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the solvers need 80-bit extended precision (64-bit significand)");

/// An 80-bit extended-precision value, rounded to nearest-even at every operation.
using Extended = long double;

/// A conversion or arithmetic failure that stops a computation; message() is the
/// message without the full stop that the error report adds. A field text quoted in
/// it may hold NUL characters, so read message(): what() ends at the first one.
class SolveFailure : public std::runtime_error {
public:
    explicit SolveFailure(const std::string &message) : std::runtime_error(message), m_message(message) {}

    const std::string &message() const { return m_message; }

private:
    std::string m_message;
};

inline constexpr const char *DivisionByZeroFault = "Floating point division by zero";
inline constexpr const char *InvalidOperationFault = "Invalid floating point operation";
inline constexpr const char *OverflowFault = "Floating point overflow";

/// An extended value whose arithmetic is checked: division of a non-zero value by
/// zero, zero by zero, and results beyond the extended range throw SolveFailure.
class Checked {
public:
    constexpr Checked() = default;
    constexpr Checked(Extended value) : m_value(value) {}

    constexpr Extended value() const { return m_value; }

    friend Checked operator+(Checked a, Checked b) { return Result(a.m_value + b.m_value); }
    friend Checked operator-(Checked a, Checked b) { return Result(a.m_value - b.m_value); }
    friend Checked operator*(Checked a, Checked b) { return Result(a.m_value * b.m_value); }
    friend Checked operator/(Checked a, Checked b);
    friend Checked operator-(Checked a) { return Checked(-a.m_value); }

    // Exact comparisons; a negative zero equals zero.
    friend bool operator==(Checked a, Checked b) { return a.m_value == b.m_value; }
    friend bool operator<(Checked a, Checked b) { return a.m_value < b.m_value; }
    friend bool operator>(Checked a, Checked b) { return a.m_value > b.m_value; }
    friend bool operator<=(Checked a, Checked b) { return a.m_value <= b.m_value; }
    friend bool operator>=(Checked a, Checked b) { return a.m_value >= b.m_value; }

private:
    // Every value is finite (read or checked), and division by zero is caught
    // before it happens, so the only fault left to a result is an overflow.
    static Checked Result(Extended result);

    Extended m_value = 0;
};

[[noreturn]] void RaiseFault(const char *message);

inline Checked Checked::Result(Extended result)
{
    if (std::fabs(result) > std::numeric_limits<Extended>::max()) [[unlikely]]
        RaiseFault(OverflowFault);
    return Checked(result);
}

inline Checked operator/(Checked a, Checked b)
{
    if (b.m_value == 0) [[unlikely]]
        RaiseFault(a.m_value == 0 ? InvalidOperationFault : DivisionByZeroFault);
    return Checked::Result(a.m_value / b.m_value);
}

// The functions below are correctly rounded to nearest (the square root by the
// processor, the others by RoundedFunctions.h), so every platform gives the
// same bits.

/// Square root; a negative operand is an invalid operation (-0 gives -0).
Checked Sqrt(Checked x);
/// Natural logarithm; zero is a division by zero, a negative operand an invalid operation.
Checked Ln(Checked x);
/// Exponential; a result beyond the extended range is an overflow.
Checked Exp(Checked x);
Checked Sin(Checked x);
Checked Cos(Checked x);
/// Angle of the point (x, y) in (-pi, pi].
Checked Atan2(Checked y, Checked x);
/// The value rounded to a double; beyond the double range it is an overflow.
double ToDouble(Checked x);

} // namespace Morvane
