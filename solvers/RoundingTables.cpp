/*
 * Works out each constant of the correctly rounded functions once with MPFR at 200 bits, then
 * rounds it into the fixed-point formats the fast paths use. BuildTables reuses a single MPFR
 * value in chains: ln 2 is then divided by 64, and pi is then halved twice. Each step changes the
 * value in place, so the order matters. TheRoundingTables builds the tables on its first call and
 * hands back the same object after that.
 */
#include "solvers/RoundingTables.h"

#include <gmp.h>
#include <mpfr.h>

namespace Morvane {

namespace {

using namespace FixedPoint;

// Far more bits than any constant keeps, so each is rounded once from these.
constexpr mpfr_prec_t WorkingPrecision = 200;

// Owns one MPFR value at the working precision. Copying is deleted, so the destructor clears it
// exactly once.
class Constant {
public:
    Constant() { mpfr_init2(m_value, WorkingPrecision); }
    ~Constant() { mpfr_clear(m_value); }
    Constant(const Constant &) = delete;
    Constant &operator=(const Constant &) = delete;

    mpfr_ptr get() { return m_value; }

    // The integer value * 2^scale, rounded as asked, modulo 2^192.
    U192 scaled(int scale, mpfr_rnd_t rounding) const
    {
        mpfr_t shifted;
        mpfr_init2(shifted, WorkingPrecision);
        mpfr_mul_2si(shifted, m_value, scale, MPFR_RNDN); // exact
        mpz_t integer;
        mpz_init(integer);
        // The multiplication by 2^scale is exact, so this integer conversion is the only rounding.
        // mpz_fdiv_r_2exp leaves a non-negative remainder, so a negative value ends up in two's
        // complement. The words are exported least significant first.
        mpfr_get_z(integer, shifted, rounding);
        mpz_fdiv_r_2exp(integer, integer, 192);
        U192 result{};
        mpz_export(result.words, nullptr, -1, sizeof result.words[0], 0, 0, integer);
        mpz_clear(integer);
        mpfr_clear(shifted);
        return result;
    }

    U128 scaled128(int scale, mpfr_rnd_t rounding) const
    {
        const U192 words = scaled(scale, rounding);
        // Keeps the low two words, the value modulo 2^128.
        return (U128(words.words[1]) << 64) | words.words[0];
    }

    // A Fixed: the value must lie within (-8, 8).
    Fixed fixed() const { return static_cast<Fixed>(scaled128(FractionBits, MPFR_RNDN)); }

private:
    mpfr_t m_value;
};

RoundingTables BuildTables()
{
    RoundingTables tables{};
    Constant value;

    mpfr_const_log2(value.get(), MPFR_RNDN);
    tables.ln2 = value.scaled128(128, MPFR_RNDZ);
    // Divides ln 2 in place, so this step has to follow the truncated ln2 entry.
    mpfr_div_ui(value.get(), value.get(), 64, MPFR_RNDN);
    tables.expStep = value.scaled(188, MPFR_RNDZ);
    tables.expStepFixed = value.fixed();

    for (int j = 0; j < 64; ++j) {
        // j·2^-6 fed to exp2 gives 2^(j/64), stored scaled by 2^127.
        mpfr_set_si_2exp(value.get(), j, -6, MPFR_RNDN);
        mpfr_exp2(value.get(), value.get(), MPFR_RNDN);
        tables.powersOfTwo[j] = value.scaled128(127, MPFR_RNDN);

        mpfr_set_ui(value.get(), 1024, MPFR_RNDN);
        mpfr_div_ui(value.get(), value.get(), LogReciprocal(j), MPFR_RNDN);
        mpfr_log(value.get(), value.get(), MPFR_RNDN);
        tables.logOfReciprocal[j] = value.fixed();
    }

    mpfr_const_pi(value.get(), MPFR_RNDN);
    tables.pi = value.fixed();
    // Halving in place gives pi/2 here and pi/4 at the next halving.
    mpfr_div_2ui(value.get(), value.get(), 1, MPFR_RNDN);
    tables.halfPi = value.scaled(188, MPFR_RNDZ);
    tables.halfPiFixed = value.fixed();
    mpfr_div_2ui(value.get(), value.get(), 1, MPFR_RNDN);
    tables.quarterPi = value.fixed();

    for (int j = 0; j <= 16; ++j) {
        // j/16 for j from 0 to 16, reaching atan(1).
        mpfr_set_si_2exp(value.get(), j, -4, MPFR_RNDN);
        mpfr_atan(value.get(), value.get(), MPFR_RNDN);
        tables.arcTangents[j] = value.fixed();
    }
    return tables;
}

} // namespace

const RoundingTables &TheRoundingTables()
{
    // A function-local static, built once even when calls come from several threads.
    static const RoundingTables tables = BuildTables();
    return tables;
}

} // namespace Morvane
