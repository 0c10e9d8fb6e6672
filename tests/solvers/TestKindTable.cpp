// The kind table: the two index codings, control names, designed captions and
// the names assistive technology hears.

#include "TestMain.h"
#include "solvers/KindTable.h"

#include <set>

using namespace Morvane;

class TestKindTable : public QObject {
    Q_OBJECT

private slots:
    void pageOfKindIndex()
    {
        const int pages[KindCount] = {0, 5, 6, 1, 2, 3, 4, 7, 8, 9, 10};
        for (int kindIndex = 0; kindIndex < KindCount; ++kindIndex) {
            const Kind kind = KindFromKindIndex(kindIndex).value();
            QCOMPARE(InfoOf(kind).kindIndex, kindIndex);
            QCOMPARE(InfoOf(kind).pageIndex, pages[kindIndex]);
            QCOMPARE(KindFromPageIndex(pages[kindIndex]), kind);
            QCOMPARE(KindFromCliName(InfoOf(kind).cliName), kind);
        }
        QCOMPARE(KindFromKindIndex(-1), std::nullopt);
        QCOMPARE(KindFromKindIndex(KindCount), std::nullopt);
        QCOMPARE(KindFromPageIndex(11), std::nullopt);
        QCOMPARE(KindFromCliName("quartic"), std::nullopt);
    }

    void fieldNames()
    {
        const KindInfo &inverse3 = InfoOf(Kind::Inverse3);
        const std::vector<std::string> inputs = InputFieldNames(inverse3);
        const std::vector<std::string> results = ResultFieldNames(inverse3);
        QCOMPARE(inputs.size(), 9u);
        QCOMPARE(inputs.front(), "edtMATT1");
        QCOMPARE(results.size(), 9u);
        QCOMPARE(results.front(), "edtMATT10");
        QCOMPARE(results.back(), "edtMATT18");
        QVERIFY(ResultFieldNames(InfoOf(Kind::Cubic)).empty());
        QCOMPARE(InputFieldNames(InfoOf(Kind::System3)).back(), "edtTST12");
    }

    void designedCaptions_data()
    {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<QStringList>("captions"); // name: caption
        QTest::addRow("quadratic") << 0 << QStringList{"lblKVJ6: =?", "lblKVJ9: =?"};
        QTest::addRow("cubic") << 1 << QStringList{"lblKBJ7: =?", "lblKBJ10: =?", "lblKBJ13: =?"};
        QTest::addRow("linear") << 2 << QStringList{"lblLNJ4: =?"};
        QTest::addRow("system 2") << 3 << QStringList{"lblDSD6: =?", "lblDSD8: =?"};
        QTest::addRow("system 3") << 4 << QStringList{"lblTST11: =?", "lblTST13: =?", "lblTST15: =?"};
        QTest::addRow("determinant 4") << 7 << QStringList{"lblDETC2: D=?"};
        QTest::addRow("inverse 2") << 8
                                   << QStringList{"lblMATD2: A\u02C9\u00B9 =", "edtMATD5: ", "edtMATD6: ", "edtMATD7: ",
                                                  "edtMATD8: "};
    }
    void designedCaptions()
    {
        QFETCH(int, kindIndex);
        QFETCH(QStringList, captions);
        QStringList actual;
        for (const auto &[name, caption] : DesignedCaptions(InfoOf(KindFromKindIndex(kindIndex).value())))
            actual << QString::fromStdString(name + ": " + caption);
        QCOMPARE(actual, captions);
    }

    void inverse4HasSixteenResultFields()
    {
        const auto captions = DesignedCaptions(InfoOf(Kind::Inverse4));
        QCOMPARE(captions.size(), 17u);
        QCOMPARE(captions[1].first, "edtMATC17");
        QCOMPARE(captions[16].first, "edtMATC32");
    }

    void spokenNamesSayWhatEachControlIs_data()
    {
        QTest::addColumn<int>("kindIndex");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addRow("quadratic a") << 0 << "edtKVJ1"
                                     << "Coefficient of X squared";
        QTest::addRow("quadratic c") << 0 << "edtKVJ3"
                                     << "Constant term";
        QTest::addRow("quadratic X2") << 0 << "lblKVJ9"
                                      << "X2, second root";
        QTest::addRow("cubic a") << 1 << "edtKBJ1"
                                 << "Coefficient of X cubed";
        QTest::addRow("cubic c") << 1 << "edtKBJ3"
                                 << "Coefficient of X";
        QTest::addRow("cubic X3") << 1 << "lblKBJ13"
                                  << "X3, third root";
        QTest::addRow("linear a") << 2 << "edtLNJ1"
                                  << "Coefficient of X";
        QTest::addRow("linear X") << 2 << "lblLNJ4"
                                  << "X, solution";
        QTest::addRow("system 2 second row b") << 3 << "edtDSD5"
                                               << "Equation 2, coefficient of Y";
        QTest::addRow("system 2 Y") << 3 << "lblDSD8"
                                    << "Y, solution";
        QTest::addRow("system 3 first row d") << 4 << "edtTST4"
                                              << "Equation 1, right-hand side";
        QTest::addRow("system 3 third row c") << 4 << "edtTST11"
                                              << "Equation 3, coefficient of Z";
        QTest::addRow("system 3 Z") << 4 << "lblTST15"
                                    << "Z, solution";
        QTest::addRow("determinant 3 entry") << 6 << "edtDETT6"
                                             << "Row 2, column 3";
        QTest::addRow("determinant 4 result") << 7 << "lblDETC2"
                                              << "Determinant";
        QTest::addRow("inverse 2 entry") << 8 << "edtMATD2"
                                         << "Row 1, column 2";
        QTest::addRow("inverse 2 result entry") << 8 << "edtMATD6"
                                                << "Inverse, row 1, column 2";
        QTest::addRow("inverse 3 result caption") << 9 << "lblMATT2"
                                                  << "Inverse matrix";
        QTest::addRow("inverse 4 last result entry") << 10 << "edtMATC32"
                                                     << "Inverse, row 4, column 4";
    }
    void spokenNamesSayWhatEachControlIs()
    {
        QFETCH(int, kindIndex);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QStringList found;
        for (const auto &[controlName, words] : SpokenNames(InfoOf(KindFromKindIndex(kindIndex).value()))) {
            if (QString::fromStdString(controlName) == control)
                found << QString::fromStdString(words);
        }
        QCOMPARE(found, QStringList{name});
    }

    // Each input field and result control of every kind once, each with words of its own.
    void spokenNamesCoverEveryControlOnce()
    {
        for (const KindInfo &info : Kinds()) {
            std::vector<std::string> controls = InputFieldNames(info);
            for (const auto &[name, caption] : DesignedCaptions(info))
                controls.push_back(name);
            std::vector<std::string> named;
            std::set<std::string> words;
            for (const auto &[name, spoken] : SpokenNames(info)) {
                named.push_back(name);
                QVERIFY2(!spoken.empty() && words.insert(spoken).second, spoken.c_str());
            }
            QCOMPARE(named, controls);
        }
    }

    void singularCaptionHasTwoLines()
    {
        QCOMPARE(
            QString::fromStdString(std::string(SingularMatrixCaption)),
            QString::fromUtf8("A\u02C9\u00B9 = The matrix is singular.\r\n          It does not have an inverse."));
    }
};

MORVANE_CORE_TEST_MAIN(TestKindTable)
#include "TestKindTable.moc"
