// The exact answers of every kind, one table per kind: the text of each result
// control in the kind table's order, or none where the page has no result.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/exact/ExactAnswers.h"
#include "solvers/exact/ExactNotation.h"

#include <thread>

using namespace Morvane;
using namespace ProblemTexts;

namespace {

// Maps the kind name and field texts through KindOf and Fields. It returns the answer texts in
// ExactAnswers order, or an empty list when there are none.
QStringList AnswerTexts(const QString &kind, const QStringList &fields, const QString &separator = ".")
{
    QStringList texts;
    for (const ExactAnswer &answer : ExactAnswers(KindOf(kind), Fields(fields), separator.toStdString()))
        texts << QString::fromStdString(answer.text);
    return texts;
}

// "1" followed by `zeros` zeros.
QString PowerOfTen(int zeros)
{
    // Example: PowerOfTen(3) is "1000".
    return "1" + QString(zeros, '0');
}

// The prefix read as UTF-8 and put before every trigonometric root text in the tables below.
const QString Trigonometric = QString::fromUtf8(NoRealRadicalsPrefix);

// The three roots of Cardano's formula from the texts of S and U (U may be empty).
QStringList CardanoRoots(const QString &s, const QString &u, const QString &shift = {})
{
    const QString sum = u.isEmpty() ? s : s + " + " + u;
    return {sum + shift, "-(" + sum + ")/2" + shift + " + \u221A3(" + s + " - " + u + ")/2 i",
            "-(" + sum + ")/2" + shift + " - \u221A3(" + s + " - " + u + ")/2 i"};
}

// Every answer and step of the exact forms, as text.
QStringList FormTexts(const ExactForms &forms)
{
    QStringList texts;
    for (const ExactAnswer &answer : forms.answers)
        texts << QString::fromStdString(answer.control + " = " + answer.text + " | " + answer.latex);
    for (const ExactStep &step : forms.steps)
        texts << QString::fromStdString(step.name + "[" + std::to_string(step.index) + "] = " + step.text);
    return texts;
}

} // namespace

class TestExactAnswers : public QObject {
    Q_OBJECT

    void addColumns()
    {
        // Shared by every table data slot that checks answer texts.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("expected");
    }

    // Each table slot calls this, and the rows come from its matching _data slot.
    void compareAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, expected);
        QCOMPARE(AnswerTexts(kind, fields), expected);
    }

private slots:
    void linear_data()
    {
        addColumns();
        QTest::addRow("2x - 3 = 0") << "linear" << QStringList{"2", "-3"} << QStringList{"3/2"};
        QTest::addRow("3x + 7 = 0") << "linear" << QStringList{"3", "7"} << QStringList{"-7/3"};
        // Decimal inputs are read exactly as tenths: 0.1x + 0.2 = 0 gives exactly -2.
        QTest::addRow("decimals") << "linear" << QStringList{"0.1", "0.2"} << QStringList{"-2"};
        // A constant of -0 gives "0", not "-0".
        QTest::addRow("negative zero constant") << "linear" << QStringList{"4", "-0"} << QStringList{"0"};
        // -0.0 is a zero leading coefficient, so there is no equation and no answer.
        QTest::addRow("negative zero leading") << "linear" << QStringList{"-0.0", "5"} << QStringList{};
        // 12345678901234567890123 / 3 is kept to every digit, past 64-bit range.
        QTest::addRow("all digits kept") << "linear" << QStringList{"3", "-12345678901234567890123"}
                                         << QStringList{"4115226300411522630041"};
        // 1e-4000·x + 1 = 0 gives x = -10^4000.
        QTest::addRow("tiny leading") << "linear" << QStringList{"1e-4000", "1"} << QStringList{"-" + PowerOfTen(4000)};
        QTest::addRow("huge leading") << "linear" << QStringList{"1E+4000", "3"}
                                      << QStringList{"-3/" + PowerOfTen(4000)};
        // 1e-4999 gives no answer while 1e-4000 does. The row ties this cutoff to the extended
        // range.
        QTest::addRow("leading below the extended range") << "linear" << QStringList{"1e-4999", "1"} << QStringList{};
        // A mantissa of 6002 digits is past the limit, so there is no answer.
        QTest::addRow("digits beyond the exact limit")
            << "linear" << QStringList{"1." + QString(6000, '0') + "1", "1"} << QStringList{};
        QTest::addRow("incomplete") << "linear" << QStringList{"-", "1"} << QStringList{};
        QTest::addRow("not a number") << "linear" << QStringList{"2", "1x"} << QStringList{};
    }
    void linear() { compareAnswers(); }

    void quadratic_data()
    {
        addColumns();
        QTest::addRow("rational roots") << "quadratic" << QStringList{"1", "-3", "2"} << QStringList{"2", "1"};
        QTest::addRow("golden ratio") << "quadratic" << QStringList{"1", "-1", "-1"}
                                      << QStringList{"1/2 + \u221A5/2", "1/2 - \u221A5/2"};
        // 2x² - 1 = 0 gives ±1/√2, written as √2/2.
        QTest::addRow("square taken out")
            << "quadratic" << QStringList{"2", "0", "-1"} << QStringList{"\u221A2/2", "-\u221A2/2"};
        // With a < 0 the roots come in the opposite order, -√2 first.
        QTest::addRow("negative leading")
            << "quadratic" << QStringList{"-1", "0", "2"} << QStringList{"-\u221A2", "\u221A2"};
        QTest::addRow("decimals") << "quadratic" << QStringList{"0.5", "0.25", "-0.125"}
                                  << QStringList{"-1/4 + \u221A5/4", "-1/4 - \u221A5/4"};
        // 2036162 = 2·1009², so the root is 1009√2.
        QTest::addRow("large square factor")
            << "quadratic" << QStringList{"1", "0", "-2036162"} << QStringList{"1009\u221A2", "-1009\u221A2"};
        // 1002301750441 = 10007²·10009, so the square factor must be found past 10^4.
        QTest::addRow("square of a prime above 10^4") << "quadratic" << QStringList{"1", "0", "-1002301750441"}
                                                      << QStringList{"10007\u221A10009", "-10007\u221A10009"};
        QTest::addRow("complex") << "quadratic" << QStringList{"1", "1", "1"}
                                 << QStringList{"-1/2 + \u221A3/2 i", "-1/2 - \u221A3/2 i"};
        // x² + 1 = 0: a unit coefficient of i is not written.
        QTest::addRow("imaginary unit") << "quadratic" << QStringList{"1", "0", "1"} << QStringList{"i", "-i"};
        // a < 0: the first caption is =-1.00-i2.00, and its exact answer goes with it.
        QTest::addRow("complex, rational parts")
            << "quadratic" << QStringList{"-1", "-2", "-5"} << QStringList{"-1 - 2i", "-1 + 2i"};
        QTest::addRow("complex, negative leading")
            << "quadratic" << QStringList{"-2", "1", "-3"} << QStringList{"1/4 - \u221A23/4 i", "1/4 + \u221A23/4 i"};
        // A double root is listed twice.
        QTest::addRow("double root") << "quadratic" << QStringList{"1", "-2", "1"} << QStringList{"1", "1"};
        QTest::addRow("negative zeros") << "quadratic" << QStringList{"1", "-0", "-0"} << QStringList{"0", "0"};
        // √(10^-4000) = 10^-2000.
        QTest::addRow("tiny constant") << "quadratic" << QStringList{"1", "0", "-1e-4000"}
                                       << QStringList{"1/" + PowerOfTen(2000), "-1/" + PowerOfTen(2000)};
        // √(2·10^1000) = 10^500·√2.
        QTest::addRow("huge constant") << "quadratic" << QStringList{"1", "0", "-2e1000"}
                                       << QStringList{PowerOfTen(500) + "\u221A2", "-" + PowerOfTen(500) + "\u221A2"};
        QTest::addRow("zero leading") << "quadratic" << QStringList{"0", "1", "2"} << QStringList{};
    }
    void quadratic() { compareAnswers(); }

    void cubic_data()
    {
        addColumns();
        // Three real roots go largest, smallest, middle, as the page writes them.
        QTest::addRow("three rational roots")
            << "cubic" << QStringList{"1", "-6", "11", "-6"} << QStringList{"3", "1", "2"};
        QTest::addRow("a fraction among them")
            << "cubic" << QStringList{"2", "-1", "-2", "1"} << QStringList{"1", "-1", "1/2"};
        QTest::addRow("triple root") << "cubic" << QStringList{"1", "-3", "3", "-1"} << QStringList{"1", "1", "1"};
        // x³ - x² = x²(x - 1), so 1 then 0 twice.
        QTest::addRow("double root") << "cubic" << QStringList{"1", "-1", "0", "0"} << QStringList{"1", "0", "0"};
        // The page takes the complex branch and shows =-0.67, =3.00+i0.00, =3.00-i0.00.
        QTest::addRow("double root as a pair")
            << "cubic" << QStringList{"-6", "32", "-30", "-36"} << QStringList{"-2/3", "3", "3"};
        QTest::addRow("negative zeros") << "cubic" << QStringList{"1", "-0", "-0", "-0"} << QStringList{"0", "0", "0"};
        QTest::addRow("rational and surds")
            << "cubic" << QStringList{"1", "-1", "-2", "2"} << QStringList{"\u221A2", "-\u221A2", "1"};
        QTest::addRow("rational and complex")
            << "cubic" << QStringList{"1", "3", "7", "5"} << QStringList{"-1", "-1 + 2i", "-1 - 2i"};
        QTest::addRow("huge rational root")
            << "cubic" << QStringList{"1", "-1e30", "0", "0"} << QStringList{PowerOfTen(30), "0", "0"};
        // For x³ + x + 1, p = q = 1, and -q/2 ± √(1/4 + 1/27) = -1/2 ± √93/18.
        QTest::addRow("Cardano") << "cubic" << QStringList{"1", "0", "1", "1"}
                                 << CardanoRoots("\u221B(-1/2 + \u221A93/18)", "\u221B(-1/2 - \u221A93/18)");
        // x = y - 1 turns x³ + 3x² + 4x + 3 into y³ + y + 1, so the roots are those of the Cardano
        // row shifted by -1.
        QTest::addRow("Cardano, shifted")
            << "cubic" << QStringList{"1", "3", "4", "3"}
            << CardanoRoots("\u221B(-1/2 + \u221A93/18)", "\u221B(-1/2 - \u221A93/18)", " - 1");
        // x³ = 16 gives 2∛2. The pair is -∛2 ± √3∛2 i, after the halves cancel against the 2.
        QTest::addRow("cube root alone") << "cubic" << QStringList{"1", "0", "0", "-16"}
                                         << QStringList{"2\u221B(2)", "-\u221B(2) + \u221A3\u221B(2) i",
                                                        "-\u221B(2) - \u221A3\u221B(2) i"};
        // 2004202940686 = 2·10007³. The coefficient 10007 is odd, so the pair keeps /2.
        QTest::addRow("cube of a prime above 10^4")
            << "cubic" << QStringList{"1", "0", "0", "-2004202940686"}
            << QStringList{"10007\u221B(2)", "-10007\u221B(2)/2 + 10007\u221A3\u221B(2)/2 i",
                           "-10007\u221B(2)/2 - 10007\u221A3\u221B(2)/2 i"};
        // x³ - 3x + 1: 2√(-p/3) = 2 and the arccos argument is -1/2.
        QTest::addRow("trigonometric, rational cosine")
            << "cubic" << QStringList{"1", "0", "-3", "1"}
            << QStringList{Trigonometric + "2 cos(arccos(-1/2)/3)", Trigonometric + "2 cos(arccos(-1/2)/3 + 2\u03C0/3)",
                           Trigonometric + "2 cos(arccos(-1/2)/3 - 2\u03C0/3)"};
        // For x³ - 7x + 7, 2√(7/3) = 2√21/3 and the arccos argument is -3√21/14.
        QTest::addRow("trigonometric, surds")
            << "cubic" << QStringList{"1", "0", "-7", "7"}
            << QStringList{Trigonometric + "2\u221A21/3 cos(arccos(-3\u221A21/14)/3)",
                           Trigonometric + "2\u221A21/3 cos(arccos(-3\u221A21/14)/3 + 2\u03C0/3)",
                           Trigonometric + "2\u221A21/3 cos(arccos(-3\u221A21/14)/3 - 2\u03C0/3)"};
        // -f/3 = 5·31·97547²·976885583.
        const QString wave = Trigonometric + "195094\u221A151417265365 cos(arccos(-\u221A151417265365/"
                                             "42562050724200759219428581475059463350)/3";
        QTest::addRow("trigonometric, square of a large prime")
            << "cubic" << QStringList{"1", "0", "-4322395357781521998855", "1"}
            << QStringList{wave + ")", wave + " + 2\u03C0/3)", wave + " - 2\u03C0/3)"};
        // A zero leading coefficient gives no answers.
        QTest::addRow("zero leading") << "cubic" << QStringList{"0", "1", "2", "3"} << QStringList{};
    }
    void cubic() { compareAnswers(); }

    void systems_data()
    {
        addColumns();
        // The fields are a, b, c per equation: x + y = 3 and x - y = 1.
        QTest::addRow("2x2") << "system2" << QStringList{"1", "1", "3", "1", "-1", "1"} << QStringList{"2", "1"};
        // D = 2·5 - 3·4 = -2, Dx = -1 and Dy = 0, so the answers are 1/2 and 0.
        QTest::addRow("2x2, fraction and zero")
            << "system2" << QStringList{"2", "3", "1", "4", "5", "2"} << QStringList{"1/2", "0"};
        QTest::addRow("2x2 singular") << "system2" << QStringList{"1", "2", "3", "2", "4", "6"} << QStringList{};
        // The decimal determinant of these is a rounding error; exactly they are singular.
        QTest::addRow("2x2 exactly singular decimals")
            << "system2" << QStringList{"0.1", "0.2", "0.3", "0.3", "0.6", "0.9"} << QStringList{};
        QTest::addRow("3x3") << "system3" << QStringList{"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", "1"}
                             << QStringList{"1", "2", "3"};
        QTest::addRow("3x3 fractions") << "system3"
                                       << QStringList{"2", "0", "0", "1", "0", "3", "-0", "1", "0", "0", "4", "1"}
                                       << QStringList{"1/2", "1/3", "1/4"};
        // The second row is twice the first.
        QTest::addRow("3x3 singular") << "system3"
                                      << QStringList{"1", "2", "3", "4", "2", "4", "6", "8", "1", "1", "1", "1"}
                                      << QStringList{};
        // An empty field gives no answers.
        QTest::addRow("3x3 incomplete") << "system3"
                                        << QStringList{"1", "1", "1", "6", "1", "-1", "1", "2", "2", "1", "-1", ""}
                                        << QStringList{};
    }
    void systems() { compareAnswers(); }

    void determinants_data()
    {
        addColumns();
        // 1·4 - 2·3 = -2.
        QTest::addRow("2x2") << "det2" << QStringList{"1", "2", "3", "4"} << QStringList{"-2"};
        // The decimal one is -6.8E-21.
        QTest::addRow("2x2 decimals, exactly zero")
            << "det2" << QStringList{"0.1", "0.3", "0.3", "0.9"} << QStringList{"0"};
        // (-0)(-0) - 1·1 = -1.
        QTest::addRow("2x2 negative zeros") << "det2" << QStringList{"-0", "1", "1", "-0"} << QStringList{"-1"};
        // The determinant 10^4000 is written in full.
        QTest::addRow("2x2 huge") << "det2" << QStringList{"1e2000", "0", "0", "1e2000"}
                                  << QStringList{PowerOfTen(4000)};
        // The determinant 10^-4800 is kept as an exact fraction.
        QTest::addRow("2x2 tiny") << "det2" << QStringList{"1e-2400", "0", "0", "1e-2400"}
                                  << QStringList{"1/" + PowerOfTen(4800)};
        QTest::addRow("3x3 singular") << "det3" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                                      << QStringList{"0"};
        QTest::addRow("3x3 diagonal") << "det3" << QStringList{"2", "0", "0", "0", "3", "0", "0", "0", "4"}
                                      << QStringList{"24"};
        // 0.5⁴ = 1/16.
        QTest::addRow("4x4 halves") << "det4" << QStringList{"0.5", "0", "0",   "0", "0", "0.5", "0", "0",
                                                             "0",   "0", "0.5", "0", "0", "0",   "0", "0.5"}
                                    << QStringList{"1/16"};
        // A lone "." is an incomplete field, so there is no answer.
        QTest::addRow("4x4 incomplete") << "det4" << QStringList{"0.5", "0", "0",   "0", "0", "0.5", "0", "0",
                                                                 "0",   "0", "0.5", "0", "0", "0",   "0", "."}
                                        << QStringList{};
    }
    void determinants() { compareAnswers(); }

    void inverses_data()
    {
        addColumns();
        // 1/(-2) times [[4, -2], [-3, 1]], written row by row.
        QTest::addRow("2x2") << "inverse2" << QStringList{"1", "2", "3", "4"} << QStringList{"-2", "1", "3/2", "-1/2"};
        QTest::addRow("2x2 negative zeros")
            << "inverse2" << QStringList{"1", "-0", "-0", "1"} << QStringList{"1", "0", "0", "1"};
        QTest::addRow("2x2 singular") << "inverse2" << QStringList{"1", "2", "2", "4"} << QStringList{};
        QTest::addRow("3x3 diagonal") << "inverse3" << QStringList{"2", "0", "0", "0", "3", "0", "0", "0", "4"}
                                      << QStringList{"1/2", "0", "0", "0", "1/3", "0", "0", "0", "1/4"};
        // A diagonal inverse takes each reciprocal: 1e-3 gives 1000.
        QTest::addRow("4x4 diagonal") << "inverse4" << QStringList{"2", "0", "0",  "0", "0", "0.5", "0", "0",
                                                                   "0", "0", "-4", "0", "0", "0",   "0", "1e-3"}
                                      << QStringList{"1/2", "0", "0",    "0", "0", "2", "0", "0",
                                                     "0",   "0", "-1/4", "0", "0", "0", "0", "1000"};
        QTest::addRow("4x4 singular") << "inverse4" << QStringList{"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                                                   "9", "10", "11", "12", "13", "14", "15", "16"}
                                      << QStringList{};
    }
    void inverses() { compareAnswers(); }

    // Each answer names the page control it belongs to, in the order of the kind table.
    void controlsAreTheResultControls()
    {
        const auto names = [](Kind kind, const QStringList &fields) {
            QStringList controls;
            for (const ExactAnswer &answer : ExactAnswers(kind, Fields(fields), "."))
                controls << QString::fromStdString(answer.control);
            return controls;
        };
        QCOMPARE(names(Kind::Cubic, {"1", "-6", "11", "-6"}), (QStringList{"lblKBJ7", "lblKBJ10", "lblKBJ13"}));
        QCOMPARE(names(Kind::Inverse2, {"1", "2", "3", "4"}),
                 (QStringList{"edtMATD5", "edtMATD6", "edtMATD7", "edtMATD8"}));
    }

    void separatorIsTheFieldsOwn()
    {
        // With "," as separator, 0.5x - 1.25 = 0 gives 5/2.
        QCOMPARE(AnswerTexts("linear", {"0,5", "-1,25"}, ","), QStringList{"5/2"});
        // "0.5" is not a number when the separator is ",", so there is no answer.
        QCOMPARE(AnswerTexts("linear", {"0.5", "1"}, ","), QStringList{});
    }

    void latex_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("expected"); // of the first result control
        QTest::addRow("fraction") << "linear" << QStringList{"3", "7"} << "-\\frac{7}{3}";
        QTest::addRow("surd") << "quadratic" << QStringList{"1", "-1", "-1"} << "\\frac{1}{2} + \\frac{\\sqrt{5}}{2}";
        QTest::addRow("complex") << "quadratic" << QStringList{"1", "1", "1"}
                                 << "-\\frac{1}{2} + \\frac{\\sqrt{3}}{2} i";
        QTest::addRow("cube roots") << "cubic" << QStringList{"1", "0", "1", "1"}
                                    << "\\sqrt[3]{-\\frac{1}{2} + \\frac{\\sqrt{93}}{18}} + "
                                       "\\sqrt[3]{-\\frac{1}{2} - \\frac{\\sqrt{93}}{18}}";
        // arccos(...)/3 is written in LaTeX as \frac{1}{3}\arccos.
        QTest::addRow("trigonometric") << "cubic" << QStringList{"1", "0", "-3", "1"}
                                       << "2\\cos\\left(\\frac{1}{3}\\arccos\\left(-\\frac{1}{2}\\right)\\right)";
    }
    void latex()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, expected);
        const std::vector<ExactAnswer> answers = ExactAnswers(KindOf(kind), Fields(fields), ".");
        // Checked before front() is read.
        QVERIFY(!answers.empty());
        QCOMPARE(QString::fromStdString(answers.front().latex), expected);
    }

    void working()
    {
        const auto steps = [](Kind kind, const QStringList &fields) {
            QStringList texts;
            for (const ExactStep &step : ExactWorking(kind, Fields(fields), "."))
                texts << QString::fromStdString(step.name + "[" + std::to_string(step.index) + "] = " + step.text);
            return texts;
        };
        // D = b² - 4ac = 1 + 4 = 5.
        QCOMPARE(steps(Kind::Quadratic, {"1", "-1", "-1"}), (QStringList{"D[0] = 5", "sqrtD[0] = \u221A5"}));
        QCOMPARE(steps(Kind::System2, {"2", "3", "1", "4", "5", "2"}),
                 (QStringList{"D[0] = -2", "Dx[0] = -1", "Dy[0] = 0"}));
        // D = -2, R = 1/D = -1/2, and b holds the adjugate 4, -2, -3, 1 in row order.
        QCOMPARE(steps(Kind::Inverse2, {"1", "2", "3", "4"}),
                 (QStringList{"D[0] = -2", "R[0] = -1/2", "b[0] = 4", "b[1] = -2", "b[2] = -3", "b[3] = 1"}));
        // A singular matrix gives no steps.
        QCOMPARE(steps(Kind::Inverse2, {"1", "2", "2", "4"}), QStringList{});
    }

    // The engine keeps no state, so the window works out exact forms on other
    // threads: problems solved on several threads at once (factoring by the
    // sieve among them) give what they give on one, and the answers and steps
    // worked out together are those worked out apart.
    void sameFormsOnManyThreads()
    {
        const std::vector<std::pair<Kind, FieldTexts>> problems = {
            {Kind::Quadratic, Fields({"1", "0", "-2100000000000000003260000000000000000533"})},
            {Kind::Cubic, Fields({"1", "0", "-4322395357781521998855", "1"})},
            {Kind::Cubic, Fields({"2", "-1", "-2", "1"})},
            {Kind::Inverse3, Fields({"2", "-1", "0", "-1", "2", "-1", "0", "-1", "2.5"})},
        };
        QList<QStringList> alone;
        for (const auto &[kind, fields] : problems) {
            // The combined forms must match answers and working computed on their own, and the
            // result is kept as the single-thread reference.
            const ExactForms forms = ExactFormsOf(kind, fields, ".");
            QVERIFY(!forms.answers.empty());
            ExactForms apart{ExactAnswers(kind, fields, "."), ExactWorking(kind, fields, ".")};
            QCOMPARE(FormTexts(forms), FormTexts(apart));
            alone << FormTexts(forms);
        }
        // Each thread solves all 4 problems in each of 2 rounds, so its list ends with 8 entries.
        constexpr int Threads = 4, Rounds = 2;
        std::vector<QList<QStringList>> together(Threads);
        std::vector<std::thread> threads;
        for (int thread = 0; thread < Threads; ++thread) {
            // Each thread appends only to its own list, captured by reference. problems is only
            // read.
            threads.emplace_back([&problems, &list = together[std::size_t(thread)]] {
                for (int round = 0; round < Rounds; ++round) {
                    for (const auto &[kind, fields] : problems)
                        list << FormTexts(ExactFormsOf(kind, fields, "."));
                }
            });
        }
        // Joined before any list is read.
        for (std::thread &thread : threads)
            thread.join();
        for (const QList<QStringList> &list : together) {
            for (qsizetype index = 0; index < list.size(); ++index)
                QCOMPARE(list[index], alone[index % alone.size()]);
        }
    }
};

MORVANE_CORE_TEST_MAIN(TestExactAnswers)
#include "TestExactAnswers.moc"
