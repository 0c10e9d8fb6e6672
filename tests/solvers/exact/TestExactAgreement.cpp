// The exact answers against the decimal ones: for problems of every kind, the
// exact value rounded to 18 significant digits agrees with the value the solver
// computed in extended precision (the one its captions and the insight show);
// and over random equations, every exact root stands beside its own caption.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/NumberRules.h"
#include "solvers/SolveTrace.h"
#include "solvers/exact/ExactAnswers.h"

#include <algorithm>
#include <cmath>
#include <random>

using namespace Morvane;
using namespace ProblemTexts;

namespace {

// Formats the value to 18 significant digits with "." as separator and reads the text back, so the
// exact value is cut to the same 18 digits the file header names before it is compared.
long double RoundedTo18Digits(long double value)
{
    return ReadNumber(FormatSignificant(value, 18, "."), ".");
}

// The values the solver wrote; a determinant page writes its "D" as a caption of its own.
std::vector<TracedResult> DecimalResults(Kind kind, const FieldTexts &fields)
{
    // The decimal solve is run in full so its trace holds the captions and quantities the page
    // would show.
    SolveTrace trace;
    SolveTraced(kind, fields, "", ".", trace);
    const KindInfo &info = InfoOf(kind);
    // A determinant page keeps no result in trace.results, so one result is built from the first
    // result label and the traced "D", with no imaginary part. A missing "D" reads 0 and then
    // fails the comparison instead of being skipped.
    if (info.family == Family::Determinant)
        return {{info.resultLabels[0], trace.quantity("D").value_or(0), std::nullopt}};
    return trace.results;
}

// The text of a rational whose denominator divides a power of ten.
std::string DecimalText(const mpq_class &value)
{
    // The denominator must divide a power of ten. A factor other than 2 or 5 leaves gcdTen at 1,
    // and the denominator never reaches 1. Example 3/8: gcd 2 gives 15 and 4, then 75 and 2, then
    // 375 and 1, so decimals is 3.
    mpz_class scaled = value.get_num();
    mpz_class denominator = value.get_den();
    int decimals = 0;
    for (; denominator != 1; ++decimals) {
        const mpz_class gcdTen = gcd(denominator, mpz_class(10));
        scaled *= 10 / gcdTen;
        denominator /= gcdTen;
    }
    // The digits are taken without the sign. Example -1/4: scaled is -25 with decimals 2, the
    // digits "25" are padded to "025", then become "0.25", and the sign makes "-0.25".
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (decimals > 0) {
        // Leading zeros are padded so at least one digit stands before the point. An integer such
        // as 0/1 skips this and prints "0".
        digits.insert(0, std::max(0, decimals + 1 - int(digits.size())), '0');
        digits.insert(digits.size() - std::size_t(decimals), 1, '.');
    }
    return (scaled < 0 ? "-" : "") + digits;
}

// How a random equation's roots are made.
enum class Roots {
    Coefficients, // none: random coefficients
    Distinct,
    // The same root twice.
    Double,
    NearDouble, // two roots 10^-k apart
    // Only the cubic gets three equal roots. A quadratic with this shape builds the same double
    // root as Double.
    Triple,
    // Real part r and an imaginary part from root() + 41, which lies in [31, 51] and so is never
    // zero.
    ComplexPair,
    NearlyReal, // a complex pair with an imaginary part of 10^-k
};

// Equations of a leading coefficient of either sign and roots with denominators
// dividing 40, expanded into decimal coefficients; from a fixed seed.
class RandomEquations {
public:
    // Returns the coefficient texts in descending powers, leading coefficient first. Only kinds
    // with a degree of 2 or 3 give roots of the chosen shape; other degrees get one or two
    // quadratic-degree factors.
    FieldTexts next(Kind kind, Roots roots)
    {
        // The degree comes from the kind table and sets the number of coefficients when they are
        // random, or whether a third linear factor is added.
        const int degree = InfoOf(kind).degree;
        if (roots == Roots::Coefficients) {
            FieldTexts fields;
            for (int i = 0; i <= degree; ++i) {
                // Each coefficient is a whole number of tenths in [-30, 30].
                mpq_class coefficient(pick(-300, 300), 10);
                // Lowest terms make a zero come out as "0" rather than "0.0", which the check
                // below relies on.
                coefficient.canonicalize();
                fields.push_back(DecimalText(coefficient));
            }
            // A zero leading coefficient gives no equation of this degree, so it is replaced by
            // -1.
            if (fields[0] == "0")
                fields[0] = "-1";
            return fields;
        }
        // The polynomial as coefficients of descending powers, times (x - root) or a quadratic factor.
        std::vector<mpq_class> polynomial = {mpq_class(pick(1, 40) * (pick(0, 1) ? 1 : -1), 4)};
        // Multiplies polynomials by convolution of descending coefficient lists. Example: {2}
        // times {1, -1/2} gives {2, -1}, that is 2x - 1.
        const auto times = [&](std::vector<mpq_class> factor) {
            std::vector<mpq_class> product(polynomial.size() + factor.size() - 1);
            for (std::size_t i = 0; i < polynomial.size(); ++i)
                for (std::size_t j = 0; j < factor.size(); ++j)
                    product[i + j] += polynomial[i] * factor[j];
            polynomial = std::move(product);
        };
        // r and gap are drawn for every shape before the switch, so each call takes these draws
        // whether or not its shape uses gap.
        const mpq_class r = root();
        const mpq_class gap = powerOfTenth();
        switch (roots) {
        case Roots::Coefficients: // made above
        case Roots::Distinct:
            times({1, -r});
            // The second root is drawn on its own and may equal r by chance.
            times({1, -root()});
            break;
        case Roots::Double:
            times({1, -r});
            times({1, -r});
            break;
        case Roots::NearDouble:
            times({1, -r});
            // Roots r and r + gap, which are 10^-2 to 10^-7 apart.
            times({1, -r - gap});
            break;
        // Here this is only the double root. A cubic gets its third r from the factor added below.
        case Roots::Triple:
            times({1, -r});
            times({1, -r});
            break;
        case Roots::ComplexPair:
        case Roots::NearlyReal: {
            // NearlyReal uses gap as the imaginary part, from 10^-2 to 10^-7. ComplexPair uses a
            // part in [31, 51].
            const mpq_class imaginary = roots == Roots::NearlyReal ? gap : mpq_class(root() + 41);
            // (x - r)^2 + b^2 = x^2 - 2r x + r^2 + b^2, whose roots are r ± bi.
            times({1, -2 * r, r * r + imaginary * imaginary});
            break;
        }
        }
        // A cubic gets one more linear factor: r again for Triple, so the three roots are equal; a
        // fresh root otherwise. Double thus gives r, r, s and NearDouble gives r, r + gap, s.
        if (degree == 3)
            times({1, roots == Roots::Triple ? -r : -root()});
        FieldTexts fields;
        for (mpq_class &coefficient : polynomial) {
            // Canonicalized so DecimalText sees lowest terms and writes no trailing zeros.
            coefficient.canonicalize();
            fields.push_back(DecimalText(coefficient));
        }
        return fields;
    }

private:
    // Both bounds are inclusive. Every call advances the one engine, so the order of draws fixes
    // each equation.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    mpq_class root()
    {
        // Roots lie in [-10, 10] in steps of 1/40.
        mpq_class value(pick(-400, 400), 40);
        value.canonicalize();
        return value;
    }
    mpq_class powerOfTenth() { return mpq_class(1, pow(mpz_class(10), pick(2, 7))); } // 10^-2 to 10^-7
    // The exponent here is 2 to 7, so the cast to unsigned long is exact.
    static mpz_class pow(const mpz_class &base, int exponent)
    {
        mpz_class power;
        mpz_pow_ui(power.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(exponent));
        return power;
    }

    // The fixed seed makes the sequence the same on every run. Each test row builds its own
    // generator, so every row starts from the same draws.
    std::mt19937 m_engine{28};
};

// Joins the field texts with spaces, so a failure message shows the equation that failed.
QString ProblemText(const FieldTexts &fields)
{
    QStringList texts;
    for (const std::string &field : fields)
        texts << QString::fromStdString(field);
    return texts.join(' ');
}

} // namespace

// Registers Roots so it can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(Roots)

class TestExactAgreement : public QObject {
    Q_OBJECT

private slots:
    void exactRoundsToTheDecimal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        // Relative to the largest result: the cubic takes its cube roots in double precision.
        QTest::addColumn<double>("tolerance");
        // The quadratic, linear, system, determinant and inverse rows are held to 1e-17 of the
        // largest result.
        QTest::addRow("quadratic, rational") << "quadratic" << QStringList{"1", "-3", "2"} << 1e-17;
        QTest::addRow("quadratic, surds") << "quadratic" << QStringList{"0.7", "-1.9", "0.3"} << 1e-17;
        QTest::addRow("quadratic, complex") << "quadratic" << QStringList{"2", "3", "5"} << 1e-17;
        QTest::addRow("cubic, rational") << "cubic" << QStringList{"1", "-6", "11", "-6"} << 1e-14;
        QTest::addRow("cubic, rational and complex") << "cubic" << QStringList{"1", "3", "7", "5"} << 1e-14;
        QTest::addRow("cubic, Cardano") << "cubic" << QStringList{"1", "0", "1", "1"} << 1e-14;
        QTest::addRow("cubic, Cardano shifted") << "cubic" << QStringList{"2", "-3.5", "0.25", "1.2"} << 1e-14;
        QTest::addRow("cubic, trigonometric") << "cubic" << QStringList{"1", "0", "-7", "7"} << 1e-14;
        QTest::addRow("cubic, trigonometric shifted") << "cubic" << QStringList{"-0.5", "1.25", "3", "-0.1"} << 1e-14;
        QTest::addRow("linear") << "linear" << QStringList{"3", "7"} << 1e-17;
        QTest::addRow("linear, decimals") << "linear" << QStringList{"-0.3", "1.7E-5"} << 1e-17;
        QTest::addRow("system2") << "system2" << QStringList{"2.5", "3", "1", "4", "-5.25", "2"} << 1e-17;
        QTest::addRow("system3") << "system3"
                                 << QStringList{"1", "1.5", "1", "6", "1", "-1", "0.2", "2", "2", "1", "-1", "1.3"}
                                 << 1e-17;
        QTest::addRow("det2") << "det2" << QStringList{"0.7", "-1.3", "2.25", "4"} << 1e-17;
        QTest::addRow("det3") << "det3" << QStringList{"1.5", "2", "3", "4", "-5", "6", "7", "8", "9.25"} << 1e-17;
        QTest::addRow("det4") << "det4" << QStringList{"1.5",  "2",  "3",   "4",  "-5", "6",  "7",  "8",
                                                       "9.25", "10", "-11", "12", "13", "14", "15", "-16.5"}
                              << 1e-17;
        QTest::addRow("inverse2") << "inverse2" << QStringList{"0.7", "-1.3", "2.25", "4"} << 1e-17;
        QTest::addRow("inverse3") << "inverse3" << QStringList{"1.5", "2", "3", "4", "-5", "6", "7", "8", "9.25"}
                                  << 1e-17;
        // The one inverse row looser than 1e-17.
        QTest::addRow("inverse4") << "inverse4" << QStringList{"1.5",  "2",  "3",   "4",  "-5", "6",  "7",  "8",
                                                               "9.25", "10", "-11", "12", "13", "14", "15", "-16.5"}
                                  << 1e-16;
    }
    void exactRoundsToTheDecimal()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(double, tolerance);
        // The exact and decimal solves read the same fields with "." as separator.
        const std::optional<ExactSolution> exact = SolveExact(KindOf(kind), Fields(fields), ".");
        const std::vector<TracedResult> decimals = DecimalResults(KindOf(kind), Fields(fields));
        // Every row in this table must have an exact solution.
        QVERIFY(exact);
        // The counts must match before results are paired by index.
        QCOMPARE(exact->results.size(), decimals.size());

        // Scale is the largest modulus among the decimal results, and tolerance is relative to it.
        // If every result is zero, only an exact match passes.
        long double scale = 0;
        for (const TracedResult &result : decimals)
            scale = std::max(scale, std::hypot(result.real, result.imaginary.value_or(0)));
        for (std::size_t index = 0; index < decimals.size(); ++index) {
            const TracedResult &decimal = decimals[index];
            // Results are paired by index and also by control, so an order mismatch fails here
            // instead of showing up as a wrong value.
            QCOMPARE(exact->results[index].control, decimal.control);
            const std::complex<long double> value = Approximate(exact->results[index].value);
            const long double realError = std::fabs(RoundedTo18Digits(value.real()) - decimal.real);
            // A result with no imaginary part is compared against an imaginary part of 0.
            const long double imaginaryError =
                std::fabs(RoundedTo18Digits(value.imag()) - decimal.imaginary.value_or(0));
            // Each part is checked on its own against tolerance times scale. The message prints 19
            // digits of a double, so it can show less than the long double values held.
            QVERIFY2(realError <= tolerance * scale && imaginaryError <= tolerance * scale,
                     qPrintable(QString("%1: exact %2%3i, decimal %4%5i")
                                    .arg(QString::fromStdString(decimal.control))
                                    .arg(double(value.real()), 0, 'g', 19)
                                    .arg(double(value.imag()), 0, 'g', 19)
                                    .arg(double(decimal.real), 0, 'g', 19)
                                    .arg(double(decimal.imaginary.value_or(0)), 0, 'g', 19)));
        }
    }

    void everyRootStandsBesideItsCaption_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Roots>("roots");
        // Relative to the largest root (or 1): how far the decimal root may be from
        // the exact one. The cubic takes its roots in double precision; two roots
        // close together split by the square root of the rounding, and the cubic
        // counts an h below 10^-15 as zero, which merges roots some 10^-5 apart.
        QTest::addColumn<double>("tolerance");
        // Each row solves 300 equations of its shape from the same seed.
        QTest::addRow("quadratic, random") << "quadratic" << Roots::Coefficients << 1e-16;
        QTest::addRow("quadratic, distinct") << "quadratic" << Roots::Distinct << 1e-16;
        QTest::addRow("quadratic, double") << "quadratic" << Roots::Double << 1e-8;
        QTest::addRow("quadratic, near double") << "quadratic" << Roots::NearDouble << 1e-8;
        QTest::addRow("quadratic, complex") << "quadratic" << Roots::ComplexPair << 1e-16;
        QTest::addRow("quadratic, nearly real") << "quadratic" << Roots::NearlyReal << 1e-8;
        QTest::addRow("cubic, random") << "cubic" << Roots::Coefficients << 1e-12;
        QTest::addRow("cubic, distinct") << "cubic" << Roots::Distinct << 1e-12;
        QTest::addRow("cubic, double") << "cubic" << Roots::Double << 1e-4;
        QTest::addRow("cubic, near double") << "cubic" << Roots::NearDouble << 1e-4;
        QTest::addRow("cubic, triple") << "cubic" << Roots::Triple << 1e-4;
        QTest::addRow("cubic, complex") << "cubic" << Roots::ComplexPair << 1e-12;
        QTest::addRow("cubic, nearly real") << "cubic" << Roots::NearlyReal << 1e-4;
    }
    void everyRootStandsBesideItsCaption()
    {
        QFETCH(QString, kind);
        QFETCH(Roots, roots);
        QFETCH(double, tolerance);
        // A fresh generator per row gives each row the same reproducible sequence of draws.
        RandomEquations random;
        int solved = 0;
        for (int problem = 0; problem < 300; ++problem) {
            const FieldTexts fields = random.next(KindOf(kind), roots);
            const std::optional<ExactSolution> exact = SolveExact(KindOf(kind), fields, ".");
            if (!exact)
                continue; // the decimal run faulted
            ++solved;
            // Decimal results are computed only for problems the exact solve accepted.
            const std::vector<TracedResult> decimals = DecimalResults(KindOf(kind), fields);
            QCOMPARE(exact->results.size(), decimals.size());
            // Scale starts at 1, so roots near zero are judged against an absolute tolerance
            // instead of one that shrinks with them.
            long double scale = 1;
            for (const TracedResult &decimal : decimals)
                scale = std::max(scale, std::hypot(decimal.real, decimal.imaginary.value_or(0)));
            for (std::size_t index = 0; index < decimals.size(); ++index) {
                const std::complex<long double> value = Approximate(exact->results[index].value);
                const std::complex<long double> decimal(decimals[index].real, decimals[index].imaginary.value_or(0));
                // The complex distance is compared directly, with no rounding to 18 digits as in
                // the first test.
                QVERIFY2(std::abs(value - decimal) <= tolerance * scale,
                         qPrintable(ProblemText(fields) + ": " + QString::fromStdString(decimals[index].control)));
            }
        }
        // More than 200 of the 300 must solve, so skipped problems cannot leave the check nearly
        // empty.
        QVERIFY(solved > 200);
    }
};

MORVANE_CORE_TEST_MAIN(TestExactAgreement)
#include "TestExactAgreement.moc"
