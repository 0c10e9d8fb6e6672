// The working with the exact values of its steps: each exact line right under
// the decimal step it belongs to, and nothing else of the working changed.

#include "ProblemTexts.h"
#include "TestMain.h"
#include "solvers/Insight.h"
#include "solvers/exact/ExactAnswers.h"
#include "solvers/exact/ExactLines.h"

using namespace Morvane;
using namespace ProblemTexts;

namespace {

// Converts the library's lines for comparison with Qt string lists.
QStringList ToQStringList(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list << QString::fromStdString(line);
    return list;
}

} // namespace

class TestExactWorking : public QObject {
    Q_OBJECT

private slots:
    void exactSteps_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("block"); // consecutive lines of the working; none for no exact line
        QTest::addRow("quadratic with surds")
            << "quadratic" << QStringList{"1", "-1", "-1"}
            << QStringList{"Discriminant D = b\u00B7b - (4\u00B7a)\u00B7c = 5.00", "  exact: 5",
                           "D > 0: two real roots, X = (-b \u00B1 \u221AD) / (2\u00B7a).", "\u221AD = 2.24",
                           "  exact: \u221A5"};
        // D = 0.25 + 4·0.25 = 1.25 = 5/4, so √D = √5/2.
        QTest::addRow("quadratic, fractions")
            << "quadratic" << QStringList{"1", "0.5", "-0.25"}
            << QStringList{"Discriminant D = b\u00B7b - (4\u00B7a)\u00B7c = 1.25", "  exact: 5/4",
                           "D > 0: two real roots, X = (-b \u00B1 \u221AD) / (2\u00B7a).", "\u221AD = 1.12",
                           "  exact: \u221A5/2"};
        // f = (3·(-7)/1 - 0)/3 = -7.
        QTest::addRow("cubic") << "cubic" << QStringList{"1", "0", "-7", "6"}
                               << QStringList{"f = (3\u00B7c/a - b\u00B2/a\u00B2) / 3 = -7.00", "  exact: -7"};
        QTest::addRow("two equations, Cramer") << "system2" << QStringList{"2", "3", "1", "4", "-1", "0.5"}
                                               << QStringList{"D = a1\u00B7b2 - a2\u00B7b1 = -14.00", "  exact: -14",
                                                              "Dx = c1\u00B7b2 - c2\u00B7b1 = -2.50", "  exact: -5/2",
                                                              "Dy = a1\u00B7c2 - a2\u00B7c1 = -3.00", "  exact: -3"};
        // With 9 in the corner the determinant would be 0. The extra 0.5 adds 0.5·(1·5 - 2·4) =
        // -1.5.
        QTest::addRow("determinant") << "det3" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9.5"}
                                     << QStringList{"D = -1.50", "  exact: -3/2"};
        // D = 1·0.5 - 2·3 = -11/2, and 1/D = -2/11 shows as -0.18 under the "0.00" format. The
        // exact adjugate is printed as rows indented four spaces.
        QTest::addRow("inverse, 1/D and the adjugate")
            << "inverse2" << QStringList{"1", "2", "3", "0.5"}
            << QStringList{"D = -5.50",       "  exact: -11/2",    "1/D = -0.18",       "  exact: -2/11",
                           "adj(A) =",        "  |  0.50 -2.00 |", "  | -3.00  1.00 |", "  exact:",
                           "    | 1/2  -2 |", "    |  -3   1 |"};
        // Rows that lead to no exact step: a singular matrix, a zero determinant, a zero divisor
        // and a field that is only "-".
        QTest::addRow("singular inverse") << "inverse2" << QStringList{"1", "2", "2", "4"} << QStringList{};
        QTest::addRow("zero determinant") << "system2" << QStringList{"1", "2", "3", "2", "4", "6"} << QStringList{};
        QTest::addRow("zero divisor") << "linear" << QStringList{"0", "3"} << QStringList{};
        QTest::addRow("incomplete") << "quadratic" << QStringList{"1", "-", "2"} << QStringList{};
    }
    void exactSteps()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, block);
        // "0.00" sets the decimal format, and "." matches the point in the fields.
        const QStringList working = ToQStringList(WorkingWithExactSteps(KindOf(kind), Fields(fields), "0.00", "."));
        const QString text = working.join('\n');
        // An empty block means no line of the working may mention "exact" at all.
        if (block.isEmpty())
            QVERIFY2(!text.contains("exact"), qPrintable(text));
        else
            QVERIFY2(text.contains(block.join('\n')), qPrintable(text));

        // Without the exact lines it is the decimal working as it was.
        QStringList decimal = working;
        // Exact matrix rows start with four spaces before the bar and decimal ones with two, so
        // only the exact rows are removed.
        decimal.removeIf([](const QString &line) { return line.startsWith("  exact:") || line.startsWith("    |"); });
        // The remaining lines must equal the plain working exactly, so adding the exact lines
        // altered and reordered nothing else.
        QCOMPARE(decimal, ToQStringList(ExplainProblem(KindOf(kind), Fields(fields), "0.00", ".").working));
    }
};

MORVANE_CORE_TEST_MAIN(TestExactWorking)
#include "TestExactWorking.moc"
