// The exact answers satisfy their problems exactly, over random integer and
// decimal inputs from a fixed seed: P(x) = 0 for every root that is a surd
// (worked out in Q(√m)), each equation of a system, A·A⁻¹ = I, and the
// determinant by the Leibniz formula. Roots in cube roots or cosines are
// checked by their residual.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/exact/ExactAnswers.h"
#include "solvers/exact/ExactNotation.h"
#include "solvers/exact/ExactNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

using namespace Morvane;
using namespace ProblemTexts;

namespace {

// A field's text and its exact value.
struct Field {
    QString text;
    mpq_class value;
};

// The text of a rational whose denominator divides a power of ten.
QString DecimalText(const mpq_class &value)
{
    // Works only when the denominator's prime factors are 2 and 5. Each pass strips one
    // gcd(denominator, 10) from the denominator and multiplies the numerator by the rest of the
    // 10, so scaled / 10^decimals keeps the value. For 3/4: 4→2 with scaled 15, then 2→1 with
    // scaled 75, decimals 2, giving "0.75".
    mpz_class scaled = value.get_num();
    mpz_class denominator = value.get_den();
    int decimals = 0;
    while (denominator != 1) {
        const mpz_class gcdTen = gcd(denominator, mpz_class(10));
        scaled *= 10 / gcdTen;
        denominator /= gcdTen;
        ++decimals;
    }
    // The sign is dropped here and put back once at the return, so the padding and the point never
    // land on a minus sign.
    QString digits = QString::fromStdString(mpz_class(abs(scaled)).get_str());
    if (decimals > 0) {
        // Pads with leading zeros to at least decimals + 1 digits so a digit stands before the
        // point. For 1/200, scaled 5 and decimals 3 give "0005" and then "0.005".
        digits = digits.rightJustified(decimals + 1, '0');
        digits.insert(digits.size() - decimals, '.');
    }
    return (scaled < 0 ? "-" : "") + digits;
}

// The engine has a fixed seed and every test slot makes its own instance, so each slot draws the
// same sequence on every run.
class RandomFields {
public:
    // Integers, decimals with up to three places, 18-digit numbers, and zeros (some negative).
    Field next()
    {
        // Shape 0 gives a zero (1 in 10), 1 to 5 a decimal (5 in 10), 6 to 8 the integer in [-30,
        // 30] drawn below (3 in 10), and 9 the large number.
        const int shape = pick(0, 9);
        if (shape == 0)
            return pick(0, 1) ? Field{"-0", 0} : Field{"0", 0};
        mpq_class value(pick(-30, 30));
        if (shape <= 5) {
            const int places = pick(1, 3);
            mpz_class power;
            mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(places));
            // With places 2 and a pick of -1234, this gives -12.34.
            value = mpq_class(pick(-30000, 30000), 1) / power;
        } else if (shape == 9) {
            // Each half is at least 100,000,000, so the joined string always has exactly 18
            // digits. Over 1000 that gives 15 integer digits and 3 decimals, always positive.
            value = mpq_class(mpz_class(std::to_string(pick(100'000'000, 999'999'999)) +
                                        std::to_string(pick(100'000'000, 999'999'999))),
                              1000);
        }
        // Building a fraction from a numerator and 1000 does not reduce it, and GMP's rational
        // operations and comparisons expect reduced form.
        value.canonicalize();
        return {DecimalText(value), value};
    }

    std::vector<Field> fields(int count)
    {
        std::vector<Field> list;
        for (int i = 0; i < count; ++i)
            list.push_back(next());
        return list;
    }

    // Both ends are inclusive. Each call makes a new distribution but draws from the one shared
    // engine, so the order of calls fixes every value.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }

private:
    std::mt19937 m_engine{20};
};

// Joins the field texts with spaces, only for failure messages.
QString ProblemText(const std::vector<Field> &fields)
{
    QStringList texts;
    for (const Field &field : fields)
        texts << field.text;
    return texts.join(' ');
}

// Keeps field order, which is the order the solver takes its fields in.
FieldTexts TextsOf(const std::vector<Field> &fields)
{
    FieldTexts texts;
    for (const Field &field : fields)
        texts.push_back(field.text.toStdString());
    return texts;
}

// x + y·√r, r the radicand of a surd (negative for an imaginary one).
struct FieldElement {
    mpq_class x, y;
};

// (a.x + a.y·√r)(b.x + b.y·√r) = a.x·b.x + a.y·b.y·r + (a.x·b.y + a.y·b.x)·√r. For example, (1 +
// √5)² = 6 + 2·√5.
FieldElement Times(const FieldElement &a, const FieldElement &b, const mpz_class &r)
{
    return {a.x * b.x + a.y * b.y * r, a.x * b.y + a.y * b.x};
}

// The polynomial with coefficients in field order at a surd, exactly.
FieldElement PolynomialAt(const std::vector<Field> &coefficients, const Surd &root)
{
    // With a negative r, √r squares to the negative radicand, so y·√r behaves as y·i·√radicand.
    const mpz_class r = root.imaginary ? mpz_class(-root.radicand) : root.radicand;
    const FieldElement x{root.rational, root.coefficient};
    FieldElement value{0, 0};
    // Horner's rule, with the first field as the leading coefficient. For x² - x - 1 at (1 +
    // √5)/2, the steps go (1, 0), then (-1/2, 1/2), then (1, 0) + (-1) = (0, 0). Both parts are
    // zero only when the surd is an exact root.
    for (const Field &coefficient : coefficients) {
        value = Times(value, x, r);
        value.x += coefficient.value;
    }
    return value;
}

// |P(z)| against the sum of the magnitudes of its terms.
bool SmallResidual(const std::vector<Field> &coefficients, std::complex<long double> z)
{
    std::complex<long double> value = 0;
    // size accumulates the sum of |a_k|·|z|^k, so the tolerance follows the size of the terms
    // rather than their possibly cancelling sum. If every coefficient is zero, both stay 0 and the
    // check passes.
    long double size = 0;
    for (const Field &coefficient : coefficients) {
        value = value * z + static_cast<long double>(coefficient.value.get_d());
        size = size * std::abs(z) + std::fabs(coefficient.value.get_d());
    }
    // The coefficients enter in double precision.
    return std::abs(value) <= 1e-12L * size;
}

// A cubic with rational roots (denominators 1, 2, 4 or 5) times a factor, expanded.
std::vector<Field> CubicWithRationalRoots(RandomFields &random)
{
    // Numerators in [-20, 20], reduced because the constructor does not reduce (8/4 becomes 2).
    const auto rationalRoot = [&] {
        static const int Denominators[] = {1, 2, 4, 5};
        mpq_class root(random.pick(-20, 20), Denominators[random.pick(0, 3)]);
        root.canonicalize();
        return root;
    };
    const mpq_class r1 = rationalRoot(), r2 = rationalRoot(), r3 = rationalRoot();
    // ±k/2 with k from 1 to 9, so the leading coefficient is never zero.
    mpq_class factor(random.pick(1, 9) * (random.pick(0, 1) ? 1 : -1), 2);
    factor.canonicalize();
    // Vieta's formulas for factor·(x - r1)(x - r2)(x - r3). Every denominator is a product of 1,
    // 2, 4, 5 and the factor's 2, so DecimalText's precondition holds.
    const std::vector<mpq_class> values = {factor, -factor * (r1 + r2 + r3), factor * (r1 * r2 + r1 * r3 + r2 * r3),
                                           -factor * r1 * r2 * r3};
    std::vector<Field> fields;
    for (const mpq_class &value : values)
        fields.push_back({DecimalText(value), value});
    return fields;
}

mpq_class LeibnizDeterminant(const std::vector<Field> &entries, int n)
{
    // Entries are row-major n×n. Starting from the identity, next_permutation walks all n!
    // permutations in lexicographic order (24 terms for n = 4) and returns false after the last.
    std::vector<int> permutation(static_cast<std::size_t>(n));
    std::iota(permutation.begin(), permutation.end(), 0);
    mpq_class sum = 0;
    do {
        // The parity of the inversion count is the sign of the permutation.
        int inversions = 0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                inversions += permutation[i] > permutation[j] ? 1 : 0;
        mpq_class product = 1;
        for (int row = 0; row < n; ++row)
            product *= entries[static_cast<std::size_t>(n * row + permutation[row])].value;
        // The negation is wrapped in mpq_class so that both branches of the conditional have one
        // type.
        sum += inversions % 2 == 0 ? product : mpq_class(-product);
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return sum;
}

// std::get throws if the result is not a Surd. Only the rational part is read, and the callers use
// this only for kinds whose answers they treat as rationals.
const mpq_class &RationalOf(const ExactResult &result)
{
    return std::get<Surd>(result.value).rational;
}

constexpr int ProblemsPerKind = 150;

// A random integer of `count` digits.
mpz_class Digits(gmp_randclass &random, unsigned long count)
{
    // low is 10^(count-1), and the range [0, 9·low) added to it gives [10^(count-1), 10^count), so
    // exactly count digits. For count 3 that is 100 to 999.
    mpz_class low;
    mpz_ui_pow_ui(low.get_mpz_t(), 10, count - 1);
    return low + random.get_z_range(mpz_class(9 * low));
}

// The coefficients of (q1·x - p1)·(q2·x - p2)·(q3·x - p3).
QStringList CubicFromLinearFactors(const std::array<mpz_class, 6> &f)
{
    // The roots are p_i / q_i. The coefficients are not divided by any common factor, so the
    // solver sees the full-size integers.
    const mpz_class &p1 = f[0], &q1 = f[1], &p2 = f[2], &q2 = f[3], &p3 = f[4], &q3 = f[5];
    const mpz_class coefficients[] = {q1 * q2 * q3, -(p1 * q2 * q3 + p2 * q1 * q3 + p3 * q1 * q2),
                                      p1 * p2 * q3 + p1 * p3 * q2 + p2 * p3 * q1, -p1 * p2 * p3};
    QStringList texts;
    for (const mpz_class &coefficient : coefficients)
        texts << QString::fromStdString(coefficient.get_str());
    return texts;
}

QString FractionText(const mpz_class &p, const mpz_class &q)
{
    // Reducing gives the form with the sign on the numerator, so -6 over 4 reads "-3/2", which is
    // what the solver's reduced rational prints.
    mpq_class value(p, q);
    value.canonicalize();
    return QString::fromStdString(value.get_str());
}

} // namespace

class TestExactProperties : public QObject {
    Q_OBJECT

private slots:
    void rootsSatisfyTheEquation_data()
    {
        QTest::addColumn<QString>("kind");
        // When true, the coefficients come from CubicWithRationalRoots instead of independent
        // random fields.
        QTest::addColumn<bool>("fromRationalRoots");
        QTest::addRow("linear") << "linear" << false;
        QTest::addRow("quadratic") << "quadratic" << false;
        QTest::addRow("cubic") << "cubic" << false;
        QTest::addRow("cubic with rational roots") << "cubic" << true;
    }
    void rootsSatisfyTheEquation()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fromRationalRoots);
        RandomFields random;
        const KindInfo &info = InfoOf(KindOf(kind));
        int solved = 0;
        for (int problem = 0; problem < ProblemsPerKind; ++problem) {
            const std::vector<Field> fields =
                fromRationalRoots ? CubicWithRationalRoots(random) : random.fields(info.fieldCount);
            // The "." matches the decimal point DecimalText writes.
            const std::optional<ExactSolution> solution = SolveExact(info.kind, TextsOf(fields), ".");
            // Problems without an exact solution are skipped, but the count below keeps skipping
            // from passing the test on its own.
            if (!solution)
                continue;
            ++solved;
            for (const ExactResult &result : solution->results) {
                if (const auto *surd = std::get_if<Surd>(&result.value)) {
                    // Both the rational part and the surd part must vanish, so the check has no
                    // tolerance.
                    const FieldElement value = PolynomialAt(fields, *surd);
                    QVERIFY2(value.x == 0 && value.y == 0, qPrintable(ProblemText(fields)));
                } else {
                    QVERIFY(!fromRationalRoots); // every root of those is a rational or a surd
                    // Roots that are not surds, in cube roots or cosines, can only be checked
                    // through their approximate value.
                    QVERIFY2(SmallResidual(fields, Approximate(result.value)),
                             qPrintable(ProblemText(fields) + ": " + QString::fromStdString(ExactText(result.value))));
                }
            }
        }
        // At least 76 of the 150 problems must give an exact solution.
        QVERIFY(solved > ProblemsPerKind / 2);
    }

    void systemsAreSatisfied_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("system2") << "system2";
        QTest::addRow("system3") << "system3";
    }
    void systemsAreSatisfied()
    {
        QFETCH(QString, kind);
        RandomFields random;
        const KindInfo &info = InfoOf(KindOf(kind));
        // Fields run row by row as n coefficients and then the right-hand side, a stride of n + 1.
        // For system2 that is a1 b1 c1 a2 b2 c2, and row 1 sits at indices 3, 4, 5.
        const std::size_t n = info.resultLabels.size();
        for (int problem = 0; problem < ProblemsPerKind; ++problem) {
            const std::vector<Field> fields = random.fields(info.fieldCount);
            const std::optional<ExactSolution> solution = SolveExact(info.kind, TextsOf(fields), ".");
            if (!solution)
                continue;
            for (std::size_t row = 0; row < n; ++row) {
                mpq_class left = 0;
                for (std::size_t column = 0; column < n; ++column)
                    left += fields[row * (n + 1) + column].value * RationalOf(solution->results[column]);
                // Each equation must hold exactly, with the solution's values as rationals.
                QCOMPARE(left, fields[row * (n + 1) + n].value);
            }
        }
    }

    void inversesTimesTheMatrixAreTheIdentity_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("inverse2") << "inverse2";
        QTest::addRow("inverse3") << "inverse3";
        QTest::addRow("inverse4") << "inverse4";
    }
    void inversesTimesTheMatrixAreTheIdentity()
    {
        QFETCH(QString, kind);
        RandomFields random;
        const KindInfo &info = InfoOf(KindOf(kind));
        // The matrix and the results are both row-major, so results[k·n + column] is entry (k,
        // column) of the inverse.
        const std::size_t n = static_cast<std::size_t>(info.order);
        for (int problem = 0; problem < ProblemsPerKind; ++problem) {
            const std::vector<Field> fields = random.fields(info.fieldCount);
            const std::optional<ExactSolution> solution = SolveExact(info.kind, TextsOf(fields), ".");
            if (!solution) {
                // A missing inverse is accepted only for a singular matrix.
                QCOMPARE(LeibnizDeterminant(fields, info.order), mpq_class(0));
                continue;
            }
            for (std::size_t row = 0; row < n; ++row) {
                for (std::size_t column = 0; column < n; ++column) {
                    mpq_class entry = 0;
                    for (std::size_t k = 0; k < n; ++k)
                        entry += fields[row * n + k].value * RationalOf(solution->results[k * n + column]);
                    // A·A⁻¹ must equal the identity entry by entry, with no tolerance.
                    QCOMPARE(entry, mpq_class(row == column ? 1 : 0));
                }
            }
        }
    }

    void determinantsAreTheLeibnizSum_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("det2") << "det2";
        QTest::addRow("det3") << "det3";
        QTest::addRow("det4") << "det4";
    }
    void determinantsAreTheLeibnizSum()
    {
        QFETCH(QString, kind);
        RandomFields random;
        const KindInfo &info = InfoOf(KindOf(kind));
        for (int problem = 0; problem < ProblemsPerKind; ++problem) {
            const std::vector<Field> fields = random.fields(info.fieldCount);
            const std::optional<ExactSolution> solution = SolveExact(info.kind, TextsOf(fields), ".");
            // A determinant is expected for every random matrix, singular ones included.
            QVERIFY(solution);
            QCOMPARE(RationalOf(solution->results[0]), LeibnizDeterminant(fields, info.order));
        }
    }

    // Cubics with coefficients of some 1,640 digits, the most the page takes,
    // keep their rational roots, and every root given satisfies the equation
    // exactly; one without a rational root is given none.
    void hugeCubicsKeepTheirRationalRoots_data()
    {
        // Both columns hold texts. The roots are compared as sorted lists of reduced fractions, so
        // order does not matter but repeats count.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("rationalRoots");
        // GMP's Mersenne Twister with a fixed seed, so these huge inputs are the same on every
        // run.
        gmp_randclass random(gmp_randinit_mt);
        random.seed(29);
        // The root p/q is negative. Products such as q·u run to about 1,640 digits.
        const mpz_class p = -Digits(random, 810), q = Digits(random, 810);
        const mpz_class u = Digits(random, 829), v = Digits(random, 828), w = Digits(random, 829);
        // (q·x - p)·(u·x² + v·x + w), the quadratic with complex roots.
        const mpz_class withQuadratic[] = {q * u, q * v - p * u, q * w - p * v, -p * w};
        QStringList oneRoot;
        for (const mpz_class &coefficient : withQuadratic)
            oneRoot << QString::fromStdString(coefficient.get_str());
        QTest::addRow("one rational root") << oneRoot << QStringList{FractionText(p, q)};
        QStringList oneOff = oneRoot;
        // Only the constant term changes by one, and the expected list of rational roots is empty.
        oneOff.last() = QString::fromStdString(mpz_class(withQuadratic[3] + 1).get_str());
        QTest::addRow("none, the constant one off") << oneOff << QStringList{};

        std::array<mpz_class, 6> factors;
        for (std::size_t i = 0; i < factors.size(); ++i)
            factors[i] = i % 4 == 0 ? mpz_class(-Digits(random, 546)) : Digits(random, 546);
        QStringList three;
        // Steps of two pair each p with its q.
        for (std::size_t i = 0; i < factors.size(); i += 2)
            three << FractionText(factors[i], factors[i + 1]);
        QTest::addRow("three rational roots") << CubicFromLinearFactors(factors) << three;
        // Copying the first factor over the second makes p1/q1 a double root, and the expected
        // list names it twice.
        factors[2] = factors[0];
        factors[3] = factors[1];
        QTest::addRow("a double root") << CubicFromLinearFactors(factors) << QStringList{three[0], three[0], three[2]};

        // (x - r)·(x² + 1) with r of 1,600 decimals.
        const mpz_class digits = Digits(random, 100);
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, 1600);
        // 1,500 zeros followed by the 100 digits make exactly 1,600 decimals, matching scale.
        const QString r = "0." + QString(1500, '0') + QString::fromStdString(digits.get_str());
        // (x - r)·(x² + 1) = x³ - r·x² + x - r.
        QTest::addRow("deep decimals") << QStringList{"1", "-" + r, "1", "-" + r}
                                       << QStringList{FractionText(digits, scale)};
    }
    void hugeCubicsKeepTheirRationalRoots()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, rationalRoots);
        std::vector<Field> coefficients;
        FieldTexts texts;
        for (const QString &text : fields) {
            // The exact values read from the same texts feed the exact check below.
            coefficients.push_back({text, *ReadExact(text.toStdString(), ".")});
            texts.push_back(text.toStdString());
        }
        const std::optional<ExactSolution> solution = SolveExact(Kind::Cubic, texts, ".");
        QVERIFY(solution);
        QStringList rational;
        for (const ExactResult &result : solution->results) {
            const auto *surd = std::get_if<Surd>(&result.value);
            // Only surds can be checked exactly here.
            if (!surd)
                continue;
            const FieldElement value = PolynomialAt(coefficients, *surd);
            QVERIFY(value.x == 0 && value.y == 0);
            if (surd->isRational())
                rational << QString::fromStdString(surd->rational.get_str());
        }
        // Sorting both lists compares them as multisets, so a double root must be reported twice.
        rational.sort();
        rationalRoots.sort();
        QCOMPARE(rational, rationalRoots);
    }
};

MORVANE_CORE_TEST_MAIN(TestExactProperties)
#include "TestExactProperties.moc"
