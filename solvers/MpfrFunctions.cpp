#include "solvers/MpfrFunctions.h"

#include <mpfr.h>

namespace Morvane {

namespace {

// The extended format: 64-bit significand, normal values from 2^-16382 up to
// below 2^16384, subnormals down to 2^-16445 (MPFR counts exponents of a
// significand in [1/2, 1), one more than the format's).
constexpr mpfr_prec_t ExtendedPrecision = std::numeric_limits<Extended>::digits;
constexpr mpfr_exp_t ExtendedMinimumExponent = std::numeric_limits<Extended>::min_exponent - ExtendedPrecision + 1;
constexpr mpfr_exp_t ExtendedMaximumExponent = std::numeric_limits<Extended>::max_exponent;

// MPFR's exponent range narrowed to the extended format's for one evaluation.
// The range is per thread in a thread-safe MPFR (Debian builds it so), as are
// its caches.
class ExtendedRange {
public:
    ExtendedRange() : m_minimum(mpfr_get_emin()), m_maximum(mpfr_get_emax())
    {
        mpfr_set_emin(ExtendedMinimumExponent);
        mpfr_set_emax(ExtendedMaximumExponent);
    }
    ~ExtendedRange()
    {
        mpfr_set_emin(m_minimum);
        mpfr_set_emax(m_maximum);
    }
    ExtendedRange(const ExtendedRange &) = delete;
    ExtendedRange &operator=(const ExtendedRange &) = delete;

private:
    mpfr_exp_t m_minimum, m_maximum;
};

class Number {
public:
    Number() { mpfr_init2(m_value, ExtendedPrecision); }
    explicit Number(Extended x) : Number() { mpfr_set_ld(m_value, x, MPFR_RNDN); } // exact
    ~Number() { mpfr_clear(m_value); }
    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;

    mpfr_ptr get() { return m_value; }

    // The result of an evaluation that returned `ternary`, rounded once more
    // where it is subnormal, as the extended format rounds.
    Extended result(int ternary)
    {
        mpfr_subnormalize(m_value, ternary, MPFR_RNDN);
        return mpfr_get_ld(m_value, MPFR_RNDN);
    }

private:
    mpfr_t m_value;
};

} // namespace

Extended MpfrRounded(MpfrFunction function, Extended x)
{
    const ExtendedRange range;
    Number argument(x), result;
    int ternary = 0;
    switch (function) {
    case MpfrFunction::Exp:
        ternary = mpfr_exp(result.get(), argument.get(), MPFR_RNDN);
        break;
    case MpfrFunction::Ln:
        ternary = mpfr_log(result.get(), argument.get(), MPFR_RNDN);
        break;
    case MpfrFunction::Sin:
        ternary = mpfr_sin(result.get(), argument.get(), MPFR_RNDN);
        break;
    case MpfrFunction::Cos:
        ternary = mpfr_cos(result.get(), argument.get(), MPFR_RNDN);
        break;
    }
    return result.result(ternary);
}

Extended MpfrRoundedAtan2(Extended y, Extended x)
{
    const ExtendedRange range;
    Number first(y), second(x), result;
    return result.result(mpfr_atan2(result.get(), first.get(), second.get(), MPFR_RNDN));
}

} // namespace Morvane
