// The prime factors under a root and the powers taken out of it: every radicand
// up to 10^40 is split completely, whatever the size of its primes (two of
// twenty digits, a square of a large prime, a cube), so the part left under
// √ is free of squares and the part under ∛ free of cubes; above 10^40 the
// split may stop short but is never wrong.

#include "TestMain.h"
#include "solvers/exact/Factoring.h"
#include "solvers/exact/Radicals.h"

#include <random>

using namespace Morvane;

namespace {

// "7000000000009^2 30000000000011" → the prime powers and their product.
std::vector<PrimePower> PowersOf(const QString &written)
{
    // Each space-separated term becomes one prime power. The text before '^' is the base and the
    // text after it is the exponent, which is 1 when there is no '^'. For example,
    // "7000000000009^2 30000000000011" gives {7000000000009, 2} and {30000000000011, 1}. An empty
    // string gives an empty list, which ProductOf turns into 1, so an empty expected column stands
    // for 1.
    std::vector<PrimePower> powers;
    for (const QString &term : written.split(' ', Qt::SkipEmptyParts)) {
        const QStringList parts = term.split('^');
        powers.push_back({mpz_class(parts[0].toStdString()), parts.size() > 1 ? parts[1].toULong() : 1});
    }
    return powers;
}

// mpz_pow_ui with exponent 0 yields 1. The random test relies on this when a prime's exponent is
// below the root (nothing goes outside) or is a multiple of it (nothing stays inside).
mpz_class Power(const mpz_class &base, unsigned long exponent)
{
    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), base.get_mpz_t(), exponent);
    return power;
}

// Starts from 1, so an empty list multiplies to 1.
mpz_class ProductOf(const std::vector<PrimePower> &powers)
{
    mpz_class product = 1;
    for (const PrimePower &power : powers)
        product *= Power(power.prime, power.exponent);
    return product;
}

mpz_class ProductOf(const QString &written)
{
    return ProductOf(PowersOf(written));
}

// Reverses PowersOf, leaving an exponent of 1 unwritten. So factorsCompletely matches its input
// text only if the factorization lists each prime once, in ascending order, with the exponent it
// was written with.
QString Text(const std::vector<PrimePower> &powers)
{
    QStringList terms;
    for (const PrimePower &power : powers)
        terms << QString::fromStdString(power.prime.get_str()) +
                     (power.exponent > 1 ? "^" + QString::number(power.exponent) : "");
    return terms.join(' ');
}

} // namespace

class TestFactoring : public QObject {
    Q_OBJECT

private slots:
    // Each row is a product of primes written in ascending order. The two rows around 2^64
    // straddle the 64-bit limit: 4000000007 × 4200000037 ≈ 1.68·10^19 lies below 2^64 ≈
    // 1.84·10^19, while 5000000029 × 5100000011 ≈ 2.55·10^19 lies above it. The first row's
    // product, about 9.998·10^39, sits just under 10^40.
    void factorsCompletely_data()
    {
        QTest::addColumn<QString>("primes"); // ascending
        QTest::addRow("two 20-digit primes just below 10^40") << "99990000000000000019 99991000000000000117";
        QTest::addRow("two 20-digit primes") << "30000000000000000041 70000000000000000013";
        QTest::addRow("10007^2 10009") << "10007^2 10009";
        QTest::addRow("a square of 97547 among others") << "5 31 97547^2 976885583";
        QTest::addRow("square of a 20-digit prime") << "30000000000000000041^2";
        QTest::addRow("13-digit square, 14-digit prime") << "7000000000009^2 30000000000011";
        QTest::addRow("three 13-digit primes") << "2000000000003 3000000000013 4000000000039";
        QTest::addRow("cube of a 13-digit prime") << "12000000000017^3";
        QTest::addRow("a 40-digit prime") << "7000000000000000000000000000000000000003";
        QTest::addRow("two 10-digit primes below 2^64") << "4000000007 4200000037";
        QTest::addRow("two 10-digit primes above 2^64") << "5000000029 5100000011";
        QTest::addRow("small primes and large") << "2^7 3^2 20011^2 5000000029 30000000000011";
    }
    // Passes only when every prime comes back with its exponent and nothing is left in unsplit.
    void factorsCompletely()
    {
        QFETCH(QString, primes);
        const Factorization factorization = Factor(ProductOf(primes));
        QCOMPARE(Text(factorization.primes), primes);
        QVERIFY(factorization.unsplit.empty());
    }

    // In each row outside^root × inside equals the radicand, and every exponent left inside is
    // below the root. In ∛(1000003^4 1000033) the exponent 4 splits as 4 / 3 = 1 outside and 4 % 3
    // = 1 inside, giving outside 1000003 and inside 1000003 × 1000033. An empty column means 1.
    void powersLeaveTheRadicand_data()
    {
        QTest::addColumn<QString>("radicand");
        QTest::addColumn<uint>("root");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("inside");
        QTest::addRow("√(10007^2 10009)") << "10007^2 10009" << 2u << "10007"
                                          << "10009";
        QTest::addRow("√ of the trigonometric form's radicand") << "5 31 97547^2 976885583" << 2u << "97547"
                                                                << "5 31 976885583";
        QTest::addRow("√ of a 20-digit prime squared") << "30000000000000000041^2" << 2u << "30000000000000000041"
                                                       << "";
        QTest::addRow("√(p^2 q), 13 and 14 digits") << "7000000000009^2 30000000000011" << 2u << "7000000000009"
                                                    << "30000000000011";
        QTest::addRow("√ of two 20-digit primes") << "30000000000000000041 70000000000000000013" << 2u << ""
                                                  << "30000000000000000041 70000000000000000013";
        QTest::addRow("∛(10007^3 2)") << "10007^3 2" << 3u << "10007"
                                      << "2";
        QTest::addRow("∛(1000003^3 1000033)") << "1000003^3 1000033" << 3u << "1000003"
                                              << "1000033";
        QTest::addRow("∛ of a 13-digit prime cubed") << "12000000000017^3" << 3u << "12000000000017"
                                                     << "";
        QTest::addRow("∛(p^2 q) is free of cubes") << "7000000000009^2 30000000000011" << 3u << ""
                                                   << "7000000000009^2 30000000000011";
        QTest::addRow("∛(p^4 q)") << "1000003^4 1000033" << 3u << "1000003"
                                  << "1000003 1000033";
    }
    void powersLeaveTheRadicand()
    {
        QFETCH(QString, radicand);
        QFETCH(uint, root);
        QFETCH(QString, outside);
        QFETCH(QString, inside);
        const PowerSplit split = SplitPower(ProductOf(radicand), root);
        // Both sides are compared as decimal text, so a failure prints the two numbers.
        QCOMPARE(QString::fromStdString(split.outside.get_str()), QString::fromStdString(ProductOf(outside).get_str()));
        QCOMPARE(QString::fromStdString(split.inside.get_str()), QString::fromStdString(ProductOf(inside).get_str()));
    }

    // Random products of prime powers up to 10^40 against the split their exponents give.
    void randomRadicandsSplitExactly()
    {
        // The fixed seed makes every run draw the same 60 problems. The GMP generator is seeded
        // from the same engine, so its draws repeat too.
        std::mt19937_64 engine(40);
        gmp_randclass random(gmp_randinit_default);
        random.seed(static_cast<unsigned long>(engine()));
        const mpz_class bound = GuaranteedFactoringBound;
        for (int problem = 0; problem < 60; ++problem) {
            std::vector<PrimePower> powers;
            mpz_class n = 1;
            // Each problem gets up to six prime powers. An attempt that repeats a prime or would
            // push n past the bound is dropped, so a problem may hold fewer, even none, in which
            // case n, outside and inside are all 1.
            for (int attempt = 0; attempt < 6; ++attempt) {
                // digits runs from 5 to 20. With digits = 5, low is 10000 and the start is drawn
                // from 10000 to 99999 before mpz_nextprime moves it to the next prime above.
                const unsigned long digits = 5 + engine() % 16;
                const mpz_class low = Power(10, digits - 1);
                mpz_class prime = low + random.get_z_range(9 * low);
                mpz_nextprime(prime.get_mpz_t(), prime.get_mpz_t());
                // Exponents 1 to 4 give both the square and the cube root cases with and without a
                // part to take out.
                const unsigned long exponent = 1 + engine() % 4;
                // A repeated prime would break the expected split below, which reduces each listed
                // exponent on its own. For example, p listed twice under √ would expect p·p inside
                // rather than p outside.
                const bool known = std::any_of(powers.begin(), powers.end(),
                                               [&](const PrimePower &power) { return power.prime == prime; });
                // Keeps n at or below GuaranteedFactoringBound, the range in which SplitPower must
                // split exactly.
                if (known || n * Power(prime, exponent) > bound)
                    continue;
                powers.push_back({prime, exponent});
                n *= Power(prime, exponent);
            }
            // The expected split comes from the exponents: exponent / root goes outside and
            // exponent % root stays inside. With exponent 4 and root 2, the prime goes outside
            // squared and nothing stays inside.
            for (const unsigned long root : {2ul, 3ul}) {
                mpz_class outside = 1, inside = 1;
                for (const PrimePower &power : powers) {
                    outside *= Power(power.prime, power.exponent / root);
                    inside *= Power(power.prime, power.exponent % root);
                }
                const PowerSplit split = SplitPower(n, unsigned(root));
                QVERIFY2(split.outside == outside && split.inside == inside,
                         qPrintable(Text(powers) + " under root " + QString::number(root)));
            }
        }
    }

    // Above 10^40 a piece may stay unsplit, but the split still multiplies back to n.
    void largerRadicandsStayExact()
    {
        // Both products lie far above 10^40; the first is about (3·10^19)² × 7·10^19 ≈ 6.3·10^58.
        // Only outside^root × inside = n is required, since an unsplit piece may leave a power
        // inside.
        for (const QString &written : {QString("30000000000000000041^2 70000000000000000013"),
                                       QString("99990000000000000019^3 99991000000000000117^2 7")}) {
            const mpz_class n = ProductOf(written);
            for (const unsigned root : {2u, 3u}) {
                const PowerSplit split = SplitPower(n, root);
                QCOMPARE(QString::fromStdString(mpz_class(Power(split.outside, root) * split.inside).get_str()),
                         QString::fromStdString(n.get_str()));
            }
        }
    }
};

MORVANE_CORE_TEST_MAIN(TestFactoring)
#include "TestFactoring.moc"
