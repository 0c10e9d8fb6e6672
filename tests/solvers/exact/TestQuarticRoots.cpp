// The quartic's roots in extended precision against the exact engine: on hard
// equations each decimal root lies within a few units of the 18th significant
// digit of the exact root beside it; and the exact forms themselves, square
// roots only where they are the roots, the plain line where none is shown.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/SolveTrace.h"
#include "solvers/exact/ExactAnswers.h"
#include "solvers/exact/ExactNotation.h"

#include <algorithm>
#include <cmath>

using namespace Morvane;
using namespace ProblemTexts;

class TestQuarticRoots : public QObject {
    Q_OBJECT

private slots:
    void rootsAgreeWithTheExactEngine_data()
    {
        // Coefficients the field reading takes without rounding (integers, short
        // binary fractions), except the tiny a, whose rounding moves no root by
        // as much: what is measured is the solver, not the conditioning of a
        // rounded polynomial.
        QTest::addColumn<QStringList>("fields");
        QTest::addRow("four equal roots") << QStringList{"1", "-6", "13.5", "-13.5", "5.0625"};
        QTest::addRow("two double roots") << QStringList{"2", "-6", "0.5", "6", "2"};
        QTest::addRow("triple root and one") << QStringList{"-4", "17", "14.25", "3.6875", "0.3125"};
        QTest::addRow("four clustered roots 1000 to 1003")
            << QStringList{"1", "-4006", "6018011", "-4018022006", "1006011006000"};
        QTest::addRow("two roots 2^30 apart by 1, and a pair")
            << QStringList{"1", "-2147483649", "1152921505680588802", "-4294967298", "2305843011361177600"};
        QTest::addRow("roots 10^-6 and 10^6, and i")
            << QStringList{"1000000", "-1000000000001", "2000000", "-1000000000001", "1000000"};
        QTest::addRow("tiny a") << QStringList{"1E-12", "-1.000000000006", "6.000000000011", "-11.000000000006", "6"};
        QTest::addRow("biquadratic, nested real roots") << QStringList{"1", "0", "-10", "0", "1"};
        QTest::addRow("biquadratic, nested imaginary roots") << QStringList{"1", "0", "5", "0", "5"};
        QTest::addRow("four imaginary roots") << QStringList{"1", "0", "5", "0", "4"};
        QTest::addRow("a double complex pair") << QStringList{"1", "4", "14", "20", "25"};
        QTest::addRow("two pairs, rational factors") << QStringList{"1", "0", "0", "0", "4"};
        QTest::addRow("four rational roots, a not 1") << QStringList{"3", "-5", "-5", "5", "2"};
    }
    void rootsAgreeWithTheExactEngine()
    {
        QFETCH(QStringList, fields);
        SolveTrace trace;
        const SolveOutcome outcome = SolveTraced(Kind::Quartic, Fields(fields), "", ".", trace);
        QVERIFY(!outcome.failure);
        const std::optional<ExactSolution> exact = SolveExact(Kind::Quartic, Fields(fields), ".");
        QVERIFY(exact);
        QCOMPARE(exact->results.size(), std::size_t(4));
        QCOMPARE(trace.results.size(), std::size_t(4));
        for (std::size_t index = 0; index < 4; ++index) {
            const ExactValue &value = exact->results[index].value;
            QVERIFY2(!std::holds_alternative<UnshownRoot>(value), qPrintable(QString::fromStdString(ExactText(value))));
            const std::complex<long double> root = Approximate(value);
            const TracedResult &decimal = trace.results[index];
            const std::complex<long double> found(decimal.real, decimal.imaginary.value_or(0));
            // A few units of the 18th significant digit of the root.
            QVERIFY2(
                std::abs(found - root) <= 5e-18L * std::abs(root),
                qPrintable(QString("%1: exact %2 = %3%4i, decimal %5%6i")
                               .arg(QString::fromStdString(decimal.control), QString::fromStdString(ExactText(value)))
                               .arg(double(root.real()), 0, 'g', 19)
                               .arg(double(root.imag()), 0, 'g', 19)
                               .arg(double(found.real()), 0, 'g', 19)
                               .arg(double(found.imag()), 0, 'g', 19)));
        }
    }

    // Roots far apart near the ends of the extended range, where powers of the
    // large root overflow and of the small one underflow: -1/a (or -e) and the
    // roots of X³ + X² + X + 1.
    void rootsAtTheEndsOfTheRange_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<long double>("extreme");
        QTest::addRow("a root near the top") << QStringList{"1E-3000", "1", "1", "1", "1"} << -1 / 1E-3000L;
        QTest::addRow("a root near the bottom") << QStringList{"1", "1", "1", "1", "1E-3000"} << -1E-3000L;
    }
    void rootsAtTheEndsOfTheRange()
    {
        QFETCH(QStringList, fields);
        QFETCH(long double, extreme);
        SolveTrace trace;
        QVERIFY(!SolveTraced(Kind::Quartic, Fields(fields), "", ".", trace).failure);
        QCOMPARE(trace.results.size(), std::size_t(4));
        std::vector<std::complex<long double>> expected{-1.0L, {0, 1}, {0, -1}, extreme};
        for (const TracedResult &result : trace.results) {
            const std::complex<long double> found(result.real, result.imaginary.value_or(0));
            const auto match = std::find_if(expected.begin(), expected.end(), [&](std::complex<long double> root) {
                return std::abs(found - root) <= 5e-18L * std::abs(root);
            });
            QVERIFY2(match != expected.end(), qPrintable(QString::fromStdString(result.control)));
            expected.erase(match);
        }
    }

    void exactForms_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("forms"); // beside X1..X4
        const QString none = NoSquareRootFormText;
        QTest::addRow("rational roots") << QStringList{"2", "-3", "-3", "2", "0"} << QStringList{"2", "1/2", "0", "-1"};
        QTest::addRow("rational root, then a cubic without one")
            << QStringList{"1", "-1", "0", "-2", "2"} << QStringList{none, "1", none, none};
        QTest::addRow("two rational roots and a quadratic")
            << QStringList{"1", "0", "-3", "0", "2"} << QStringList{"√2", "1", "-1", "-√2"};
        QTest::addRow("rational quadratic factors, no rational root")
            << QStringList{"1", "0", "-1", "0", "-2"} << QStringList{"√2", "-√2", "i", "-i"}; // (X² - 2)(X² + 1)
        QTest::addRow("factors of the monic form in integers")
            << QStringList{"4", "0", "1", "0", "-3"} << QStringList{"√3/2", "-√3/2", "i", "-i"}; // (4X² - 3)(X² + 1)
        QTest::addRow("biquadratic, nested") << QStringList{"1", "0", "-10", "0", "1"}
                                             << QStringList{"√(5 + 2√6)", "√(5 - 2√6)", "-√(5 - 2√6)", "-√(5 + 2√6)"};
        QTest::addRow("shifted biquadratic")
            << QStringList{"1", "4", "-4", "-16", "1"}
            << QStringList{"-1 + √(5 + √15)", "-1 + √(5 - √15)", "-1 - √(5 - √15)", "-1 - √(5 + √15)"};
        QTest::addRow("biquadratic, imaginary nested")
            << QStringList{"1", "0", "5", "0", "5"}
            << QStringList{"√(5/2 + √5/2) i", "-√(5/2 + √5/2) i", "√(5/2 - √5/2) i", "-√(5/2 - √5/2) i"};
        QTest::addRow("biquadratic with complex squares: none shown")
            << QStringList{"1", "0", "0", "0", "1"} << QStringList{none, none, none, none};
        QTest::addRow("irreducible, not biquadratic")
            << QStringList{"1", "0", "0", "1", "1"} << QStringList{none, none, none, none};
    }
    void exactForms()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, forms);
        QStringList shown;
        for (const ExactAnswer &answer : ExactAnswers(Kind::Quartic, Fields(fields), "."))
            shown << QString::fromStdString(answer.text);
        QCOMPARE(shown, forms);
    }
};

MORVANE_CORE_TEST_MAIN(TestQuarticRoots)
#include "TestQuarticRoots.moc"
