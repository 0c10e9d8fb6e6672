// The kind table: the two index codings, control names and designed captions.

#include "TestMain.h"
#include "solvers/KindTable.h"

using namespace Morvane;

class TestKindTable : public QObject
{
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
        QTest::addRow("inverse 2")
            << 8 << QStringList{"lblMATD2: A\u02C9\u00B9 =", "edtMATD5: ", "edtMATD6: ", "edtMATD7: ", "edtMATD8: "};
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

    void singularCaptionHasTwoLines()
    {
        QCOMPARE(QString::fromStdString(std::string(SingularMatrixCaption)),
                 QString::fromUtf8("A\u02C9\u00B9 = The matrix is singular.\r\n          It does not have an inverse."));
    }
};

MORVANE_CORE_TEST_MAIN(TestKindTable)
#include "TestKindTable.moc"
