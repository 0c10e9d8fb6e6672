// The extended exp, ln, sin, cos and atan2 against MPFR: every result must be
// the exact value rounded to nearest in the extended format, bit for bit, which
// is what makes the answers the same on every platform.

#include "TestMain.h"
#include "solvers/RoundedFunctions.h"

#include <mpfr.h>

#include <cmath>
#include <cstring>
#include <random>

using namespace Morvane;

namespace {

// Selects which function Evaluate and Reference compute; only Atan2 reads the second argument, the
// other four ignore it.
enum class Function { Exp, Ln, Sin, Cos, Atan2 };

// Where a sweep draws its arguments: uniformly from [low, high], or with a
// random 64-bit significand and a binary exponent uniform in [low, high]
// (of either sign with bothSigns).
struct Range {
    // With low and high both 0, a Uniform draw always yields 0, which is how sweep_data feeds an
    // unused second argument.
    enum class Draw { Uniform, Magnitude } draw = Draw::Uniform;
    long double low = 0, high = 0;
    bool bothSigns = false;

    // The fraction is always below 1, so a Uniform sample is low plus a fraction of the width;
    // uniform(0, 0) gives 0 every time.
    static Range uniform(long double low, long double high) { return {Draw::Uniform, low, high, false}; }
    // Stores the binary exponent bounds as Extended in low and high. Signs default to both, so the
    // ln rows pass false to keep every argument positive.
    static Range magnitudes(int low, int high, bool bothSigns = true)
    {
        return {Draw::Magnitude, Extended(low), Extended(high), bothSigns};
    }

    // Every sample draws the fraction first, even for Magnitude. A Magnitude sample then draws the
    // exponent, the significand and, only with bothSigns, a sign. Reordering these calls changes
    // every later argument of a sweep.
    Extended sample(std::mt19937_64 &random) const
    {
        // A 64-bit integer fits the 64-bit significand exactly, so scaling by 2^-64 is exact and
        // lands in [0, 1).
        const Extended fraction = std::ldexp(static_cast<Extended>(random()), -64);
        if (draw == Draw::Uniform)
            return low + (high - low) * fraction;
        // Modulo the count of exponents, low..high inclusive; magnitudes(-20, 20) gives 41
        // possible exponents.
        const auto exponent = static_cast<int>(low) + static_cast<int>(random() % std::uint64_t(high - low + 1));
        // Setting bit 63 puts the integer in [2^63, 2^64), so scaling by 2^(exponent-63) gives a
        // magnitude in [2^exponent, 2^(exponent+1)); exponent 0 gives [1, 2). Below the normal
        // range ldexp rounds away low bits into a subnormal.
        const Extended magnitude =
            std::ldexp(static_cast<Extended>(random() | (std::uint64_t(1) << 63)), exponent - 63);
        return bothSigns && (random() & 1) ? -magnitude : magnitude;
    }
};

// The value to 200 bits, then rounded once more to the extended format: its
// 64-bit significand and exponent range, subnormals and overflow included.
Extended Reference(Function function, Extended x, Extended y)
{
    // mpfr_inits2 sets up the first three at 200 bits and needs a null pointer to end its list;
    // rounded is initialised later at 64 bits.
    mpfr_t argument, second, exact, rounded;
    mpfr_inits2(200, argument, second, exact, static_cast<mpfr_ptr>(nullptr));
    // 200 bits hold any 64-bit significand, so both arguments are taken exactly.
    mpfr_set_ld(argument, x, MPFR_RNDN);
    mpfr_set_ld(second, y, MPFR_RNDN);
    // Each function rounds once to 200 bits under MPFR's default exponent range, so nothing
    // overflows or underflows here; the extended limits are applied only to the second rounding.
    switch (function) {
    case Function::Exp:
        mpfr_exp(exact, argument, MPFR_RNDN);
        break;
    case Function::Ln:
        mpfr_log(exact, argument, MPFR_RNDN);
        break;
    case Function::Sin:
        mpfr_sin(exact, argument, MPFR_RNDN);
        break;
    case Function::Cos:
        mpfr_cos(exact, argument, MPFR_RNDN);
        break;
    case Function::Atan2:
        mpfr_atan2(exact, argument, second, MPFR_RNDN);
        break;
    }
    // The exponent range is global MPFR state, so it is saved here and put back before returning,
    // leaving other MPFR use unaffected.
    const mpfr_exp_t minimum = mpfr_get_emin(), maximum = mpfr_get_emax();
    // With MPFR's significands in [1/2, 1), these bounds give the extended range: the largest
    // finite value lies just below 2^16384, and the smallest subnormal, 2^-16445, is 0.5·2^-16444.
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_init2(rounded, 64);
    // The ternary value records which way the 200-bit value was rounded. check_range turns an
    // out-of-range value into infinity or zero, and subnormalize uses the ternary value to avoid a
    // second, wrong-way rounding in the subnormals.
    int ternary = mpfr_set(rounded, exact, MPFR_RNDN);
    ternary = mpfr_check_range(rounded, ternary, MPFR_RNDN);
    mpfr_subnormalize(rounded, ternary, MPFR_RNDN);
    // The value already fits the extended format, subnormals included, so this conversion is
    // exact.
    const Extended result = mpfr_get_ld(rounded, MPFR_RNDN);
    mpfr_set_emin(minimum);
    mpfr_set_emax(maximum);
    mpfr_clears(argument, second, exact, rounded, static_cast<mpfr_ptr>(nullptr));
    return result;
}

// The functions under test. The final return is reached only for a value outside the enum.
Extended Evaluate(Function function, Extended x, Extended y)
{
    switch (function) {
    case Function::Exp:
        return RoundedExp(x);
    case Function::Ln:
        return RoundedLn(x);
    case Function::Sin:
        return RoundedSin(x);
    case Function::Cos:
        return RoundedCos(x);
    case Function::Atan2:
        return RoundedAtan2(x, y);
    }
    return 0;
}

// The same ten bytes: the sign of a zero counts.
bool SameBits(Extended a, Extended b)
{
    // Compares only the ten bytes of the value, not the padding a long double may carry. Unlike
    // ==, it tells +0 from -0 and counts a NaN equal to itself.
    return std::memcmp(&a, &b, 10) == 0;
}

// %La writes every significand bit in hex, the same form the hardCases rows use.
QByteArray Hex(Extended x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

// Checks one argument; false (with the failure reported) when the bits differ.
bool Agrees(Function function, Extended x, Extended y)
{
    // Both are computed for every argument; the reference is what the function must match bit for
    // bit.
    const Extended result = Evaluate(function, x, y), expected = Reference(function, x, y);
    if (SameBits(result, expected))
        return true;
    // Only atan2 reports its second argument.
    const QByteArray arguments = function == Function::Atan2 ? Hex(x) + ", " + Hex(y) : Hex(x);
    // The failure is recorded at this source location and the check carries on. The false return
    // lets a sweep stop at its first mismatch instead of reporting thousands.
    QTest::qFail(("(" + arguments + ") gives " + Hex(result) + ", rounded exactly it is " + Hex(expected)).constData(),
                 __FILE__, __LINE__);
    return false;
}

} // namespace

// These registrations let the QTest columns carry a Function, a Range and a long double.
Q_DECLARE_METATYPE(Function)
Q_DECLARE_METATYPE(Range)
Q_DECLARE_METATYPE(long double)

class TestRoundedFunctions : public QObject {
    Q_OBJECT

private slots:
    // Arguments where glibc's or MinGW's extended functions are off by an ulp,
    // arguments whose rounding is too close to call without MPFR, and the edges.
    void hardCases_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<long double>("x");
        QTest::addColumn<long double>("y");
        // y defaults to 0 for the one-argument functions, which ignore it.
        const auto row = [](const char *name, Function function, long double x, long double y = 0) {
            QTest::newRow(name) << function << x << y;
        };
        row("exp, glibc and MinGW off", Function::Exp, 0xd.474bf43dc2c3ae5p-3L);
        row("exp, MinGW off", Function::Exp, -0xc.570b6bd64c412d6p-5L);
        row("exp, glibc off", Function::Exp, -0xe.7e6c76926ecd078p-3L);
        row("exp within 2^-24 ulp of a midpoint", Function::Exp, -0x8.a94371f5f549ff3p-1L);
        row("exp just below overflow", Function::Exp, 11356.5L);
        row("exp overflows to infinity", Function::Exp, 11357.25L);
        row("exp into the subnormals", Function::Exp, -11400.125L);
        row("exp of the smallest subnormal", Function::Exp, 0x1p-16445L);
        row("exp of zero", Function::Exp, 0);
        row("ln, glibc and MinGW off", Function::Ln, 0xe.640cae2b43f1d79p-1L);
        row("ln, MinGW off", Function::Ln, 0x8.07c62e190ef841fp-3L);
        row("ln, glibc off", Function::Ln, 0xb.48c6e79bebc4507p-3L);
        row("ln within 2^-26 ulp of a midpoint", Function::Ln, 0xc.b94597392f16a02p-1L);
        row("ln just above 1", Function::Ln, 1 + 0x1p-63L);
        row("ln just below 1", Function::Ln, 1 - 0x1p-64L);
        row("ln of 1", Function::Ln, 1);
        row("ln of the largest value", Function::Ln, std::numeric_limits<long double>::max());
        row("ln of the smallest subnormal", Function::Ln, 0x1p-16445L);
        row("sin, glibc off", Function::Sin, 0xc.de4dcc4fca5099ap-2L);
        row("sin, MinGW off", Function::Sin, 0xe.ac105c2c93c7ee2p-2L);
        row("sin, MinGW off, negative", Function::Sin, -0xc.836a926802558f4p-2L);
        row("sin within 2^-24 ulp of a midpoint", Function::Sin, 0xd.1304d170082cacdp-7L);
        row("sin of the extended pi", Function::Sin, 0xc.90fdaa22168c235p-2L);
        row("sin of 1E22", Function::Sin, 1e22L);
        row("sin of 2^16383", Function::Sin, 0x1p16383L);
        row("sin of a subnormal", Function::Sin, -0x1.8p-16440L);
        row("sin of negative zero", Function::Sin, -0.0L);
        row("cos, glibc and MinGW off", Function::Cos, -0x9.76f37eecc1c613cp-1L);
        row("cos, MinGW off", Function::Cos, 0x8.f58b5e6e91abdebp+0L);
        row("cos, glibc off", Function::Cos, -0xc.44a58dbf3c2bcedp-3L);
        row("cos within 2^-24 ulp of a midpoint", Function::Cos, -0xb.82b8fd11f70ada9p-4L);
        row("cos of the extended pi/2", Function::Cos, 0xc.90fdaa22168c235p-3L);
        row("cos of 1E22", Function::Cos, 1e22L);
        row("cos of 2^62, the first argument left to MPFR", Function::Cos, 0x1p62L);
        row("cos of zero", Function::Cos, 0);
        row("atan2, glibc and MinGW off", Function::Atan2, 0xc.403e97ef41f60adp+2L, 0xe.e1cf1849ae42e3ap-11L);
        row("atan2, third quadrant", Function::Atan2, -0xe.b7ee7f459f5824bp-10L, -0xf.2f7b677da4adf36p-1L);
        row("atan2, glibc off", Function::Atan2, 0xd.475893b2c3de186p-6L, 0xb.cb0301d713eb6d9p-8L);
        row("atan2 within 2^-24 ulp of a midpoint", Function::Atan2, 0xf.c96a9573ff1040fp+0L, -0x8.bb5d22d50977e7cp-5L);
        row("atan2 of equal magnitudes", Function::Atan2, -3, 3);
        row("atan2 of a vanishing ratio", Function::Atan2, 0x1p-16000L, 0x1p16000L);
        row("atan2 of a vanishing ratio, negative x", Function::Atan2, -0x1p-16000L, -0x1p16000L);
        // SameBits makes the sign of each zero result count, so all four signed-zero pairs are
        // checked separately.
        row("atan2 (+0, +0)", Function::Atan2, 0.0L, 0.0L);
        row("atan2 (-0, +0)", Function::Atan2, -0.0L, 0.0L);
        row("atan2 (+0, -0)", Function::Atan2, 0.0L, -0.0L);
        row("atan2 (-0, -0)", Function::Atan2, -0.0L, -0.0L);
        row("atan2 (+0, -1)", Function::Atan2, 0.0L, -1);
        row("atan2 (-0, 2)", Function::Atan2, -0.0L, 2);
        row("atan2 (1, 0)", Function::Atan2, 1, 0);
        row("atan2 (-1, -0)", Function::Atan2, -1, -0.0L);
        row("atan2 of subnormals", Function::Atan2, 0x1p-16440L, -0x1p-16443L);
    }
    void hardCases()
    {
        QFETCH(Function, function);
        QFETCH(long double, x);
        QFETCH(long double, y);
        // Agrees reports its own failure, so its result is not needed here.
        Agrees(function, x, y);
    }

    // Seeded random arguments over each function's ranges.
    void sweep_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<Range>("x");
        QTest::addColumn<Range>("y");
        QTest::addColumn<int>("count");
        // Although its sample is always 0, this range still takes one random number per sample, so
        // the x arguments also depend on it.
        const Range none = Range::uniform(0, 0);
        QTest::newRow("exp over its whole range") << Function::Exp << Range::uniform(-11420, 11360) << none << 2000;
        QTest::newRow("exp near 0") << Function::Exp << Range::uniform(-2, 2) << none << 2000;
        QTest::newRow("exp of tiny arguments") << Function::Exp << Range::magnitudes(-90, -1) << none << 1000;
        QTest::newRow("exp near overflow") << Function::Exp << Range::uniform(11350, 11357) << none << 500;
        QTest::newRow("ln over the whole range")
            << Function::Ln << Range::magnitudes(-16445, 16383, false) << none << 2000;
        QTest::newRow("ln near 1") << Function::Ln << Range::uniform(0.98L, 1.02L) << none << 2000;
        QTest::newRow("sin on [-10, 10]") << Function::Sin << Range::uniform(-10, 10) << none << 2000;
        QTest::newRow("cos on [-10, 10]") << Function::Cos << Range::uniform(-10, 10) << none << 2000;
        QTest::newRow("sin of tiny arguments") << Function::Sin << Range::magnitudes(-100, -2) << none << 1000;
        QTest::newRow("cos of tiny arguments") << Function::Cos << Range::magnitudes(-100, -2) << none << 1000;
        QTest::newRow("sin of large arguments") << Function::Sin << Range::magnitudes(4, 63) << none << 1000;
        QTest::newRow("cos of large arguments") << Function::Cos << Range::magnitudes(4, 63) << none << 1000;
        QTest::newRow("sin of huge arguments") << Function::Sin << Range::magnitudes(64, 16383) << none << 100;
        QTest::newRow("cos of huge arguments") << Function::Cos << Range::magnitudes(64, 16383) << none << 100;
        QTest::newRow("atan2 in all quadrants")
            << Function::Atan2 << Range::magnitudes(-20, 20) << Range::magnitudes(-20, 20) << 3000;
        QTest::newRow("atan2 of far apart magnitudes")
            << Function::Atan2 << Range::magnitudes(-16000, 16000) << Range::magnitudes(-16000, 16000) << 1000;
    }
    void sweep()
    {
        QFETCH(Function, function);
        QFETCH(Range, x);
        QFETCH(Range, y);
        QFETCH(int, count);
        // A fixed seed, restarted for each row, makes every run draw the same arguments.
        // mt19937_64 is fully specified by the standard, so its sequence is the same on every
        // platform.
        std::mt19937_64 random(20240611);
        for (int i = 0; i < count; ++i) {
            // first is drawn before second, since separate declarators are sequenced in order.
            const Extended first = x.sample(random), second = y.sample(random);
            // The first disagreement has already been reported, so the row stops there.
            if (!Agrees(function, first, second))
                return;
        }
    }
};

MORVANE_CORE_TEST_MAIN(TestRoundedFunctions)
#include "TestRoundedFunctions.moc"
