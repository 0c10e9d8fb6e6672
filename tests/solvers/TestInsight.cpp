// The insight into a result: full-precision values and their checks, the
// working, the reasons for no result, and the LaTeX fragment.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "rules/NumberRules.h"
#include "solvers/Insight.h"
#include "solvers/SolveTrace.h"

using namespace Morvane;
using namespace ProblemTexts;

namespace {

// Passes "." as the decimal separator and defaults to the two-decimal pattern "0.00". Rows that
// need another precision, such as working_data, pass their own pattern. The text kind and fields
// are turned into solver arguments by KindOf and Fields.
ProblemInsight Explain(const QString &kind, const QStringList &fields, const QString &pattern = "0.00")
{
    return ExplainProblem(KindOf(kind), Fields(fields), pattern.toStdString(), ".");
}

// Copies each std::string into a QStringList in the same order, so the tests can use contains,
// startsWith, last and join on the output.
QStringList Lines(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << QString::fromStdString(line);
    return list;
}

// Searches results in order and returns the first detail whose control matches. The pointer points
// into insight.results, so it is usable only while that insight lives. It is nullptr when no
// detail names the control.
const ResultDetail *DetailOf(const ProblemInsight &insight, const QString &control)
{
    for (const ResultDetail &detail : insight.results) {
        if (detail.control == control.toStdString())
            return &detail;
    }
    return nullptr;
}

// The number that ends a check line ("... = 1.2E-19" or "... is 0").
double CheckedValue(const QString &check)
{
    // section(' ', -1) keeps the text after the last space. For "Check: P(X1) = 2E-19" that gives
    // "2E-19", and a trailing comma after the number is chopped before parsing.
    const QString tail = check.section(' ', -1);
    return tail.endsWith(',') ? tail.chopped(1).toDouble() : tail.toDouble();
}

// Filled row by row into a 3×3 matrix, the rows are 0.1 0.2 0.3 / 0.4 0.5 0.6 / 0.7 0.8 0.9. Each
// row is an arithmetic progression, so the exact determinant is 0, and any value the solver
// reports is rounding residue.
const QStringList Decimal01To09 = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"};

} // namespace

// Each private slot runs as a Qt test. A slot ending in _data supplies named rows that the slot of
// the same name without the suffix reads through QFETCH.
class TestInsight : public QObject {
    Q_OBJECT

private slots:
    // The value at 18 digits, and every check of it within its bound: a root's
    // residual, each equation's residual, the largest entry of A·A⁻¹ − I.
    void valuesAndChecks_data()
    {
        // checkStart is the prefix every check line must begin with. largestCheck bounds the
        // magnitude of the number ending each check line, and 0.0 demands an exact zero.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("checkStart");
        QTest::addColumn<double>("largestCheck");

        // X² − 2 = 0 has the root √2. The value is shown to 18 significant digits, and the
        // residual must stay within 2E-19.
        QTest::addRow("quadratic real roots") << "quadratic" << QStringList{"1", "0", "-2"} << "lblKVJ6"
                                              << "X1 = 1.41421356237309505"
                                              << "Check: P(X1) = " << 2e-19;
        // These coefficients are (X − 0.7)². Because 1.4 and 0.49 are not exact in binary, the
        // discriminant rounds slightly negative. The double root then comes out as a pair with an
        // imaginary part of about 1.6E-10, and its check uses the modulus |P(X2)|.
        QTest::addRow("quadratic double root, complex by rounding")
            << "quadratic" << QStringList{"1", "-1.4", "0.49"} << "lblKVJ9"
            << "X2 = 0.7-i1.64636126995679812E-10"
            << "Check: |P(X2)| = " << 1e-18;
        // The roots of (X−1)(X−2)(X−3) come from the trigonometric form. X2 lands just below 1, so
        // this row allows the looser bound 1E-15.
        QTest::addRow("cubic three real roots") << "cubic" << QStringList{"1", "-6", "11", "-6"} << "lblKBJ10"
                                                << "X2 = 0.999999999999999957"
                                                << "Check: P(X2) = " << 1e-15;
        // X³ + 1 = 0 has the roots −1 and 0.5 ± i0.866. X3 is the conjugate with the negative
        // imaginary part.
        QTest::addRow("cubic Cardano pair") << "cubic" << QStringList{"1", "0", "0", "1"} << "lblKBJ13"
                                            << "X3 = 0.5-i0.866025403784438647"
                                            << "Check: |P(X3)| = " << 1e-18;
        // (X − 1)³ is solved exactly, so the check value must be exactly 0.
        QTest::addRow("cubic triple root") << "cubic" << QStringList{"1", "-3", "3", "-1"} << "lblKBJ7"
                                           << "X1 = 1"
                                           << "Check: P(X1) = " << 0.0;
        // 3X + 1 = 0 gives X = −1/3, and the check is a·X + b.
        QTest::addRow("linear") << "linear" << QStringList{"3", "1"} << "lblLNJ4"
                                << "X = -0.333333333333333333"
                                << "Check: a\u00B7X + b = " << 1e-18;
        // The solution of this system is X = 2, Y = 3, Z = −1. There is one check line per
        // equation, and each starts with "Check: equation ".
        QTest::addRow("system of three, each equation")
            << "system3" << QStringList{"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"} << "lblTST13"
            << "Y = 3"
            << "Check: equation " << 1e-17;
        // The inverse of [[1,2],[3,4]] is [[−2,1],[1.5,−0.5]], and edtMATD7 holds the entry at row
        // 2, column 1.
        QTest::addRow("inverse entry") << "inverse2" << QStringList{"1", "2", "3", "4"} << "edtMATD7"
                                       << "A\u207B\u00B9 row 2, column 1 = 1.5"
                                       << "Check: the largest entry of A\u00B7A\u207B\u00B9 - I is " << 0.0;
        // For diag(2, 4, 8), D = 2·4·8 = 64. The caption control lblMATT2 carries D and 1/D rather
        // than a matrix entry.
        QTest::addRow("inverse caption holds D")
            << "inverse3" << QStringList{"2", "0", "0", "0", "4", "0", "0", "0", "8"} << "lblMATT2"
            << "D = 64, 1/D = 0.015625"
            << "Check: the largest entry of A\u00B7A\u207B\u00B9 - I is " << 0.0;
    }
    void valuesAndChecks()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, control);
        QFETCH(QString, value);
        QFETCH(QString, checkStart);
        QFETCH(double, largestCheck);
        // Uses the default "0.00" pattern. The full-precision value does not depend on that
        // pattern.
        const ProblemInsight insight = Explain(kind, fields);
        QVERIFY(insight.noResult.empty());
        const ResultDetail *detail = DetailOf(insight, control);
        QVERIFY(detail);
        QCOMPARE(QString::fromStdString(detail->value), value);
        QVERIFY(!detail->checks.empty());
        // Every check line of the detail must pass both tests. If one fails, the whole line is
        // printed.
        for (const QString &check : Lines(detail->checks)) {
            QVERIFY2(check.startsWith(checkStart), qPrintable(check));
            QVERIFY2(std::fabs(CheckedValue(check)) <= largestCheck, qPrintable(check));
        }
    }

    // A determinant tiny against its entries gets the note, a plain one does not;
    // a near-singular inverse fails its check visibly.
    void nearSingular()
    {
        // In exact arithmetic the determinant of 0.1 … 0.9 is 0, but it computes as about
        // −1.36E-20. That value is reported at full precision, and its first check is a note
        // rather than a residual.
        const ProblemInsight tiny = Explain("det3", Decimal01To09);
        QCOMPARE(QString::fromStdString(tiny.results.at(0).value), "D = -1.35525271560688054E-20");
        QVERIFY(QString::fromStdString(tiny.results[0].checks.at(0)).startsWith("Note: |D| is below"));
        // At the "0.00" pattern the working shows D as 0.00, with the full-precision value in
        // parentheses. The note is the last working line.
        QVERIFY(Lines(tiny.working).contains("D = 0.00 (full precision -1.35525271560688054E-20)"));
        QVERIFY(Lines(tiny.working).last().startsWith("Note: |D| is below"));

        // D = 1·4 − 2·3 = −2 is large against its entries. Its first check starts "Check: |D| is
        // above", and no line of its working mentions a note.
        const ProblemInsight plain = Explain("det2", {"1", "2", "3", "4"});
        QCOMPARE(QString::fromStdString(plain.results.at(0).value), "D = -2");
        QVERIFY(QString::fromStdString(plain.results[0].checks.at(0)).startsWith("Check: |D| is above"));
        QVERIFY(!Lines(plain.working).join('\n').contains("Note"));

        // Inverting the same near-singular matrix must show a product residual greater than 1,
        // followed by the note about |D|.
        const ProblemInsight inverse = Explain("inverse3", Decimal01To09);
        const QStringList checks = Lines(DetailOf(inverse, "edtMATT14")->checks);
        QVERIFY(CheckedValue(checks.at(0)) > 1);
        QVERIFY(checks.at(1).startsWith("Note: |D| is below"));
    }

    // Lines the working must hold, at the pattern's decimals.
    void working_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("lines");

        // Here D = 9 − 8 = 1, so X = (3 ± 1)/2 gives X1 = 2 and X2 = 1. The first line is the
        // equation as entered, indented by two spaces.
        QTest::addRow("quadratic two real roots")
            << "quadratic" << QStringList{"1", "-3", "2"} << "0.00"
            << QStringList{"  1X\u00B2-3X+2=0",
                           "Coefficients: a = 1, b = -3, c = 2",
                           "Discriminant D = b\u00B7b - (4\u00B7a)\u00B7c = 1.00",
                           "D > 0: two real roots, X = (-b \u00B1 \u221AD) / (2\u00B7a).",
                           "X1 = (-b + \u221AD) / (2\u00B7a) = 2.00",
                           "X2 = (-b - \u221AD) / (2\u00B7a) = 1.00"};
        // At ten decimals D shows as 0.0000000000 beside its full value −1.08E-19. √(1.08E-19)/2 ≈
        // 1.65E-10, which rounds to 0.0000000002 in each root.
        QTest::addRow("quadratic double root at ten decimals")
            << "quadratic" << QStringList{"1", "-1.4", "0.49"} << "0.0000000000"
            << QStringList{
                   "Discriminant D = b\u00B7b - (4\u00B7a)\u00B7c = 0.0000000000 (full precision "
                   "-1.08420217248550443E-19)",
                   "D < 0: a complex conjugate pair, X = -b / (2\u00B7a) \u00B1 i\u00B7\u221A(-D) / (2\u00B7a).",
                   "Imaginary part \u221A(-D) / (2\u00B7a) = 0.0000000002", "X1 = 0.7000000000+i0.0000000002",
                   "X2 = 0.7000000000-i0.0000000002"};
        // f = (3·11 − 36)/3 = −1. The full-precision h of −0.037037… equals f³/27 = −1/27, so g is
        // 0 here. Then k = arccos(0) = π/2 ≈ 1.57.
        QTest::addRow("cubic three real roots")
            << "cubic" << QStringList{"1", "-6", "11", "-6"} << "0.00"
            << QStringList{"f = (3\u00B7c/a - b\u00B2/a\u00B2) / 3 = -1.00",
                           "h = g\u00B2/4 + f\u00B3/27 = -0.04 (full precision -0.037037037037037037)",
                           "h \u2264 0: three real roots, in trigonometric form.", "k = arccos(-g / (2\u00B7i)) = 1.57",
                           "X1 = 2\u00B7j\u00B7cos(k/3) - b/(3\u00B7a) = 3.00"};
        // X³ − 8 = 0 has the real root 2, so S = ∛8 = 2. The pair is −1 ± i√3 ≈ −1.00 ± i1.73.
        QTest::addRow("cubic Cardano")
            << "cubic" << QStringList{"1", "0", "0", "-8"} << "0.00"
            << QStringList{"h > 0: one real root and a complex conjugate pair, by Cardano's formula.",
                           "S = \u221B(-g/2 + \u221Ah) = 2.00",
                           "X2 = -(S + U)/2 - b/(3\u00B7a) + i\u00B7\u221A3\u00B7(S - U)/2 = -1.00+i1.73"};
        // These coefficients expand (X − 0.5)³ and are exact in binary, so f, g and h are all 0.
        // The triple root is −∛(−0.125) = 0.5.
        QTest::addRow("cubic triple root")
            << "cubic" << QStringList{"1", "-1.5", "0.75", "-0.125"} << "0.00"
            << QStringList{"f = (3\u00B7c/a - b\u00B2/a\u00B2) / 3 = 0.00",
                           "f = g = h = 0: one triple root, X = -\u221B(d/a).", "X1 = X2 = X3 = 0.50"};
        // These coefficients are 3·(X − 0.7)³, but they are inexact in binary, so the triple-root
        // case is not taken. The trigonometric form then meets i = 0, and the run ends with the
        // division's failure as its reason.
        QTest::addRow("cubic stopped by a zero divisor")
            << "cubic" << QStringList{"3", "-6.3", "4.41", "-1.029"} << "0.00"
            << QStringList{"i = \u221A(g\u00B2/4 - h) = 0.00", "i is 0, so -g / (2\u00B7i) divides by zero.",
                           "No result for these entries: Invalid floating point operation."};
        // By Cramer's rule, D = 5 − 8 = −3, Dx = 15 − 12 = 3 and Dy = 6 − 12 = −6. That gives X =
        // −1 and Y = 2.
        QTest::addRow("system of two by Cramer's rule")
            << "system2" << QStringList{"1", "2", "3", "4", "5", "6"} << "0.00"
            << QStringList{"  1X+2Y=3",
                           "  4X+5Y=6",
                           "D = a1\u00B7b2 - a2\u00B7b1 = -3.00",
                           "Dx = c1\u00B7b2 - c2\u00B7b1 = 3.00",
                           "Dy = a1\u00B7c2 - a2\u00B7c1 = -6.00",
                           "X = Dx / D = -1.00",
                           "Y = Dy / D = 2.00"};
        // Read as three rows of four, each row is a multiple of (1, 2, 3 | 1). D is therefore 0,
        // and the reason replaces any solution.
        QTest::addRow("system of three with a zero determinant")
            << "system3" << QStringList{"1", "2", "3", "1", "2", "4", "6", "2", "3", "6", "9", "3"} << "0.00"
            << QStringList{"D, the determinant of the coefficients of X, Y and Z (rule of Sarrus) = 0.00",
                           "No result: the determinant D of the coefficients is 0, so Cramer's rule would divide by "
                           "zero (the system has no single solution)."};
        // The pattern "0" prints whole numbers, so the products show as 4 and 6 and D as −2.
        QTest::addRow("determinant 2x2 product difference")
            << "det2" << QStringList{"1", "2", "3", "4"} << "0"
            << QStringList{"  | 1 2 |", "Product difference: D = a11\u00B7a22 - a12\u00B7a21.", "a11\u00B7a22 = 4",
                           "a12\u00B7a21 = 6", "D = -2"};
        // Only the sum of the even permutation products and D are checked. From them, the odd
        // products sum to 1772 − 72 = 1700.
        QTest::addRow("determinant 4x4 permutation expansion")
            << "det4" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "2", "6", "4", "8", "3", "1", "1", "2"}
            << "0.00" << QStringList{"Sum of the even products = 1772.00", "D = 72.00"};
        // For [[1,2],[3,4]], adj(A) = [[4,−2],[−3,1]] and 1/D = −0.5. Their product is the
        // inverse, printed with aligned columns.
        QTest::addRow("inverse with its adjugate")
            << "inverse2" << QStringList{"1", "2", "3", "4"} << "0.00"
            << QStringList{"D = -2.00",         "1/D = -0.50",       "adj(A) =",
                           "  |  4.00 -2.00 |", "  | -3.00  1.00 |", "A\u207B\u00B9 = (1/D)\u00B7adj(A) =",
                           "  | -2.00  1.00 |", "  |  1.50 -0.50 |"};
        // The rows 1 2 3 / 4 5 6 / 7 8 9 have a determinant of exactly 0.
        QTest::addRow("singular inverse")
            << "inverse3" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << "0.00"
            << QStringList{"D = 0.00", "No inverse: the determinant D is 0, so the matrix is singular."};
        // The lone "-" in b2 still appears in the echoed equation as "4X-Y=6". The reason names
        // the field b2.
        QTest::addRow("incomplete input")
            << "system2" << QStringList{"1", "2", "3", "4", "-", "6"} << "0.00"
            << QStringList{"  4X-Y=6", "No result yet: b2 is empty, \"-\" or the decimal separator alone."};
        // The a = 0 reason must appear in the working even though b holds the non-number "3-5".
        QTest::addRow("zero leading coefficient") << "quadratic" << QStringList{"0", "3-5", "1"} << "0.00"
                                                  << QStringList{"No result: a = 0, so this is no quadratic equation "
                                                                 "and its formulas would divide by zero."};
        // "3-5" is not read as a subtraction. The reason quotes the field text.
        QTest::addRow("not a number") << "linear" << QStringList{"1", "3-5"} << "0.00"
                                      << QStringList{"No result for these entries: '3-5' is not a valid floating point "
                                                     "value."};
    }
    void working()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, pattern);
        QFETCH(QStringList, lines);
        // Each expected line must equal a whole working line somewhere, in any order. If one is
        // missing, the full working is printed.
        const QStringList working = Lines(Explain(kind, fields, pattern).working);
        for (const QString &line : lines)
            QVERIFY2(working.contains(line), qPrintable(line + "\nnot in\n" + working.join('\n')));
    }

    // No result: the reason, and no values that could pass for one.
    void noResult_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("reason");
        // An empty second field makes a12 the field named in the reason.
        QTest::addRow("incomplete") << "det2" << QStringList{"1", "", "3", "4"}
                                    << "No result yet: a12 is empty, \"-\" or the decimal separator alone.";
        // "-." is not reported as incomplete. The reason given is a = 0.
        QTest::addRow("zero leading coefficient")
            << "linear" << QStringList{"-.", "5"}
            << "No result: a = 0, so X = -b / a would divide by zero (no single solution).";
        // The rows (1, 2) and (2, 4) are proportional, so D = 0.
        QTest::addRow("singular") << "inverse2" << QStringList{"1", "2", "2", "4"}
                                  << "No inverse: the determinant D is 0, so the matrix is singular.";
        // These entries have exponents far outside the range of double. The run must end with the
        // overflow reason instead of an inverse.
        QTest::addRow("overflow midway") << "inverse4"
                                         << QStringList{"1E-2000", "1E1000", "0", "0", "0", "1E-2000", "0", "0",
                                                        "0",       "0",      "1", "0", "0", "0",       "0", "1"}
                                         << "No result for these entries: Floating point overflow.";
    }
    void noResult()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, reason);
        // A reason must come with no result details at all, and it must be repeated as the last
        // line of the working.
        const ProblemInsight insight = Explain(kind, fields);
        QCOMPARE(QString::fromStdString(insight.noResult), reason);
        QVERIFY(insight.results.empty());
        QCOMPARE(QString::fromStdString(insight.working.back()), reason);
    }

    // The traced values are the ones the captions were formatted from, and a
    // traced run writes what an untraced one writes.
    void traceMatchesTheCaptions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        // X² + X + 1 has the complex pair −0.5 ± i0.866.
        QTest::addRow("quadratic pair") << "quadratic" << QStringList{"1", "1", "1"};
        // 2X³ − 4X² − 22X + 24 = 2(X − 1)(X − 4)(X + 3), which has three real roots.
        QTest::addRow("cubic") << "cubic" << QStringList{"2", "-4", "-22", "24"};
        QTest::addRow("system3") << "system3"
                                 << QStringList{"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"};
        QTest::addRow("inverse4") << "inverse4" << QStringList{"2", "1", "0", "3", "1", "5", "2", "0",
                                                               "0", "2", "7", "1", "3", "0", "1", "9"};
    }
    void traceMatchesTheCaptions()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        // Ten decimals make the comparison of caption text against a traced value cover many
        // digits.
        const std::string pattern = "0.0000000000";
        SolveTrace trace;
        // The same problem is solved twice, once with a trace and once without. Tracing must not
        // change a single write, in count, order or text.
        const SolveOutcome traced = SolveTraced(KindOf(kind), Fields(fields), pattern, ".", trace);
        const SolveOutcome plain = Solve(KindOf(kind), Fields(fields), pattern, ".");
        QCOMPARE(traced.writes.size(), plain.writes.size());
        for (std::size_t i = 0; i < plain.writes.size(); ++i)
            QCOMPARE(traced.writes[i].text, plain.writes[i].text);
        QVERIFY(!trace.results.empty());
        // Each traced result must have a write to its control. Formatting the traced real part
        // with the same pattern must give either the whole write text or the start of text led by
        // "=". For a complex caption such as "=-0.5000000000+i…", the real part is followed by the
        // imaginary part.
        for (const TracedResult &result : trace.results) {
            const auto write = std::find_if(traced.writes.begin(), traced.writes.end(),
                                            [&](const Write &w) { return w.control == result.control; });
            QVERIFY(write != traced.writes.end());
            const std::string real = FormatResult(pattern, result.real, ".");
            QVERIFY2(write->text == real || write->text.starts_with("=" + real), write->text.c_str());
        }
    }

    void latex_data()
    {
        QTest::addColumn<QString>("kind");
        // Each entry is split at its first '='. A caption such as "lblKVJ6==0.70+i0.00" therefore
        // keeps its own leading "=" as the shown text.
        QTest::addColumn<QStringList>("texts"); // "control=text"
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("latex");
        // Edit texts appear as typed in the equation, such as −1.4. The root captions lose their
        // leading "=" and are joined with \quad.
        QTest::addRow("quadratic, complex pair")
            << "quadratic"
            << QStringList{"edtKVJ1=1", "edtKVJ2=-1.4", "edtKVJ3=0.49", "lblKVJ6==0.70+i0.00", "lblKVJ9==0.70-i0.00"}
            << "."
            << "\\begin{gather*}\n1X^{2}-1.4X+0.49=0 \\\\\nX_{1} = 0.70+i0.00,\\quad X_{2} = 0.70-i0.00\n\\end{gather*}\n";
        // With a comma separator, "2,5" becomes "2{,}5" so LaTeX math sets no space after the
        // comma. Error captions are wrapped in \text.
        QTest::addRow("system, comma separator, error caption")
            << "system2"
            << QStringList{"edtDSD1=1",
                           "edtDSD2=2,5",
                           "edtDSD3=3",
                           "edtDSD4=2",
                           "edtDSD5=5",
                           "edtDSD6=6",
                           "lblDSD6== Error! (Division by zero)",
                           "lblDSD8== Error! (Division by zero)"}
            << ","
            << "\\begin{gather*}\n\\begin{cases} 1X+2{,}5Y=3 \\\\ 2X+5Y=6 \\end{cases} \\\\\n"
               "X = \\text{Error! (Division by zero)},\\quad Y = \\text{Error! (Division by zero)}\n\\end{gather*}\n";
        // Inputs keep their typed form, so "1e9" stays as it is, while the caption "D=1E18" is
        // rewritten as 1\times 10^{18}.
        QTest::addRow("determinant in exponent form")
            << "det2"
            << QStringList{"edtDETD1=1000000000", "edtDETD2=0", "edtDETD3=0", "edtDETD4=1e9", "lblDETD2=D=1E18"} << "."
            << "\\begin{gather*}\nD = \\begin{vmatrix} 1000000000 & 0 \\\\ 0 & 1e9 \\end{vmatrix} = 1\\times 10^{18}\n"
               "\\end{gather*}\n";
        // The four result fields edtMATD5 … edtMATD8 fill the A^{-1} matrix row by row, in the
        // order given.
        QTest::addRow("inverse")
            << "inverse2" << QStringList{"edtMATD1=1",
                                         "edtMATD2=2",
                                         "edtMATD3=3",
                                         "edtMATD4=4",
                                         "lblMATD2=A\u02C9\u00B9 =",
                                         "edtMATD5=-2.00",
                                         "edtMATD6=1.00",
                                         "edtMATD7=1.50",
                                         "edtMATD8=-0.50"}
            << "."
            << "\\begin{gather*}\nA = \\begin{bmatrix} 1 & 2 \\\\ 3 & 4 \\end{bmatrix} \\\\\n"
               "A^{-1} = \\begin{bmatrix} -2.00 & 1.00 \\\\ 1.50 & -0.50 \\end{bmatrix}\n\\end{gather*}\n";
        // LaTeX specials typed into a field are escaped. The two-line singular caption loses its
        // "A ˉ¹ =" prefix, and its line break and indent become one space inside \text.
        QTest::addRow("singular inverse, pasted text escaped")
            << "inverse2"
            << QStringList{"edtMATD1=1", "edtMATD2=2", "edtMATD3=2", "edtMATD4=4 #&_",
                           "lblMATD2=" + QString::fromStdString(std::string(SingularMatrixCaption))}
            << "."
            << "\\begin{gather*}\nA = \\begin{bmatrix} 1 & 2 \\\\ 2 & 4 \\#\\&\\_ \\end{bmatrix} \\\\\n"
               "A^{-1}\\colon \\text{The matrix is singular. It does not have an inverse.}\n\\end{gather*}\n";
    }
    void latex()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, texts);
        QFETCH(QString, separator);
        QFETCH(QString, latex);
        // section('=', 1) keeps everything after the first '=', including further '=' signs. A
        // later entry with the same control replaces the earlier one.
        QHash<QString, QString> shown;
        for (const QString &text : texts)
            shown.insert(text.section('=', 0, 0), text.section('=', 1));
        const std::string fragment = BuildLatexFragment(
            KindOf(kind),
            [&](std::string_view name) {
                // Names not in the table get QHash's default, an empty string, so the builder sees
                // those controls as blank.
                return shown.value(QString::fromUtf8(name.data(), qsizetype(name.size()))).toStdString();
            },
            separator.toStdString());
        // The comparison is exact, newlines and spacing included.
        QCOMPARE(QString::fromStdString(fragment), latex);
    }
};

MORVANE_CORE_TEST_MAIN(TestInsight)
#include "TestInsight.moc"
