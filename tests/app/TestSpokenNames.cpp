// The names assistive technology hears of each control of a page, made from
// the kind table.

#include "TestMain.h"
#include "app/SpokenNames.h"

#include <set>

using namespace Morvane;

// Checks SpokenNames against the kind table in two ways: rows that fix the exact words for chosen
// controls, and a sweep over every kind for coverage, order and distinct words.
class TestSpokenNames : public QObject {
    Q_OBJECT

private slots:
    // The rows sample input fields and result controls of each family of kinds, up to the last
    // result entry of the largest inverse. A slip in how any kind numbers its controls therefore
    // gives a wrong name.
    void spokenNamesSayWhatEachControlIs_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // For Inverse2 the four input fields are numbered 1 to 4 and the results follow. So field
        // 2 is row 1, column 2 of the input, and field 6 is row 1, column 2 of the inverse.
        QTest::addRow("quadratic a") << Kind::Quadratic << "edtKVJ1"
                                     << "Coefficient of X squared";
        QTest::addRow("quadratic c") << Kind::Quadratic << "edtKVJ3"
                                     << "Constant term";
        QTest::addRow("quadratic X2") << Kind::Quadratic << "lblKVJ9"
                                      << "X2, second root";
        QTest::addRow("cubic a") << Kind::Cubic << "edtKBJ1"
                                 << "Coefficient of X cubed";
        QTest::addRow("cubic c") << Kind::Cubic << "edtKBJ3"
                                 << "Coefficient of X";
        QTest::addRow("cubic X3") << Kind::Cubic << "lblKBJ13"
                                  << "X3, third root";
        QTest::addRow("linear a") << Kind::Linear << "edtLNJ1"
                                  << "Coefficient of X";
        QTest::addRow("linear X") << Kind::Linear << "lblLNJ4"
                                  << "X, solution";
        QTest::addRow("system 2 second row b") << Kind::System2 << "edtDSD5"
                                               << "Equation 2, coefficient of Y";
        QTest::addRow("system 2 Y") << Kind::System2 << "lblDSD8"
                                    << "Y, solution";
        QTest::addRow("system 3 first row d") << Kind::System3 << "edtTST4"
                                              << "Equation 1, right-hand side";
        QTest::addRow("system 3 third row c") << Kind::System3 << "edtTST11"
                                              << "Equation 3, coefficient of Z";
        QTest::addRow("system 3 Z") << Kind::System3 << "lblTST15"
                                    << "Z, solution";
        QTest::addRow("system 4 fourth row d") << Kind::System4 << "edtCSC19"
                                               << "Equation 4, coefficient of W";
        QTest::addRow("system 4 W") << Kind::System4 << "lblCSC24"
                                    << "W, solution";
        QTest::addRow("determinant 3 entry") << Kind::Determinant3 << "edtDETT6"
                                             << "Row 2, column 3";
        QTest::addRow("determinant 4 result") << Kind::Determinant4 << "lblDETC2"
                                              << "Determinant";
        QTest::addRow("inverse 2 entry") << Kind::Inverse2 << "edtMATD2"
                                         << "Row 1, column 2";
        QTest::addRow("inverse 2 result entry") << Kind::Inverse2 << "edtMATD6"
                                                << "Inverse, row 1, column 2";
        QTest::addRow("inverse 3 result caption") << Kind::Inverse3 << "lblMATT2"
                                                  << "Inverse matrix";
        QTest::addRow("inverse 4 last result entry") << Kind::Inverse4 << "edtMATC32"
                                                     << "Inverse, row 4, column 4";
    }
    // Every pair whose control name matches is collected, not just the first. Comparing against a
    // one-item list then fails on a missing control and on a control named twice.
    void spokenNamesSayWhatEachControlIs()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QStringList found;
        // SpokenNames gives std::string pairs of control name and words, converted here to compare
        // with the QString columns.
        for (const auto &[controlName, words] : SpokenNames(InfoOf(kind))) {
            if (QString::fromStdString(controlName) == control)
                found << QString::fromStdString(words);
        }
        QCOMPARE(found, QStringList{name});
    }

    // Each input field and result control of every kind once, each with words of its own.
    void spokenNamesCoverEveryControlOnce()
    {
        // For each kind, the expected list is its input fields followed by the controls of its
        // designed captions. The captions themselves are ignored; only their control names count.
        for (const KindInfo &info : Kinds()) {
            std::vector<std::string> controls = InputFieldNames(info);
            for (const auto &[name, caption] : DesignedCaptions(info))
                controls.push_back(name);
            std::vector<std::string> named;
            // This set is made afresh for each kind, so the same words may recur across kinds but
            // not within one.
            std::set<std::string> words;
            for (const auto &[name, spoken] : SpokenNames(info)) {
                named.push_back(name);
                // insert reports false when another control of this kind already has these words,
                // so the failure message shows the repeated words; empty words fail too.
                QVERIFY2(!spoken.empty() && words.insert(spoken).second, spoken.c_str());
            }
            // The two vectors are compared element by element, so the order of SpokenNames matters
            // as well as which controls it names.
            QCOMPARE(named, controls);
        }
    }
};

MORVANE_CORE_TEST_MAIN(TestSpokenNames)
#include "TestSpokenNames.moc"
