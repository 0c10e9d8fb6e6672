// The equations in one unknown, exactly: the linear root, the quadratic's roots
// as surds, and the cubic's by its rational roots, Cardano's cube roots or the
// trigonometric form. The roots come in no particular order: SolveExact gives
// each to the label of the decimal root it is nearest.

#include "solvers/exact/ExactSolvers.h"
#include "solvers/exact/Radicals.h"

#include <array>

namespace Morvane {

namespace {

ExactSolution WithResults(const KindInfo &info, std::vector<ExactValue> values)
{
    ExactSolution solution;
    for (std::size_t index = 0; index < values.size(); ++index)
        solution.results.push_back({info.resultLabels[index], std::move(values[index])});
    return solution;
}

Surd Scaled(Surd value, const mpq_class &factor)
{
    value.rational *= factor;
    value.coefficient *= factor;
    return value;
}

// The roots of a·x² + b·x + c (a ≠ 0) from √D, D = b² - 4ac: (-b + √D)/2a and
// (-b - √D)/2a, or the complex pair.
std::array<Surd, 2> QuadraticRoots(const mpq_class &a, const mpq_class &b, const Surd &rootOfDiscriminant)
{
    const mpq_class centre = -b / (2 * a);
    Surd root = Scaled(rootOfDiscriminant, 1 / (2 * a));
    if (root.imaginary)
        root.coefficient = abs(root.coefficient);
    if (root.isRational())
        return {RationalSurd(centre + root.rational), RationalSurd(centre - root.rational)};
    Surd first = root;
    first.rational = centre;
    Surd second = first;
    second.coefficient = -first.coefficient;
    return {first, second};
}

// Real cube root ∛(value) of a rational as coefficient·∛(n), n a positive integer
// free of cubes as far as SplitPower goes: ∛(p/q) = ∛(p·q²)/q.
CubeRootTerm RationalCubeRoot(const mpq_class &value)
{
    const mpz_class numerator = abs(value.get_num());
    const PowerSplit split = SplitPower(numerator * value.get_den() * value.get_den(), 3);
    mpq_class coefficient(split.outside, value.get_den());
    coefficient.canonicalize();
    if (value < 0)
        coefficient = -coefficient;
    return {coefficient, RationalSurd(split.inside)};
}

// ∛(value) as a term of Cardano's formula; nothing for zero.
std::optional<CubeRootTerm> CubeRootOf(const Surd &value)
{
    if (!value.isRational())
        return CubeRootTerm{1, value};
    if (value.rational == 0)
        return std::nullopt;
    return RationalCubeRoot(value.rational);
}

} // namespace

std::array<Surd, 2> QuadraticRootsOf(const mpq_class &a, const mpq_class &b, const mpq_class &c)
{
    return QuadraticRoots(a, b, SquareRootOf(b * b - 4 * a * c));
}

std::optional<ExactSolution> SolveLinearExactly(const KindInfo &info, const Rationals &fields)
{
    if (fields[0] == 0)
        return std::nullopt;
    return WithResults(info, {RationalSurd(-fields[1] / fields[0])});
}

std::optional<ExactSolution> SolveQuadraticExactly(const KindInfo &info, const Rationals &fields)
{
    const mpq_class &a = fields[0], &b = fields[1], &c = fields[2];
    if (a == 0)
        return std::nullopt;
    const mpq_class discriminant = b * b - 4 * a * c;
    const Surd rootOfDiscriminant = SquareRootOf(discriminant);
    const auto [first, second] = QuadraticRoots(a, b, rootOfDiscriminant);
    ExactSolution solution = WithResults(info, {first, second});
    solution.working.push_back({"D", 0, RationalSurd(discriminant)});
    if (discriminant >= 0)
        solution.working.push_back({"sqrtD", 0, rootOfDiscriminant});
    return solution;
}

std::optional<ExactSolution> SolveCubicExactly(const KindInfo &info, const Rationals &fields)
{
    const mpq_class &a = fields[0], &b = fields[1], &c = fields[2], &d = fields[3];
    if (a == 0)
        return std::nullopt;
    // The depressed cubic t³ + f·t + g = 0 with x = t - b/3a, and h = g²/4 + f³/27.
    const mpq_class f = (3 * c / a - b * b / (a * a)) / 3;
    const mpq_class g = (2 * b * b * b / (a * a * a) - 9 * b * c / (a * a) + 27 * d / a) / 27;
    const mpq_class h = g * g / 4 + f * f * f / 27;
    const mpq_class shift = -b / (3 * a);
    const std::vector<ExactQuantity> working = {
        {"f", 0, RationalSurd(f)}, {"g", 0, RationalSurd(g)}, {"h", 0, RationalSurd(h)}};

    std::vector<ExactValue> roots;
    if (const std::optional<mpq_class> root = RationalRootOfCubic(a, b, c, d)) {
        // The quadratic left after dividing out x - root.
        const mpq_class linear = b + a * *root, constant = c + linear * *root;
        const auto [first, second] = QuadraticRoots(a, linear, SquareRootOf(linear * linear - 4 * a * constant));
        roots = {RationalSurd(*root), first, second};
    } else if (h > 0) {
        // One real root: t = S + U, S = ∛(-g/2 + √h), U = ∛(-g/2 - √h).
        const Surd rootOfH = SquareRootOf(h);
        CardanoRoot cardano{{}, shift, 0};
        for (const int sign : {1, -1}) {
            const Surd inner = {-g / 2 + sign * rootOfH.rational, sign * rootOfH.coefficient, rootOfH.radicand, false};
            if (const std::optional<CubeRootTerm> term = CubeRootOf(inner))
                cardano.terms.push_back(*term);
        }
        roots.push_back(cardano);
        for (const int pair : {1, -1}) {
            cardano.pair = pair;
            roots.push_back(cardano);
        }
    } else {
        // Three irrational real roots (h < 0, so f < 0): 2√(-f/3)·cos(arccos(3g/2f·√(-3/f))/3 + k·2π/3) + shift.
        // √(-3/f) = √(-f/3)·(-3/f): one radicand to simplify, not two.
        const Surd rootOfThird = SquareRootOf(-f / 3);
        const Surd amplitude = Scaled(rootOfThird, 2);
        const Surd cosine = Scaled(rootOfThird, -3 / f * (3 * g / (2 * f)));
        for (const int turn : {0, 1, -1})
            roots.push_back(TrigonometricRoot{amplitude, cosine, shift, turn});
    }
    ExactSolution solution = WithResults(info, std::move(roots));
    solution.working = working;
    return solution;
}

} // namespace Morvane
