// The real power the cubic solver takes its square and cube roots with.

#include "TestMain.h"
#include "solvers/uPower2.h"

#include <cmath>
#include <limits>

using namespace Morvane;

class TestRealPower : public QObject {
    Q_OBJECT

private slots:
    void power2_data()
    {
        QTest::addColumn<double>("base");
        QTest::addColumn<double>("exponent");
        QTest::addColumn<double>("expected");
        // The cube roots are off by the error of the exponent 1/3 rounded to a
        // double (about 4E-17 relative); everything else is within a few units
        // of the last extended place.
        QTest::addRow("cube root of -8") << -8.0 << OneThird << -2.0;
        QTest::addRow("cube root of 8") << 8.0 << OneThird << 2.0;
        QTest::addRow("0 to the 0") << 0.0 << 0.0 << 1.0;
        QTest::addRow("0 to the -1") << 0.0 << -1.0 << 0.0;
        QTest::addRow("square root of -4") << -4.0 << 0.5 << -2.0;
        QTest::addRow("square root below the clamp") << 5e-16 << 0.5 << 0.0;
        QTest::addRow("2 to the -1") << 2.0 << -1.0 << 0.5;
        QTest::addRow("-2 to the -1") << -2.0 << -1.0 << -0.5;
        QTest::addRow("-2 squared") << -2.0 << 2.0 << 4.0;
        QTest::addRow("-2 cubed") << -2.0 << 3.0 << -8.0;
        QTest::addRow("exponent below the clamp") << 7.0 << 1e-16 << 1.0;
    }
    void power2()
    {
        QFETCH(double, base);
        QFETCH(double, exponent);
        QFETCH(double, expected);
        const Extended result = Power2(base, exponent);
        const Extended relative = exponent == OneThird ? 1e-16L : 4 * std::numeric_limits<Extended>::epsilon();
        const Extended tolerance = relative * std::fabs(Extended(expected));
        QVERIFY2(std::fabs(result - expected) <= tolerance, qPrintable(QString::number(double(result), 'g', 19)));
    }

    void power2Overflow() { QVERIFY_THROWS_EXCEPTION(SolveFailure, Power2(1e300, 100.0)); }
};

MORVANE_CORE_TEST_MAIN(TestRealPower)
#include "TestRealPower.moc"
