// The description of a page's graph: the home range holds every root, turning
// point and the y-intercept whatever the magnitudes; the marks, notes and
// hints; and the graph told in words.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/SolveTrace.h"
#include "solvers/plot/PlotDescription.h"
#include "solvers/plot/PlotSampling.h"

#include <cmath>

using namespace Morvane;
using namespace ProblemTexts;

namespace {

// The defaults of two decimals and a point as separator match labels such as "1.00" in the data
// rows.
PlotDescription Describe(const QString &kind, const QStringList &fields, const QString &pattern = "0.00",
                         const QString &separator = ".")
{
    return DescribePlot(KindOf(kind), Fields(fields), pattern.toStdString(), separator.toStdString());
}

// Keeps the order of the notes, so rows must list notes in the order the plot gives them.
QStringList Texts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << QString::fromStdString(text);
    return list;
}

// Sorting makes the comparison ignore the order of plot.marks. The sort is by character code, so
// '(' comes before the digits and the minus sign U+2212 after them. That is why rows list "(1.50,
// −0.25)", "1.00", "2.00", and "1.00" before "−1.00".
QStringList MarkLabels(const PlotDescription &plot)
{
    QStringList labels;
    for (const PlotMark &mark : plot.marks)
        labels << QString::fromStdString(mark.label);
    labels.sort();
    return labels;
}

// Whether (x, y) lies inside the range, at least a twentieth of its size from each edge.
bool WellInside(const PlotRange &range, long double x, long double y)
{
    // The margin is a twentieth of each side: with xMin = 0 and xMax = 20, x must lie between 1
    // and 19. A point on an edge fails.
    const long double xMargin = range.width() / 20, yMargin = range.height() / 20;
    return x >= range.xMin + xMargin && x <= range.xMax - xMargin && y >= range.yMin + yMargin &&
           y <= range.yMax - yMargin;
}

// The points where the derivative of the curve changes sign, found by sampling
// far beyond the range (ten widths on each side), independently of how the
// range was chosen.
std::vector<long double> TurningPointsNear(const PlotCurve &curve, const PlotRange &range)
{
    // The coefficient at index i is weighted by size − 1 − i, so index 0 is the highest power and
    // the constant term drops out. For example, X² − 3X + 2, stored as {1, −3, 2}, gives {2, −3},
    // that is 2X − 3.
    const std::vector<Extended> &p = curve.coefficients;
    PlotCurve derivative;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        derivative.coefficients.push_back(p[i] * static_cast<Extended>(p.size() - 1 - i));
    std::vector<long double> points;
    // The 20000 steps of 21 widths / 20000 run from xMin − 10 widths to xMin + 11 widths, that is
    // xMax + 10 widths. So a turning point just outside the home range is still found, and then
    // fails the check.
    const long double low = range.xMin - 10 * static_cast<long double>(range.width());
    const long double step = 21 * static_cast<long double>(range.width()) / 20000;
    long double previous = EvaluateCurve(derivative, low);
    for (int i = 1; i <= 20000; ++i) {
        const long double x = low + i * step;
        const long double value = EvaluateCurve(derivative, x);
        // A point is placed at the middle of the step where the derivative changes sign, so it is
        // off by at most half a step, about 0.0005 widths. A derivative that touches zero without
        // changing sign, as 3(X − 1)² does for (X − 1)³, yields no point.
        if ((previous < 0) != (value < 0) && value != 0)
            points.push_back(x - step / 2);
        previous = value;
    }
    return points;
}

} // namespace

class TestPlotDescription : public QObject {
    Q_OBJECT

private slots:
    // The rows span magnitudes from 1e−300 to 1e300. In "quadratic, roots at 1e300", 1e−300X² −
    // 1e300 = 0 gives X² = 1e600, so X = ±1e300; "quadratic, tiny and huge" likewise gives X =
    // ±1e100. "cubic, roots near 1e50" factors as X(X − 1e50)(X − 2e50). In "quartic, turning far
    // from its roots", X⁴ − 400X³ + 1 has derivative 4X²(X − 300), so it turns at 300 with a value
    // near −2.7e9.
    void homeRangeHoldsEveryPointOfInterest_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addRow("quadratic, two roots") << "quadratic" << QStringList{"1", "-3", "2"};
        QTest::addRow("quadratic, complex roots") << "quadratic" << QStringList{"1", "1", "1"};
        QTest::addRow("quadratic, double root") << "quadratic" << QStringList{"1", "-2", "1"};
        QTest::addRow("quadratic, opening down") << "quadratic" << QStringList{"-2", "3", "5"};
        QTest::addRow("quadratic, roots far from zero") << "quadratic" << QStringList{"1", "-1001", "1000"};
        QTest::addRow("quadratic, only at zero") << "quadratic" << QStringList{"1", "0", "0"};
        QTest::addRow("cubic, three roots") << "cubic" << QStringList{"1", "-6", "11", "-6"};
        QTest::addRow("cubic, one root") << "cubic" << QStringList{"1", "0", "0", "1"};
        QTest::addRow("cubic, triple root") << "cubic" << QStringList{"1", "-3", "3", "-1"};
        QTest::addRow("cubic, steep") << "cubic" << QStringList{"1000", "0", "-1", "0"};
        QTest::addRow("cubic, never turning") << "cubic" << QStringList{"2", "0", "5", "-40"};
        QTest::addRow("quartic, four roots") << "quartic" << QStringList{"1", "0", "-5", "0", "4"};
        QTest::addRow("quartic, no real root") << "quartic" << QStringList{"1", "-2", "3", "-2", "1"};
        QTest::addRow("quartic, flat at a quadruple root") << "quartic" << QStringList{"1", "-4", "6", "-4", "1"};
        QTest::addRow("quartic, turning far from its roots") << "quartic" << QStringList{"1", "-400", "0", "0", "1"};
        QTest::addRow("linear") << "linear" << QStringList{"3", "1"};
        QTest::addRow("linear through zero") << "linear" << QStringList{"-4", "0"};
        QTest::addRow("quadratic, huge") << "quadratic" << QStringList{"1e300", "-3e300", "2e300"};
        QTest::addRow("quadratic, tiny") << "quadratic" << QStringList{"1e-300", "-3e-300", "2e-300"};
        QTest::addRow("quadratic, tiny and huge") << "quadratic" << QStringList{"1e-300", "0", "-1e-100"};
        QTest::addRow("cubic, huge") << "cubic" << QStringList{"1e300", "0", "-1e300", "0"};
        QTest::addRow("cubic, tiny") << "cubic" << QStringList{"1e-300", "0", "-1e-300", "1e-301"};
        QTest::addRow("cubic, roots near 1e50") << "cubic" << QStringList{"1", "-3e50", "2e100", "0"};
        QTest::addRow("linear, tiny") << "linear" << QStringList{"1e-300", "-1e-300"};
        QTest::addRow("quadratic, roots at 1e300") << "quadratic" << QStringList{"1e-300", "0", "-1e300"};
        QTest::addRow("linear, root at 1e-300") << "linear" << QStringList{"1e300", "-1"};
    }
    // Checks the home range against points found apart from it: the solver's real roots, the
    // y-intercept, and the sign changes of the curve's derivative. Each must lie at least a
    // twentieth of the range from every edge.
    void homeRangeHoldsEveryPointOfInterest()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        const PlotDescription plot = Describe(kind, fields);
        QCOMPARE(int(plot.status), int(PlotStatus::Drawn));
        QCOMPARE(plot.curves.size(), std::size_t(1));
        const PlotRange &home = plot.home;
        // The range must be finite and of positive size in both directions, even for the 1e300 and
        // 1e−300 rows.
        QVERIFY(std::isfinite(home.xMin) && std::isfinite(home.xMax) && home.width() > 0);
        QVERIFY(std::isfinite(home.yMin) && std::isfinite(home.yMax) && home.height() > 0);
        const PlotCurve &curve = plot.curves.front();

        SolveTrace trace;
        // The roots come from solving the same entries, not from the plot's marks, so a root that
        // the range leaves out still fails here.
        SolveTraced(KindOf(kind), Fields(fields), "0.00", ".", trace);
        for (const TracedResult &root : trace.results) {
            // A result whose imaginary part is set has no place on the X axis and is skipped.
            if (!root.imaginary)
                QVERIFY2(WellInside(home, root.real, 0), qPrintable(QString::number(double(root.real))));
        }
        // EvaluateCurve at 0 gives the y-intercept. It must be inside even when the roots lie far
        // from zero, as in "quadratic, roots far from zero", with roots 1 and 1000.
        QVERIFY2(WellInside(home, 0, EvaluateCurve(curve, 0)), "y-intercept");
        for (long double x : TurningPointsNear(curve, home))
            QVERIFY2(WellInside(home, x, EvaluateCurve(curve, x)), qPrintable(QString::number(double(x))));
    }

    // The fields are a1, b1, c1, a2, b2, c2 of a1X + b1Y = c1 and a2X + b2Y = c2, as the inWords
    // rows show: {1, 1, 3, 1, −1, 1} reads "1X+1Y=3 and 1X-1Y=1" and meets at (2, 1). In "huge"
    // the lines reduce to X + Y = 2 and X = Y, meeting at (1, 1). In "a row of zeros", 0X + 0Y = 1
    // draws nothing, leaving one curve.
    void linesAndTheirPointInRange_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("curves");
        QTest::addColumn<QStringList>("labels");
        QTest::addRow("intersecting") << QStringList{"1", "1", "3", "1", "-1", "1"} << 2 << QStringList{"(2.00, 1.00)"};
        QTest::addRow("one vertical, one level")
            << QStringList{"1", "0", "2", "0", "1", "3"} << 2 << QStringList{"(2.00, 3.00)"};
        QTest::addRow("far from zero") << QStringList{"1", "1", "2e6", "1", "-1", "0"} << 2
                                       << QStringList{"(1000000.00, 1000000.00)"};
        QTest::addRow("huge") << QStringList{"1e300", "1e300", "2e300", "1", "-1", "0"} << 2
                              << QStringList{"(1.00, 1.00)"};
        QTest::addRow("parallel") << QStringList{"1", "1", "1", "2", "2", "5"} << 2 << QStringList{};
        QTest::addRow("coincident") << QStringList{"1", "1", "1", "2", "2", "2"} << 2 << QStringList{};
        QTest::addRow("a row of zeros") << QStringList{"0", "0", "1", "1", "2", "2"} << 1 << QStringList{};
    }
    // Every mark, which is the intersection when there is one, must lie well inside the home
    // range, and every line must cross it.
    void linesAndTheirPointInRange()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, curves);
        QFETCH(QStringList, labels);
        const PlotDescription plot = Describe("system2", fields);
        QCOMPARE(int(plot.status), int(PlotStatus::Drawn));
        QCOMPARE(int(plot.curves.size()), curves);
        QCOMPARE(MarkLabels(plot), labels);
        for (const PlotMark &mark : plot.marks)
            QVERIFY(WellInside(plot.home, mark.x, mark.y));
        // Each line crosses the home range.
        for (const PlotCurve &curve : plot.curves) {
            // A curve without coefficients is a vertical line placed by verticalAt, as 1X + 0Y = 2
            // is at X = 2. It crosses only when verticalAt lies strictly between xMin and xMax.
            if (curve.coefficients.empty()) {
                QVERIFY(curve.verticalAt > plot.home.xMin && curve.verticalAt < plot.home.xMax);
                continue;
            }
            // For a straight line, the lowest and highest of the three samples are the values at
            // the two edges. The line crosses when that span overlaps yMin to yMax.
            const double middle = (plot.home.xMin + plot.home.xMax) / 2;
            const double a = double(EvaluateCurve(curve, plot.home.xMin)), b = double(EvaluateCurve(curve, middle));
            const double c = double(EvaluateCurve(curve, plot.home.xMax));
            const double low = std::min({a, b, c}), high = std::max({a, b, c});
            QVERIFY(high > plot.home.yMin && low < plot.home.yMax);
        }
    }

    // Labels are listed in MarkLabels' sorted order, and minus signs are U+2212. X² + X + 1 has
    // the complex roots −0.5 ± 0.866i, written −0.50 ± 0.87i in two decimals.
    void marksAndNotes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("labels"); // sorted
        QTest::addColumn<QStringList>("notes");
        // This prefix is shared by the notes for parallel lines, coincident lines and an equation
        // with neither X nor Y.
        const QString divisionByZero = "Error! (Division by zero)";
        QTest::addRow("two roots and the vertex")
            << "quadratic" << QStringList{"1", "-3", "2"} << "0.00"
            << "." << QStringList{"(1.50, \u22120.25)", "1.00", "2.00"} << QStringList{};
        QTest::addRow("complex roots: the vertex and a note")
            << "quadratic" << QStringList{"1", "1", "1"} << "0.00"
            << "." << QStringList{"(\u22120.50, 0.75)"} << QStringList{"two complex roots: \u22120.50 \u00B1 0.87i"};
        QTest::addRow("double root") << "quadratic" << QStringList{"1", "-2", "1"} << "0.00"
                                     << "." << QStringList{"1.00"} << QStringList{"double root: 1.00"};
        // 2X² − 5X + 2 has roots 0.5 and 2 and vertex (1.25, −1.125), shown with three decimals
        // and a comma.
        QTest::addRow("the page's decimals and separator")
            << "quadratic" << QStringList{"2", "-5", "2"} << "0.000"
            << "," << QStringList{"(1,250, \u22121,125)", "0,500", "2,000"} << QStringList{};
        QTest::addRow("cubic, three roots") << "cubic" << QStringList{"1", "-6", "11", "-6"} << "0.00"
                                            << "." << QStringList{"1.00", "2.00", "3.00"} << QStringList{};
        QTest::addRow("cubic, one root") << "cubic" << QStringList{"1", "0", "0", "1"} << "0.00"
                                         << "." << QStringList{"\u22121.00"}
                                         << QStringList{"two complex roots: 0.50 \u00B1 0.87i"};
        QTest::addRow("cubic, triple root") << "cubic" << QStringList{"1", "-3", "3", "-1"} << "0.00"
                                            << "." << QStringList{"1.00"} << QStringList{"triple root: 1.00"};
        // X⁴ − 2X³ + 2X − 1 = (X − 1)³(X + 1), so there are only two marks, one per distinct root,
        // and the note names the triple one.
        QTest::addRow("quartic, a root written three times")
            << "quartic" << QStringList{"1", "-2", "0", "2", "-1"} << "0.00"
            << "." << QStringList{"1.00", "\u22121.00"} << QStringList{"triple root: 1.00"};
        // X⁴ − 2X³ + 3X² − 2X + 1 = (X² − X + 1)² has no real root, so there is no mark and only
        // the doubled pair is noted.
        QTest::addRow("quartic, a pair written twice")
            << "quartic" << QStringList{"1", "-2", "3", "-2", "1"} << "0.00"
            << "." << QStringList{} << QStringList{"two double complex roots: 0.50 \u00B1 0.87i"};
        QTest::addRow("linear") << "linear" << QStringList{"3", "1"} << "0.0000"
                                << "." << QStringList{"\u22120.3333"} << QStringList{};
        // An empty pattern writes −1/3 as −0.333333333333333.
        QTest::addRow("general form") << "linear" << QStringList{"3", "1"} << ""
                                      << "." << QStringList{"\u22120.333333333333333"} << QStringList{};
        QTest::addRow("intersecting lines") << "system2" << QStringList{"1", "1", "3", "1", "-1", "1"} << "0.0"
                                            << "." << QStringList{"(2.0, 1.0)"} << QStringList{};
        QTest::addRow("parallel lines") << "system2" << QStringList{"1", "1", "1", "2", "2", "5"} << "0.00"
                                        << "." << QStringList{}
                                        << QStringList{divisionByZero +
                                                       ": the lines are parallel, so no point solves both equations."};
        QTest::addRow("coincident lines")
            << "system2" << QStringList{"1", "1", "1", "2", "2", "2"} << "0.00"
            << "." << QStringList{}
            << QStringList{divisionByZero + ": the lines coincide, so every point of them solves both equations."};
        QTest::addRow("no line") << "system2" << QStringList{"1", "1", "1", "0", "0", "2"} << "0.00"
                                 << "." << QStringList{}
                                 << QStringList{divisionByZero + ": equation 2 has no X and no Y, so it is no line."};
    }
    // Besides labels and notes, checks where each mark sits against the curves.
    void marksAndNotes()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, pattern);
        QFETCH(QString, separator);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, notes);
        const PlotDescription plot = Describe(kind, fields, pattern, separator);
        QCOMPARE(int(plot.status), int(PlotStatus::Drawn));
        QCOMPARE(MarkLabels(plot), labels);
        QCOMPARE(Texts(plot.notes), notes);
        // Roots lie on the axis, the vertex and the intersection on the curves.
        for (const PlotMark &mark : plot.marks) {
            // A root mark must sit exactly on the X axis, not just within tolerance.
            if (mark.kind == MarkKind::Root)
                QCOMPARE(mark.y, 0.0);
            // Every mark must lie on every non-vertical curve within 1e−9 of the range's height,
            // so for two lines the intersection must lie on both.
            for (const PlotCurve &curve : plot.curves)
                if (!curve.coefficients.empty())
                    QVERIFY(std::fabs(double(EvaluateCurve(curve, mark.x)) - mark.y) <= 1e-9 * plot.home.height());
        }
    }

    // What a screen reader tells of the graph: what is plotted, where it meets
    // the X axis or where the lines meet, the turning points and the notes, in
    // the page's decimals; the hint when nothing is drawn.
    void inWords_data()
    {
        // The polynomial is written with its coefficients as entered, zeros included, and minus
        // signs in values are U+2212.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("words");
        QTest::addRow("quadratic") << "quadratic" << QStringList{"1", "-3", "2"} << "0.00"
                                   << "."
                                   << "Graph of P(X) = 1X\u00B2-3X+2. It meets the X axis at 1.00, 2.00. "
                                      "Turning point (1.50, \u22120.25).";
        QTest::addRow("complex roots") << "quadratic" << QStringList{"1", "1", "1"} << "0.00"
                                       << "."
                                       << "Graph of P(X) = 1X\u00B2+1X+1. It does not meet the X axis. Turning "
                                          "point (\u22120.50, 0.75). Two complex roots: \u22120.50 \u00B1 0.87i.";
        QTest::addRow("the page's decimals and separator")
            << "quadratic" << QStringList{"2", "-5", "2"} << "0.000"
            << ","
            << "Graph of P(X) = 2X\u00B2-5X+2. It meets the X axis at 0,500, 2,000. Turning point (1,250, "
               "\u22121,125).";
        // The derivative 3X² − 12X + 11 vanishes at 2 ± 1/√3 ≈ 1.42 and 2.58, where P is about
        // 0.38 and −0.38.
        QTest::addRow("cubic, two turning points")
            << "cubic" << QStringList{"1", "-6", "11", "-6"} << "0.00"
            << "."
            << "Graph of P(X) = 1X\u00B3-6X\u00B2+11X-6. It meets the X axis at 1.00, 2.00, 3.00. Turning "
               "points (1.42, 0.38) and (2.58, \u22120.38).";
        // The derivative 3X² + 1 never vanishes, so no turning-point sentence appears.
        QTest::addRow("cubic that never turns")
            << "cubic" << QStringList{"1", "0", "1", "0"} << "0.00"
            << "."
            << "Graph of P(X) = 1X\u00B3+0X\u00B2+1X+0. It meets the X axis at 0.00. Two complex roots: 0.00 "
               "\u00B1 1.00i.";
        QTest::addRow("linear") << "linear" << QStringList{"3", "1"} << "0.0000"
                                << "."
                                << "Graph of P(X) = 3X+1. It meets the X axis at \u22120.3333.";
        QTest::addRow("intersecting lines") << "system2" << QStringList{"1", "1", "3", "1", "-1", "1"} << "0.0"
                                            << "."
                                            << "Graph of the lines 1X+1Y=3 and 1X-1Y=1. They meet at (2.0, 1.0).";
        QTest::addRow("parallel lines") << "system2" << QStringList{"1", "1", "1", "2", "2", "5"} << "0.00"
                                        << "."
                                        << "Graph of the lines 1X+1Y=1 and 2X+2Y=5. Error! (Division by zero): "
                                           "the lines are parallel, so no point solves both equations.";
        // With an entry missing, the words are the same hint that nothingToDraw checks.
        QTest::addRow("incomplete") << "quadratic" << QStringList{"1", "", "2"} << "0.00"
                                    << "."
                                    << "No result yet: b is empty, \"-\" or the decimal separator alone.";
    }
    void inWords()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, pattern);
        QFETCH(QString, separator);
        QFETCH(QString, words);
        QCOMPARE(QString::fromStdString(Describe(kind, fields, pattern, separator).inWords), words);
    }

    // Nothing to draw: the frame stays empty with the reason (Empty), or the
    // kind has no graph (None).
    void nothingToDraw_data()
    {
        // Empty rows are drawable kinds whose entries give no graph; None rows are kinds that have
        // no graph at all.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("hint");
        const int empty = int(PlotStatus::Empty), none = int(PlotStatus::None);
        const QString beyond =
            "No graph: the roots or the values around them lie beyond \u00B11E306, more than a graph can show.";
        QTest::addRow("incomplete") << "quadratic" << QStringList{"1", "", "2"} << empty
                                    << "No result yet: b is empty, \"-\" or the decimal separator alone.";
        QTest::addRow("system incomplete") << "system2" << QStringList{"1", "1", "-", "1", "1", "1"} << empty
                                           << "No result yet: c1 is empty, \"-\" or the decimal separator alone.";
        QTest::addRow("zero leading coefficient")
            << "cubic" << QStringList{"0", "1", "1", "1"} << empty
            << "No result: a = 0, so this is no cubic equation and its formulas would divide by zero.";
        QTest::addRow("not a number") << "linear" << QStringList{"2", "x"} << empty
                                      << "No graph for these entries: 'x' is not a valid floating point value.";
        QTest::addRow("overflow") << "cubic" << QStringList{"1e-499", "1e499", "1", "1"} << empty
                                  << "No graph for these entries: Floating point overflow.";
        // 1e−300X + 1e300 = 0 gives X = −1e600. In the next two rows X² = 1e620 gives X = ±1e310,
        // and 1e−200X = 1e200 gives X = 1e400. "quadratic, roots at 1e300" is still drawn.
        QTest::addRow("root beyond 1e300") << "linear" << QStringList{"1e-300", "1e300"} << empty << beyond;
        QTest::addRow("roots beyond 1e306") << "quadratic" << QStringList{"1e-300", "0", "-1e320"} << empty << beyond;
        QTest::addRow("intersection beyond 1e300")
            << "system2" << QStringList{"1e-200", "0", "1e200", "0", "1", "0"} << empty << beyond;
        QTest::addRow("system of three") << "system3" << QStringList(12, "1") << none
                                         << "No graph for a system of three equations: its three planes are not drawn.";
        QTest::addRow("determinant") << "det3" << QStringList(9, "1") << none
                                     << "No graph for a determinant: it is a single number.";
        QTest::addRow("inverse") << "inverse2" << QStringList{"1", "2", "3", "4"} << none
                                 << "No graph for an inverse matrix.";
    }
    // No row may leave curves or marks. HasGraph tells the two statuses apart: it is true for
    // Empty rows, whose kind can be drawn, and false only for None.
    void nothingToDraw()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(int, status);
        QFETCH(QString, hint);
        const PlotDescription plot = Describe(kind, fields);
        QCOMPARE(int(plot.status), status);
        QCOMPARE(QString::fromStdString(plot.hint), hint);
        QVERIFY(plot.curves.empty() && plot.marks.empty());
        QCOMPARE(HasGraph(KindOf(kind)), status != int(PlotStatus::None));
    }
};

MORVANE_CORE_TEST_MAIN(TestPlotDescription)
#include "TestPlotDescription.moc"
