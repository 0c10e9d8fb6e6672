// The curve's polyline for the range in view, the axes' ticks and the moves of
// the view: what a painter needs from the plot, without a painter.

#include "TestMain.h"
#include "solvers/plot/PlotSampling.h"
#include "solvers/plot/PlotTicks.h"
#include "solvers/plot/PlotView.h"

#include <cmath>

using namespace Morvane;

// Tests the plot's geometry without any painting: SampleCurve turns a curve and a view range into
// a polyline for a given pixel size, NiceTicks picks an axis step and its tick values, TickLabel
// writes one tick, and ZoomAbout and Pan move the view. The sampling checks work each sampled
// point out again with EvaluateCurve and map it to pixels inside the test. Declaring PlotRange as
// a metatype lets it serve as a data column.
Q_DECLARE_METATYPE(Morvane::PlotRange)

namespace {

// Coefficients run from the highest power down, so {1, 0, 0} is x²; the second member is 0 here,
// while a curve with no coefficients uses it as the x of a vertical line.
PlotCurve Polynomial(std::initializer_list<Extended> coefficients)
{
    return {coefficients, 0};
}

// QList's == compares each double exactly, so tick values must match to the last bit.
QList<double> Values(const std::vector<double> &values)
{
    return QList<double>(values.begin(), values.end());
}

} // namespace

class TestPlotSampling : public QObject {
    Q_OBJECT

private slots:
    // Between two consecutive points the curve stays within half a pixel of
    // the chord, wherever it is in view; every coordinate is finite and held
    // within one view height of the view.
    void polylineFollowsTheCurve_data()
    {
        QTest::addColumn<QList<double>>("coefficients");
        QTest::addColumn<PlotRange>("view");
        QTest::addRow("cubic with two bends") << QList<double>{1, 0, -1, 0} << PlotRange{-2, 2, -6, 6};
        // x³ − x has its low bend at 1/√3 ≈ 0.57735, where it is ≈ −0.3849; the view is 2e-6 wide
        // and 2e-12 high around it.
        QTest::addRow("zoomed into a bend")
            << QList<double>{1, 0, -1, 0}
            << PlotRange{0.57735 - 1e-6, 0.57735 + 1e-6, -0.3849 - 1e-12, -0.3849 + 1e-12};
        QTest::addRow("steep, far out of view") << QList<double>{1000, 0, -1, 0} << PlotRange{-1, 1, -0.1, 0.1};
        // 1e300·(x² − 3x + 2) crosses zero at 1 and 2, with values near the top of a double's
        // range.
        QTest::addRow("huge values") << QList<double>{1e300, -3e300, 2e300} << PlotRange{0, 3, -1e300, 3e300};
        QTest::addRow("tiny values") << QList<double>{1e-300, 0, -1e-300, 0} << PlotRange{-2, 2, -1e-300, 1e-300};
        QTest::addRow("line") << QList<double>{2, 1} << PlotRange{-5, 5, -5, 5};
    }
    void polylineFollowsTheCurve()
    {
        QFETCH(QList<double>, coefficients);
        QFETCH(PlotRange, view);
        PlotCurve curve;
        curve.coefficients.assign(coefficients.begin(), coefficients.end());
        // All the pixel tolerances below are measured against an 800 by 600 pixel area.
        const double wide = 800, high = 600;
        const std::vector<PlotPoint> points = SampleCurve(curve, view, wide, high);
        QVERIFY(points.size() >= 2);
        QCOMPARE(points.front().x, view.xMin);
        QCOMPARE(points.back().x, view.xMax);
        const auto px = [&](double x) { return (x - view.xMin) / view.width() * wide; };
        // y is clamped to one view height beyond either edge before mapping, the same bound
        // checked below, so stretches held level out of view are compared against the held level
        // rather than the true curve.
        const auto py = [&](long double y) {
            return double(
                (std::clamp<long double>(y, view.yMin - view.height(), view.yMax + view.height()) - view.yMin) /
                view.height() * high);
        };
        for (std::size_t i = 0; i < points.size(); ++i) {
            const PlotPoint &p = points[i];
            QVERIFY(std::isfinite(p.x) && std::isfinite(p.y));
            QVERIFY(p.y >= view.yMin - view.height() && p.y <= view.yMax + view.height());
            if (i == 0)
                continue;
            const PlotPoint &q = points[i - 1];
            // Strictly rising x also keeps dx above zero, so hypot below never divides by zero.
            QVERIFY(p.x > q.x);
            const double dx = px(p.x) - px(q.x), dy = py(p.y) - py(q.y);
            for (int k = 1; k < 8; ++k) {
                const double x = q.x + (p.x - q.x) * k / 8;
                const double ex = px(x) - px(q.x), ey = py(EvaluateCurve(curve, x)) - py(q.y);
                // Perpendicular distance in pixels from the curve's point to the chord's line: for
                // a chord (0,0)–(8,0) and a point at (4,0.3), |8·0.3 − 0·4| / 8 = 0.3, within the
                // 0.5 allowed.
                const double distance = std::fabs(dx * ey - dy * ex) / std::hypot(dx, dy);
                QVERIFY2(distance <= 0.5, qPrintable(QString("%1 px off at x = %2").arg(distance).arg(x)));
            }
        }
    }

    // A straight line needs no more than the first samples; where a curve
    // bends sharply the points gather, and there are few elsewhere. (Here the
    // parabola is in view for |x| < 0.1 only, and held level beyond.)
    void pointsGatherWhereTheCurveBends()
    {
        const PlotRange view{-1, 1, -0.001, 0.01};
        const std::vector<PlotPoint> line = SampleCurve(Polynomial({0.003, 0.002}), view, 800, 600);
        QVERIFY(line.size() <= 33);

        const std::vector<PlotPoint> parabola = SampleCurve(Polynomial({1, 0, 0}), view, 800, 600);
        // The band |x| < 0.15 is under a tenth of the x span, yet it must hold more than half of
        // the points.
        const auto nearBend =
            std::count_if(parabola.begin(), parabola.end(), [](const PlotPoint &p) { return std::fabs(p.x) < 0.15; });
        QVERIFY2(nearBend * 2 > qsizetype(parabola.size()),
                 qPrintable(QString("%1 of %2 points near the bend").arg(nearBend).arg(parabola.size())));
        // An upper bound, so the gathering near the bend cannot grow without limit.
        QVERIFY(parabola.size() < 1000);
    }

    void verticalLineSpansTheView()
    {
        const PlotRange view{-5, 5, -2, 2};
        // No coefficients with 1.5 gives the vertical line x = 1.5, drawn as one segment from
        // below the view to above it; at x = 7, outside −5 to 5, nothing is drawn.
        const std::vector<PlotPoint> points = SampleCurve({{}, 1.5}, view, 800, 600);
        QCOMPARE(points.size(), std::size_t(2));
        QVERIFY(points[0].x == 1.5 && points[1].x == 1.5);
        QVERIFY(points[0].y < view.yMin && points[1].y > view.yMax);
        QVERIFY(SampleCurve({{}, 7}, view, 800, 600).empty());
    }

    void niceTicks_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("most");
        QTest::addColumn<double>("step");
        QTest::addColumn<QList<double>>("values");
        // In every row the step is the range divided by most, raised to 1, 2 or 5 times a power of
        // ten: 28 / 6 ≈ 4.67 becomes 5, and 1e300 / 4 = 2.5e299 becomes 5e299.
        QTest::addRow("tenths")
            << 0.0 << 1.0 << 10 << 0.1
            << QList<double>{0,   0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6000000000000001, 0.7000000000000001,
                             0.8, 0.9, 1};
        QTest::addRow("twos across zero") << -3.0 << 7.0 << 5 << 2.0 << QList<double>{-2, 0, 2, 4, 6};
        QTest::addRow("fives") << 3.0 << 31.0 << 6 << 5.0 << QList<double>{5, 10, 15, 20, 25, 30};
        QTest::addRow("huge") << 0.0 << 1e300 << 4 << 5e299 << QList<double>{0, 5e299, 1e300};
        QTest::addRow("tiny") << -1e-300 << 1e-300 << 2 << 1e-300 << QList<double>{-1e-300, 0, 1e-300};
        // An empty or non-finite range gives a zero step and no ticks.
        QTest::addRow("empty range") << 1.0 << 1.0 << 5 << 0.0 << QList<double>{};
        QTest::addRow("not finite") << 0.0 << qInf() << 5 << 0.0 << QList<double>{};
    }
    void niceTicks()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, most);
        QFETCH(double, step);
        QFETCH(QList<double>, values);
        const PlotTicks ticks = NiceTicks(low, high, most);
        QCOMPARE(ticks.step, step);
        QCOMPARE(Values(ticks.values), values);
    }

    void tickLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("label");
        // Zero shows as a bare "0" even at a step of 0.1.
        QTest::addRow("zero") << 0.0 << 0.1 << "."
                              << "0";
        // The step's one decimal hides the product's rounding error.
        QTest::addRow("tenths") << 0.30000000000000004 << 0.1 << "."
                                << "0.3";
        QTest::addRow("hundredths, comma") << 0.25 << 0.05 << ","
                                           << "0,25";
        QTest::addRow("negative whole") << -2.0 << 1.0 << "."
                                        << "\u22122";
        QTest::addRow("thousands") << 123000.0 << 1000.0 << "."
                                   << "123000";
        // The exponent form drops trailing zeros, so 1e300 at a step of 2e299 is "1E300", not
        // "1.0E300".
        QTest::addRow("huge") << 2e300 << 1e300 << "."
                              << "2E300";
        QTest::addRow("huge with a digit") << 1.5e300 << 5e299 << "."
                                           << "1.5E300";
        QTest::addRow("huge, whole at a finer step") << 1e300 << 2e299 << "."
                                                     << "1E300";
        QTest::addRow("tiny negative") << -1.5e-7 << 5e-8 << ","
                                       << "\u22121,5E-7";
        // 2e9 takes the exponent form, while 123000 above stays plain.
        QTest::addRow("billions") << 2e9 << 1e9 << "."
                                  << "2E9";
    }
    void tickLabels()
    {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(QString, separator);
        QFETCH(QString, label);
        // A one-tick axis, so the label depends only on the value, the step and the separator.
        QCOMPARE(QString::fromStdString(TickLabel(value, PlotTicks{step, {value}}, separator.toStdString())), label);
    }

    // A whole axis in one form: zoomed far in, the labels take the decimals
    // the step needs and stay apart; near 10^-4 and 10^9 they do not mix forms.
    void axisLabels_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("most");
        QTest::addColumn<QStringList>("labels");
        QTest::addRow("zoomed far in") << 0.7307636982906 << 0.7307636982907 << 3
                                       << QStringList{"0.73076369829060", "0.73076369829065", "0.73076369829070"};
        // A step of 5e-8 gives every tick eight decimals, so 1 is written "1.00000000".
        QTest::addRow("zoomed in at one")
            << 0.99999995 << 1.00000005 << 2 << QStringList{"0.99999995", "1.00000000", "1.00000005"};
        QTest::addRow("reaching 10^-4") << -1e-4 << 1e-4 << 4
                                        << QStringList{"\u22120.00010", "\u22120.00005", "0", "0.00005", "0.00010"};
        // All ticks but zero take the exponent form together; zero is still a bare "0".
        QTest::addRow("near zero") << -2e-7 << 2e-7 << 4
                                   << QStringList{"\u22122E-7", "\u22121E-7", "0", "1E-7", "2E-7"};
        // 5E8 is below 10^9, but it takes the exponent form with the rest of the axis.
        QTest::addRow("reaching 10^9") << 0.0 << 2e9 << 4 << QStringList{"0", "5E8", "1E9", "1.5E9", "2E9"};
    }
    void axisLabels()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, most);
        QFETCH(QStringList, labels);
        const PlotTicks ticks = NiceTicks(low, high, most);
        QStringList shown;
        for (double value : ticks.values)
            shown << QString::fromStdString(TickLabel(value, ticks, "."));
        QCOMPARE(shown, labels);
    }

    // Zooming keeps the point under the pointer where it is; a zoom or pan
    // beyond what a plot can hold leaves the view as it was.
    void viewMoves()
    {
        const PlotRange view{-2, 2, -1, 3};
        // Scaling by 0.5 about (1, 2): x ends go to 1 + (−2 − 1)·0.5 = −0.5 and 1 + (2 − 1)·0.5 =
        // 1.5, and y ends to 0.5 and 2.5.
        const PlotRange zoomed = ZoomAbout(view, 1, 2, 0.5);
        QCOMPARE(zoomed, (PlotRange{-0.5, 1.5, 0.5, 2.5}));
        // Every value here is exact in binary, so zooming back out by 2 restores the first view
        // bit for bit.
        QCOMPARE(ZoomAbout(zoomed, 1, 2, 2), view);
        // In this call the shift is given in data units: +1 in x and −1 in y.
        QCOMPARE(Pan(view, 1, -1), (PlotRange{-1, 3, -2, 2}));

        const PlotRange huge{-1e306, 1e306, -1e306, 1e306};
        // Each of these moves is refused, and the range comes back exactly as it was given.
        QCOMPARE(ZoomAbout(huge, 0, 0, 2), huge);
        QCOMPARE(Pan(huge, 1e306, 0), huge);
        const PlotRange tiny{0, 1e-300, 0, 1e-300};
        QCOMPARE(ZoomAbout(tiny, 0, 0, 0.5), tiny);
        const PlotRange nearOne{1 - 1e-11, 1 + 1e-11, 0, 1};
        QCOMPARE(ZoomAbout(nearOne, 1, 0.5, 0.01), nearOne);
    }
};

MORVANE_CORE_TEST_MAIN(TestPlotSampling)
#include "TestPlotSampling.moc"
