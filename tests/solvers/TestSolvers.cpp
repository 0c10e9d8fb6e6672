// The solvers of every kind: the writes each makes, in order, and the failure that stops it.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/Determinants.h"
#include "solvers/Solvers.h"

#include <cmath>

using namespace Morvane;
using namespace ProblemTexts;

namespace {

// The caption each result label shows when the solver divides by zero, such as a zero leading
// coefficient, dependent equations or a singular system.
const QString DivisionByZero = QStringLiteral("= Error! (Division by zero)");
// The caption the inverse solvers write to the matrix label before showing the result area.
const QString Inverse = QString::fromUtf8("A\u02C9\u00B9 =");
// Built from the solver's own SingularMatrixCaption, so the expected text cannot drift from what
// the solver writes.
const QString Singular = QString::fromUtf8(std::string(SingularMatrixCaption).c_str());

// The writes as "control: text", "show" or "hide".
QStringList Describe(const std::vector<Write> &writes)
{
    // One line per write, in order, so QCOMPARE checks the order of the writes as well as their
    // texts and prints a readable difference.
    QStringList lines;
    for (const Write &write : writes) {
        switch (write.op) {
        case Write::Op::SetText:
            lines << QString::fromStdString(write.control + ": " + write.text);
            break;
        case Write::Op::ShowResultArea:
            lines << "show";
            break;
        case Write::Op::HideResultArea:
            lines << "hide";
            break;
        }
    }
    return lines;
}

// Every label of the list set to the same caption.
QStringList Labels(const QStringList &names, const QString &caption)
{
    QStringList lines;
    for (const QString &name : names)
        lines << name + ": " + caption;
    return lines;
}

// "edt<prefix><first>: text", one per text, numbered on from `first`.
QStringList ResultFields(const QString &prefix, int first, const QStringList &texts)
{
    // first is incremented per text; ("MATD", 5, four texts) gives edtMATD5 through edtMATD8.
    QStringList lines;
    for (const QString &text : texts)
        lines << QStringLiteral("edt%1%2: %3").arg(prefix).arg(first++).arg(text);
    return lines;
}

// Inclusive at both ends: Numbers(1, 9) gives the nine texts 1 to 9, a singular 3x3 in row order.
QStringList Numbers(int from, int to)
{
    QStringList numbers;
    for (int n = from; n <= to; ++n)
        numbers << QString::number(n);
    return numbers;
}

// Entries are filled in order from the texts, read with "." as the separator; the texts must not
// outnumber the order squared.
SquareMatrix Matrix(int order, const QStringList &texts)
{
    SquareMatrix matrix{order};
    for (int i = 0; i < texts.size(); ++i)
        matrix.entries[static_cast<std::size_t>(i)] = ReadNumber(texts[i].toStdString(), ".");
    return matrix;
}

} // namespace

class TestSolvers : public QObject {
    Q_OBJECT

private slots:
    void solve_data()
    {
        // kind is the command-line name resolved by KindFromCliName; failure is empty when the
        // solver finishes without one.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("failure");

        // Decimal patterns for two and ten places; an empty pattern, used below, gives the general
        // form.
        const QString two = "0.00";
        const QString ten = "0.0000000000";
        // Result label names in the order the solver writes them.
        const QStringList quadratic = {"lblKVJ6", "lblKVJ9"};
        const QStringList cubic = {"lblKBJ7", "lblKBJ10", "lblKBJ13"};
        const QStringList system3 = {"lblTST11", "lblTST13", "lblTST15"};
        // Pairs labels and captions by index; captions must be at least as long as labels.
        const auto roots = [](const QStringList &labels, const QStringList &captions) {
            QStringList lines;
            for (int i = 0; i < labels.size(); ++i)
                lines << labels[i] + ": " + captions[i];
            return lines;
        };
        // The expected failure for a field holding 3-5; the message quotes the field's text.
        const QString notANumber = "'3-5' is not a valid floating point value";

        // Quadratic
        QTest::addRow("quadratic 1,-3,2")
            << "quadratic" << QStringList{"1", "-3", "2"} << two << roots(quadratic, {"=2.00", "=1.00"}) << "";
        QTest::addRow("quadratic double root")
            << "quadratic" << QStringList{"1", "-2", "1"} << two << roots(quadratic, {"=1.00", "=1.00"}) << "";
        // With a = 1 the root with +i comes first. In the next row, a = -1 turns the order around.
        QTest::addRow("quadratic 1,0,1 complex") << "quadratic" << QStringList{"1", "0", "1"} << two
                                                 << roots(quadratic, {"=0.00+i1.00", "=0.00-i1.00"}) << "";
        QTest::addRow("quadratic -1,0,-1 negative im") << "quadratic" << QStringList{"-1", "0", "-1"} << two
                                                       << roots(quadratic, {"=0.00-i1.00", "=0.00+i1.00"}) << "";
        QTest::addRow("quadratic 1,1,1") << "quadratic" << QStringList{"1", "1", "1"} << two
                                         << roots(quadratic, {"=-0.50+i0.87", "=-0.50-i0.87"}) << "";
        // Both 2 and -2 as a give zeros written without a minus sign.
        QTest::addRow("quadratic 2,0,0") << "quadratic" << QStringList{"2", "0", "0"} << two
                                         << roots(quadratic, {"=0.00", "=0.00"}) << "";
        QTest::addRow("quadratic -2,0,0")
            << "quadratic" << QStringList{"-2", "0", "0"} << two << roots(quadratic, {"=0.00", "=0.00"}) << "";
        // Although this is (X-0.7)^2 in decimal, the roots come out complex: their imaginary part
        // shows as 0.00 at two places and 0.0000000002 at ten.
        QTest::addRow("quadratic 1,-1.4,0.49") << "quadratic" << QStringList{"1", "-1.4", "0.49"} << two
                                               << roots(quadratic, {"=0.70+i0.00", "=0.70-i0.00"}) << "";
        QTest::addRow("quadratic 1,-1.4,0.49 ten decimals")
            << "quadratic" << QStringList{"1", "-1.4", "0.49"} << ten
            << roots(quadratic, {"=0.7000000000+i0.0000000002", "=0.7000000000-i0.0000000002"}) << "";
        QTest::addRow("quadratic 1,0,-2 ten decimals") << "quadratic" << QStringList{"1", "0", "-2"} << ten
                                                       << roots(quadratic, {"=1.4142135624", "=-1.4142135624"}) << "";
        // With a zero, the division-by-zero captions go out before b is parsed, so the unparsable
        // b causes no failure.
        QTest::addRow("quadratic a = 0, b not read")
            << "quadratic" << QStringList{"0", "3-5", "1"} << two << Labels(quadratic, DivisionByZero) << "";
        // "-." reads as a zero, so a is zero here too.
        QTest::addRow("quadratic a = -.")
            << "quadratic" << QStringList{"-.", "1", "1"} << two << Labels(quadratic, DivisionByZero) << "";
        // An empty field gives =? even with a zero, so incomplete fields ("", "-", ".") are
        // checked before the zero test, unlike the unparsable text above.
        QTest::addRow("quadratic c empty")
            << "quadratic" << QStringList{"0", "1", ""} << two << Labels(quadratic, "=?") << "";
        QTest::addRow("quadratic b is minus")
            << "quadratic" << QStringList{"1", "-", "1"} << two << Labels(quadratic, "=?") << "";
        QTest::addRow("quadratic a is the separator")
            << "quadratic" << QStringList{".", "1", "1"} << two << Labels(quadratic, "=?") << "";
        // A field that cannot be read produces no writes at all, only the failure.
        QTest::addRow("quadratic a not a number")
            << "quadratic" << QStringList{"3-5", "1", "1"} << two << QStringList{} << notANumber;
        QTest::addRow("quadratic overflow")
            << "quadratic" << QStringList{"1", "1E4000", "1"} << two << QStringList{} << "Floating point overflow";

        // Cubic
        QTest::addRow("cubic 1,-6,11,-6")
            << "cubic" << QStringList{"1", "-6", "11", "-6"} << two << roots(cubic, {"=3.00", "=1.00", "=2.00"}) << "";
        QTest::addRow("cubic 2,-4,-22,24") << "cubic" << QStringList{"2", "-4", "-22", "24"} << two
                                           << roots(cubic, {"=4.00", "=-3.00", "=1.00"}) << "";
        QTest::addRow("cubic 1,0,-1,0") << "cubic" << QStringList{"1", "0", "-1", "0"} << two
                                        << roots(cubic, {"=1.00", "=-1.00", "=0.00"}) << "";
        QTest::addRow("cubic 1,0,-3,2 h = 0")
            << "cubic" << QStringList{"1", "0", "-3", "2"} << two << roots(cubic, {"=1.00", "=-2.00", "=1.00"}) << "";
        QTest::addRow("cubic 1,0,0,1") << "cubic" << QStringList{"1", "0", "0", "1"} << two
                                       << roots(cubic, {"=-1.00", "=0.50+i0.87", "=0.50-i0.87"}) << "";
        QTest::addRow("cubic -1,0,0,-1") << "cubic" << QStringList{"-1", "0", "0", "-1"} << two
                                         << roots(cubic, {"=-1.00", "=0.50+i0.87", "=0.50-i0.87"}) << "";
        QTest::addRow("cubic 1,0,0,-8") << "cubic" << QStringList{"1", "0", "0", "-8"} << two
                                        << roots(cubic, {"=2.00", "=-1.00+i1.73", "=-1.00-i1.73"}) << "";
        QTest::addRow("cubic triple root 1")
            << "cubic" << QStringList{"1", "-3", "3", "-1"} << two << roots(cubic, {"=1.00", "=1.00", "=1.00"}) << "";
        // The coefficients 1, -1.5, 0.75 and -0.125 are exact binary fractions, and the triple
        // root comes out exact. With 3(X-0.7)^3 below, whose coefficients are not, the result is a
        // failure with no writes.
        QTest::addRow("cubic triple root 0.5") << "cubic" << QStringList{"1", "-1.5", "0.75", "-0.125"} << two
                                               << roots(cubic, {"=0.50", "=0.50", "=0.50"}) << "";
        QTest::addRow("cubic 1,0,0,0") << "cubic" << QStringList{"1", "0", "0", "0"} << two
                                       << roots(cubic, {"=0.00", "=0.00", "=0.00"}) << "";
        QTest::addRow("cubic (X-0.1)^3 tiny h") << "cubic" << QStringList{"1", "-0.3", "0.03", "-0.001"} << two
                                                << roots(cubic, {"=0.10", "=0.10+i0.00", "=0.10-i0.00"}) << "";
        // A tiny leading coefficient magnifies the last bit of exp, ln, sin, cos and
        // atan2 into the shown digits: the platform's own functions gave other
        // roots (on Windows X1 =1929423.11; with glibc X2 =-2601.59, X3 =2607.09).
        QTest::addRow("cubic 6.056e-15,10,-76.8312,-1.5686 hinges on last bits")
            << "cubic" << QStringList{"6.056e-15", "10", "-76.8312", "-1.5686"} << two
            << roots(cubic, {"=1926583.64", "=-1651254953764866.89", "=-1926578.04"}) << "";
        QTest::addRow("cubic 6.377e-12,-18,98.92,-94.5 hinges on last bits")
            << "cubic" << QStringList{"6.377e-12", "-18", "98.92", "-94.5"} << two
            << roots(cubic, {"=2822643876425.43", "=-1626.80", "=1632.30"}) << "";
        QTest::addRow("cubic 3(X-0.7)^3 zero by zero") << "cubic" << QStringList{"3", "-6.3", "4.41", "-1.029"} << two
                                                       << QStringList{} << "Invalid floating point operation";
        // Three nearly equal real roots: i = Power2 of a value below the clamp is 0.
        QTest::addRow("cubic i = 0 with g != 0") << "cubic" << QStringList{"1", "0", "-0.000001", "0.0000000001"} << two
                                                 << QStringList{} << "Floating point division by zero";
        // Setting d to 0 changes the failure from division by zero to an invalid operation.
        QTest::addRow("cubic i = 0 with g = 0") << "cubic" << QStringList{"1", "0", "-0.000001", "0"} << two
                                                << QStringList{} << "Invalid floating point operation";
        QTest::addRow("cubic a = 0") << "cubic" << QStringList{"0", "1", "2", "3"} << two
                                     << Labels(cubic, DivisionByZero) << "";
        // A lone "-" counts as incomplete, like an empty field.
        QTest::addRow("cubic d incomplete")
            << "cubic" << QStringList{"1", "2", "3", "-"} << two << Labels(cubic, "=?") << "";

        // Linear
        QTest::addRow("linear 2,-3") << "linear" << QStringList{"2", "-3"} << two << QStringList{"lblLNJ4: =1.50"}
                                     << "";
        QTest::addRow("linear 3,1") << "linear" << QStringList{"3", "1"} << two << QStringList{"lblLNJ4: =-0.33"} << "";
        QTest::addRow("linear 1,-1.005") << "linear" << QStringList{"1", "-1.005"} << two
                                         << QStringList{"lblLNJ4: =1.01"} << "";
        QTest::addRow("linear -5,0") << "linear" << QStringList{"-5", "0"} << two << QStringList{"lblLNJ4: =0.00"}
                                     << "";
        // 0 and 0 give division by zero, not =?.
        QTest::addRow("linear 0,0") << "linear" << QStringList{"0", "0"} << two
                                    << QStringList{"lblLNJ4: " + DivisionByZero} << "";
        QTest::addRow("linear a = 0, b not read")
            << "linear" << QStringList{"0", "3-5"} << two << QStringList{"lblLNJ4: " + DivisionByZero} << "";
        // A value of 10^20 is written in exponent form even though the pattern has no exponent;
        // det2 10^18 shows the same.
        QTest::addRow("linear 1,-10^20") << "linear" << QStringList{"1", "-100000000000000000000"} << "0"
                                         << QStringList{"lblLNJ4: =1E20"} << "";
        QTest::addRow("linear b empty") << "linear" << QStringList{"0", ""} << two << QStringList{"lblLNJ4: =?"} << "";
        QTest::addRow("linear b not a number")
            << "linear" << QStringList{"1", "3-5"} << two << QStringList{} << notANumber;
        // The message quotes the whole field, the NUL and what follows it, so the text is not cut
        // at the NUL.
        const QString withNul = QString("1") + QChar(u'\0') + "x";
        QTest::addRow("linear b holding NUL, named whole")
            << "linear" << QStringList{"1", withNul} << two << QStringList{}
            << "'" + withNul + "' is not a valid floating point value";

        // Systems
        QTest::addRow("system2 x+y=3, x-y=1") << "system2" << QStringList{"1", "1", "3", "1", "-1", "1"} << two
                                              << QStringList{"lblDSD6: =2.00", "lblDSD8: =1.00"} << "";
        QTest::addRow("system2 3x+2y=1, x-y=0") << "system2" << QStringList{"3", "2", "1", "1", "-1", "0"} << two
                                                << QStringList{"lblDSD6: =0.20", "lblDSD8: =0.20"} << "";
        QTest::addRow("system2 dependent") << "system2" << QStringList{"2", "4", "6", "1", "2", "3"} << two
                                           << Labels({"lblDSD6", "lblDSD8"}, DivisionByZero) << "";
        // The near-singular solution is written in exponent form with 15 significant digits,
        // whatever the pattern.
        QTest::addRow("system2 near-singular")
            << "system2" << QStringList{"0.1", "0.3", "1", "0.3", "0.9", "2"} << two
            << QStringList{"lblDSD6: =-4.42721857769029E19", "lblDSD8: =1.47573952589676E19"} << "";
        QTest::addRow("system2 zeros without sign") << "system2" << QStringList{"1", "0", "0", "0", "-1", "0"} << two
                                                    << QStringList{"lblDSD6: =0.00", "lblDSD8: =0.00"} << "";
        // Only the first unreadable field, 3-5, is named, though x is unreadable too.
        QTest::addRow("system2 first bad field named")
            << "system2" << QStringList{"1", "3-5", "1", "1", "x", "1"} << two << QStringList{} << notANumber;
        // Four fields per equation: x+y+z=6, x-y+z=2, x+y-z=0, solved by 1, 2, 3.
        QTest::addRow("system3 1,2,3") << "system3"
                                       << QStringList{"1", "1", "1", "6", "1", "-1", "1", "2", "1", "1", "-1", "0"}
                                       << two << roots(system3, {"=1.00", "=2.00", "=3.00"}) << "";
        QTest::addRow("system3 2,3,-1") << "system3" << QStringList{"2", "1",   "-1", "8", "-3", "-1",
                                                                    "2", "-11", "-2", "1", "2",  "-3"}
                                        << two << roots(system3, {"=2.00", "=3.00", "=-1.00"}) << "";
        QTest::addRow("system3 singular")
            << "system3" << QStringList{"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "1"} << two
            << Labels(system3, DivisionByZero) << "";
        QTest::addRow("system3 incomplete")
            << "system3" << QStringList{"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "."} << two
            << Labels(system3, "=?") << "";

        // Determinants
        QTest::addRow("det2 1,2,3,4") << "det2" << QStringList{"1", "2", "3", "4"} << two
                                      << QStringList{"lblDETD2: D=-2.00"} << "";
        // Pattern "0" gives no decimal point at all.
        QTest::addRow("det2 no decimals")
            << "det2" << QStringList{"1", "2", "3", "4"} << "0" << QStringList{"lblDETD2: D=-2"} << "";
        QTest::addRow("det2 ten decimals")
            << "det2" << QStringList{"1", "2", "3", "4"} << ten << QStringList{"lblDETD2: D=-2.0000000000"} << "";
        QTest::addRow("det2 identity") << "det2" << QStringList{"1", "0", "0", "1"} << two
                                       << QStringList{"lblDETD2: D=1.00"} << "";
        // The exact determinant here is -2^-67, which rounds to 0.00 at two places.
        QTest::addRow("det2 near-singular")
            << "det2" << QStringList{"0.1", "0.3", "0.3", "0.9"} << two << QStringList{"lblDETD2: D=0.00"} << "";
        QTest::addRow("det2 10^18") << "det2" << QStringList{"1000000000", "0", "0", "1000000000"} << two
                                    << QStringList{"lblDETD2: D=1E18"} << "";
        // "-." reads as -0, so D = -0·4 - 2·3 = -6.
        QTest::addRow("det2 negative zero entry")
            << "det2" << QStringList{"-.", "2", "3", "4"} << two << QStringList{"lblDETD2: D=-6.00"} << "";
        QTest::addRow("det2 incomplete") << "det2" << QStringList{"1", "", "3", "4"} << two
                                         << QStringList{"lblDETD2: D=?"} << "";
        // Both 1E4000 entries are read, but their product, 1E8000, is past the extended range.
        QTest::addRow("det2 overflow") << "det2" << QStringList{"1E4000", "0", "0", "1E4000"} << two << QStringList{}
                                       << "Floating point overflow";
        QTest::addRow("det3 1..9") << "det3" << Numbers(1, 9) << two << QStringList{"lblDETT2: D=0.00"} << "";
        QTest::addRow("det3 tridiagonal") << "det3" << QStringList{"2", "-1", "0", "-1", "2", "-1", "0", "-1", "2"}
                                          << two << QStringList{"lblDETT2: D=4.00"} << "";
        QTest::addRow("det3 0.1..0.9") << "det3"
                                       << QStringList{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"}
                                       << two << QStringList{"lblDETT2: D=0.00"} << "";
        // With the empty pattern the exact determinant -2^-66 is written to 15 significant digits,
        // -1.35525271560688E-20.
        QTest::addRow("det3 0.1..0.9 general form")
            << "det3" << QStringList{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"} << ""
            << QStringList{"lblDETT2: D=-1.35525271560688E-20"} << "";
        QTest::addRow("det4 72") << "det4" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8",
                                                          "2", "6", "4", "8", "3", "1", "1", "2"}
                                 << two << QStringList{"lblDETC2: D=72.00"} << "";
        QTest::addRow("det4 1..16") << "det4" << Numbers(1, 16) << two << QStringList{"lblDETC2: D=0.00"} << "";

        // Inverses
        QTest::addRow("inverse2 1,2,3,4")
            << "inverse2" << QStringList{"1", "2", "3", "4"} << two
            << QStringList{"lblMATD2: " + Inverse, "show"} + ResultFields("MATD", 5, {"-2.00", "1.00", "1.50", "-0.50"})
            << "";
        QTest::addRow("inverse2 identity")
            << "inverse2" << QStringList{"1", "0", "0", "1"} << two
            << QStringList{"lblMATD2: " + Inverse, "show"} + ResultFields("MATD", 5, {"1.00", "0.00", "0.00", "1.00"})
            << "";
        // Singular inverses write in the opposite order to success: hide first, then every field
        // cleared, then the singular caption.
        QTest::addRow("inverse2 singular")
            << "inverse2" << QStringList{"1", "2", "2", "4"} << two
            << QStringList{"hide"} + ResultFields("MATD", 5, {"", "", "", ""}) + QStringList{"lblMATD2: " + Singular}
            << "";
        // An incomplete matrix only clears the fields, with no hide and no caption.
        QTest::addRow("inverse2 incomplete")
            << "inverse2" << QStringList{"1", "2", "-", "4"} << two << ResultFields("MATD", 5, {"", "", "", ""}) << "";
        // The caption and show are written before the overflow stops the solver, so they stay in
        // the outcome next to the failure.
        QTest::addRow("inverse2 reciprocal overflows")
            << "inverse2" << QStringList{"1E-2470", "0", "0", "1E-2470"} << two
            << QStringList{"lblMATD2: " + Inverse, "show"} << "Floating point overflow";
        QTest::addRow("inverse2 not a number")
            << "inverse2" << QStringList{"1", "2", "3", "3-5"} << two << QStringList{} << notANumber;
        // 1/8 = 0.125, an exact tie, is written as 0.13.
        QTest::addRow("inverse3 diagonal 2,4,8")
            << "inverse3" << QStringList{"2", "0", "0", "0", "4", "0", "0", "0", "8"} << two
            << QStringList{"lblMATT2: " + Inverse, "show"} +
                   ResultFields("MATT", 10, {"0.50", "0.00", "0.00", "0.00", "0.25", "0.00", "0.00", "0.00", "0.13"})
            << "";
        QTest::addRow("inverse3 singular")
            << "inverse3" << Numbers(1, 9) << two
            << QStringList{"hide"} + ResultFields("MATT", 10, QStringList(9, "")) + QStringList{"lblMATT2: " + Singular}
            << "";
        QTest::addRow("inverse4 diagonal 2")
            << "inverse4" << QStringList{"2", "0", "0", "0", "0", "2", "0", "0", "0", "0", "2", "0", "0", "0", "0", "2"}
            << two
            << QStringList{"lblMATC2: " + Inverse, "show"} +
                   ResultFields("MATC", 17,
                                {"0.50", "0.00", "0.00", "0.00", "0.00", "0.50", "0.00", "0.00", "0.00", "0.00", "0.50",
                                 "0.00", "0.00", "0.00", "0.00", "0.50"})
            << "";
        QTest::addRow("inverse4 singular") << "inverse4" << Numbers(1, 16) << two
                                           << QStringList{"hide"} + ResultFields("MATC", 17, QStringList(16, "")) +
                                                  QStringList{"lblMATC2: " + Singular}
                                           << "";
        // D = 10^-4000: the first entry is 10^2000, the second overflows.
        QTest::addRow("inverse4 overflow after one field")
            << "inverse4" << QStringList{"1E-2000", "1E1000", "0", "0", "0", "1E-2000", "0", "0",
                                         "0",       "0",      "1", "0", "0", "0",       "0", "1"}
            << two << QStringList{"lblMATC2: " + Inverse, "show", "edtMATC17: 1E2000"} << "Floating point overflow";
    }
    // Each row's kind must be a known name, or value() throws. The failure column is compared with
    // an empty string when there is none.
    void solve()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, pattern);
        QFETCH(QStringList, writes);
        QFETCH(QString, failure);
        const SolveOutcome outcome =
            Solve(KindFromCliName(kind.toStdString()).value(), Fields(fields), pattern.toStdString(), ".");
        QCOMPARE(Describe(outcome.writes), writes);
        QCOMPARE(QString::fromStdString(outcome.failure.value_or("")), failure);
    }

    // With "," as the separator, -3,5 reads as -3.5, so the root 1.75 is written as =1,75. A lone
    // "," counts as incomplete, like "." does with ".", and 1.5 is not a number at all.
    void commaSeparator()
    {
        const SolveOutcome outcome = Solve(Kind::Linear, {"2", "-3,5"}, "0.00", ",");
        QCOMPARE(Describe(outcome.writes), QStringList{"lblLNJ4: =1,75"});
        QCOMPARE(Solve(Kind::Linear, {"2", ","}, "0.00", ",").writes.front().text, "=?");
        QCOMPARE(Solve(Kind::Linear, {"2", "1.5"}, "0.00", ",").failure.value_or(""),
                 "'1.5' is not a valid floating point value");
    }

    // A field count that does not fit the kind throws invalid_argument, instead of reporting a
    // failure in the outcome.
    void wrongFieldCountIsAProgrammingError()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Solve(Kind::Linear, {"1"}, "0.00", "."));
    }

    // QCOMPARE on long double checks exact values: both determinants must be these powers of two
    // bit for bit. An empty optional would make value() throw.
    void nearSingularDeterminantsAreExact()
    {
        const QStringList decimals = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"};
        QCOMPARE(Determinant3(Matrix(3, decimals)).value(), -std::ldexp(1.0L, -66));
        QCOMPARE(Determinant2(Matrix(2, {"0.1", "0.3", "0.3", "0.9"})).value(), -std::ldexp(1.0L, -67));
    }

    void nearSingularInversesAreHuge()
    {
        // Eleven writes: caption, show and nine entries. The loop starts at 2 to check only the
        // entries, each of magnitude from 2E18 to below 9E18 in exponent form.
        const FieldTexts decimals = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"};
        const SolveOutcome outcome = Solve(Kind::Inverse3, decimals, "0.00", ".");
        QCOMPARE(outcome.writes.size(), 11u);
        const QRegularExpression between2And9E18(R"(^-?[2-8](\.\d+)?E18$)");
        for (std::size_t i = 2; i < outcome.writes.size(); ++i)
            QVERIFY2(between2And9E18.match(QString::fromStdString(outcome.writes[i].text)).hasMatch(),
                     outcome.writes[i].text.c_str());

        // The largest entry, R * 0.9 with R = -2^67, comes first.
        const SolveOutcome order2 = Solve(Kind::Inverse2, {"0.1", "0.3", "0.3", "0.9"}, "0.00", ".");
        // writes[2] is edtMATD5, the first entry, right after the caption and show.
        QCOMPARE(QString::fromStdString(order2.writes[2].text), "-1.32816557330709E20");
    }
};

MORVANE_CORE_TEST_MAIN(TestSolvers)
#include "TestSolvers.moc"
