#pragma once
// The exact values the exact answers are made of: quadratic surds (rationals
// among them), a cubic's root by Cardano's real cube roots, a cubic's root in
// trigonometric form when it has no form in real radicals, the square root of a
// surd, and a root whose radical form is not shown. Plain C++ on
// GMP's rationals; the notation is in ExactNotation.h.

#include <gmpxx.h>

#include <complex>
#include <variant>
#include <vector>

namespace Morvane {

/// rational + coefficient·√radicand, the root times i when `imaginary`.
/// A real surd has coefficient 0 (a rational number) or a square-free
/// radicand > 1; an imaginary one has a non-zero coefficient and a radicand of 1
/// (i itself) or more.
struct Surd {
    mpq_class rational;
    mpq_class coefficient;
    mpz_class radicand = 1;
    bool imaginary = false;

    bool isRational() const { return coefficient == 0; }
};

/// coefficient·∛(radicand), the real cube root of a real surd.
struct CubeRootTerm {
    mpq_class coefficient;
    Surd radicand;
};

/// A root of a cubic by Cardano's formula, from the cube roots S (and U) of the
/// depressed cubic: shift + S + U for the real root (`pair` 0), and
/// shift - (S + U)/2 ± √3(S - U)/2 i for the complex pair (`pair` +1 or -1,
/// the sign before the imaginary part, which is positive since S > U).
struct CardanoRoot {
    std::vector<CubeRootTerm> terms; // S, then U when it is not zero
    mpq_class shift;
    int pair = 0;
};

/// shift + amplitude·cos(arccos(cosine)/3 + turn·2π/3), turn -1, 0 or 1: a root
/// of a cubic with three irrational real roots, which no real radicals express.
struct TrigonometricRoot {
    Surd amplitude; // positive
    Surd cosine;    // in [-1, 1]
    mpq_class shift;
    int turn = 0;
};

/// shift + sign·√(inner), sign +1 or -1, inner a real surd; for inner < 0 the
/// root is shift + sign·√(-inner)·i. A root of a biquadratic, X² = inner.
struct NestedRoot {
    mpq_class shift;
    int sign = 1;
    Surd inner;
};

/// A root shown by its value alone: no form in square roots of it is shown.
struct UnshownRoot {
    std::complex<long double> value;
};

using ExactValue = std::variant<Surd, CardanoRoot, TrigonometricRoot, NestedRoot, UnshownRoot>;

/// The sign of a real surd, exactly: -1, 0 or 1.
int Sign(const Surd &value);

/// A rational as a surd.
Surd RationalSurd(const mpq_class &value);

/// √value as a surd with rational part 0: a real one for value ≥ 0, an
/// imaginary one below. Square factors are taken out of the radicand (see
/// SplitPower in Radicals.h for how far).
Surd SquareRootOf(const mpq_class &value);

/// The value rounded to extended precision (the real and imaginary parts). The
/// surds are evaluated with 256-bit floating point, the cube roots by Newton's
/// method and the cosine of the trigonometric form by bisection in that precision.
std::complex<long double> Approximate(const ExactValue &value);

} // namespace Morvane
