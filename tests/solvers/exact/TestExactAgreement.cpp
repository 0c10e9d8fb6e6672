// The exact answers against the decimal ones: for problems of every kind, the
// exact value rounded to 18 significant digits agrees with the value the solver
// computed in extended precision (the one its captions and the insight show).

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/NumberRules.h"
#include "solvers/SolveTrace.h"
#include "solvers/exact/ExactAnswers.h"

#include <algorithm>
#include <cmath>

using namespace Morvane;
using namespace ProblemTexts;

namespace {

long double RoundedTo18Digits(long double value)
{
    return ReadNumber(FormatSignificant(value, 18, "."), ".");
}

// The values the solver wrote; a determinant page writes its "D" as a caption of its own.
std::vector<TracedResult> DecimalResults(Kind kind, const FieldTexts &fields)
{
    SolveTrace trace;
    SolveTraced(kind, fields, "", ".", trace);
    const KindInfo &info = InfoOf(kind);
    if (info.family == Family::Determinant)
        return {{info.resultLabels[0], trace.quantity("D").value_or(0), std::nullopt}};
    return trace.results;
}

} // namespace

class TestExactAgreement : public QObject {
    Q_OBJECT

private slots:
    void exactRoundsToTheDecimal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        // Relative to the largest result: the cubic takes its cube roots in double precision.
        QTest::addColumn<double>("tolerance");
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
        QTest::addRow("inverse4") << "inverse4" << QStringList{"1.5",  "2",  "3",   "4",  "-5", "6",  "7",  "8",
                                                               "9.25", "10", "-11", "12", "13", "14", "15", "-16.5"}
                                  << 1e-16;
    }
    void exactRoundsToTheDecimal()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(double, tolerance);
        const std::optional<ExactSolution> exact = SolveExact(KindOf(kind), Fields(fields), ".");
        const std::vector<TracedResult> decimals = DecimalResults(KindOf(kind), Fields(fields));
        QVERIFY(exact);
        QCOMPARE(exact->results.size(), decimals.size());

        long double scale = 0;
        for (const TracedResult &result : decimals)
            scale = std::max(scale, std::hypot(result.real, result.imaginary.value_or(0)));
        for (std::size_t index = 0; index < decimals.size(); ++index) {
            const TracedResult &decimal = decimals[index];
            QCOMPARE(exact->results[index].control, decimal.control);
            const std::complex<long double> value = Approximate(exact->results[index].value);
            const long double realError = std::fabs(RoundedTo18Digits(value.real()) - decimal.real);
            const long double imaginaryError =
                std::fabs(RoundedTo18Digits(value.imag()) - decimal.imaginary.value_or(0));
            QVERIFY2(realError <= tolerance * scale && imaginaryError <= tolerance * scale,
                     qPrintable(QString("%1: exact %2%3i, decimal %4%5i")
                                    .arg(QString::fromStdString(decimal.control))
                                    .arg(double(value.real()), 0, 'g', 19)
                                    .arg(double(value.imag()), 0, 'g', 19)
                                    .arg(double(decimal.real), 0, 'g', 19)
                                    .arg(double(decimal.imaginary.value_or(0)), 0, 'g', 19)));
        }
    }
};

MORVANE_CORE_TEST_MAIN(TestExactAgreement)
#include "TestExactAgreement.moc"
