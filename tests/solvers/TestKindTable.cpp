// The kind table: the codes that find a kind, every row whole, control names,
// designed captions and the names assistive technology hears.

#include "TestMain.h"
#include "solvers/KindTable.h"

#include <set>

using namespace Morvane;

class TestKindTable : public QObject {
    Q_OBJECT

private slots:
    // The kinds as first designed keep their stored codes, pages and order in
    // the selector, whatever kinds join them.
    void pageOfKindIndex()
    {
        // Each designed kind is listed in its selector order, with the stored code and page index
        // it must keep.
        const struct {
            Kind kind;
            int storedCode;
            int pageIndex;
        } designed[] = {
            {Kind::Quadratic, 0, 0}, {Kind::Cubic, 1, 5},        {Kind::Linear, 2, 6},       {Kind::System2, 3, 1},
            {Kind::System3, 4, 2},   {Kind::Determinant2, 5, 3}, {Kind::Determinant3, 6, 4}, {Kind::Determinant4, 7, 7},
            {Kind::Inverse2, 8, 8},  {Kind::Inverse3, 9, 9},     {Kind::Inverse4, 10, 10},
        };
        // kindIndex must rise strictly through this list. New kinds may sit between designed ones,
        // but they cannot reorder them.
        int previousEntry = -1;
        for (const auto &[kind, storedCode, pageIndex] : designed) {
            const KindInfo &info = InfoOf(kind);
            QCOMPARE(info.storedCode, storedCode);
            QCOMPARE(info.pageIndex, pageIndex);
            QCOMPARE(KindFromStoredCode(storedCode), kind);
            QCOMPARE(KindFromPageIndex(pageIndex), kind);
            QVERIFY(info.kindIndex > previousEntry);
            previousEntry = info.kindIndex;
        }
        // Lookups outside the table give std::nullopt: index −1, an index or page equal to the
        // number of kinds, stored code −1, and an unknown CLI name.
        const int kinds = int(Kinds().size());
        QCOMPARE(KindFromKindIndex(-1), std::nullopt);
        QCOMPARE(KindFromKindIndex(kinds), std::nullopt);
        QCOMPARE(KindFromPageIndex(kinds), std::nullopt);
        QCOMPARE(KindFromStoredCode(-1), std::nullopt);
        QCOMPARE(KindFromCliName("no such kind"), std::nullopt);
    }

    // Every row holds each fact of its kind: the codes that find it, what its
    // columns name, and a shape its pages, solvers and graph can work with.
    void everyRowIsWhole()
    {
        // A repeated value makes insert().second false, which flags two rows sharing a page, code,
        // prefix, CLI name or kind.
        std::set<int> pages, codes;
        std::set<std::string_view> prefixes, cliNames;
        std::set<Kind> kinds;
        for (const KindInfo &info : Kinds()) {
            const char *name = info.typeName.data();
            QVERIFY2(kinds.insert(info.kind).second, name);
            // InfoOf must return the very row held by Kinds(), not a copy, and that row's
            // kindIndex must be its position in Kinds().
            QCOMPARE(&InfoOf(info.kind), &info);
            QCOMPARE(KindFromKindIndex(info.kindIndex), info.kind);
            QCOMPARE(&Kinds()[std::size_t(info.kindIndex)], &info);
            QVERIFY2(pages.insert(info.pageIndex).second && KindFromPageIndex(info.pageIndex) == info.kind, name);
            QVERIFY2(info.storedCode >= 0 && codes.insert(info.storedCode).second, name);
            QCOMPARE(KindFromStoredCode(info.storedCode), info.kind);
            QVERIFY2(!info.cliName.empty() && cliNames.insert(info.cliName).second, name);
            QCOMPARE(KindFromCliName(info.cliName), info.kind);
            QVERIFY2(!info.prefix.empty() && prefixes.insert(info.prefix).second, name);
            for (const std::string_view text : {info.typeName, info.noun, info.title, info.heading})
                QVERIFY2(!text.empty(), name);

            // Every row needs all three function pointers, whatever its family.
            QVERIFY2(info.solver && info.exact && info.working, name);
            // A row has turning points exactly when its graph is a polynomial. It has a no-graph
            // hint exactly when it has no graph.
            QCOMPARE(info.turningPoints != nullptr, info.graph == Graph::Polynomial);
            QCOMPARE(info.noGraphHint.empty(), info.graph != Graph::None);

            QVERIFY2(info.fieldCount > 0 && !info.captions.empty(), name);
            if (info.family == Family::Equation) {
                // The fields split evenly into equation rows. For example, system3's 12 fields
                // make 3 rows of 4.
                QVERIFY2(info.equationRows > 0 && info.fieldCount % info.equationRows == 0, name);
                const int perRow = info.fieldCount / info.equationRows;
                const int unknowns = int(info.resultLines.size());
                QCOMPARE(int(info.resultLabels.size()), unknowns);
                // A system is square: one equation per unknown and one field per unknown plus the
                // right-hand side, as in 3 rows of 3 + 1.
                if (IsSystem(info)) {
                    QCOMPARE(unknowns, info.equationRows);
                    QCOMPARE(perRow, unknowns + 1);
                    QCOMPARE(int(info.captions.size()), unknowns);
                    QCOMPARE(int(info.cramerNames.size()), unknowns);
                } else {
                    // A single polynomial equation has degree + 1 coefficients in one row and one
                    // result line per root. A cubic has 4 fields and 3 results.
                    QCOMPARE(info.degree, perRow - 1);
                    QCOMPARE(unknowns, info.degree);
                    QCOMPARE(int(info.captions.size()), perRow);
                }
                for (const ResultLine &line : info.resultLines)
                    QVERIFY2(!line.unknown.empty() && !line.spoken.empty(), name);
                // Polynomial graphs belong only to single equations, and line graphs only to
                // systems of two unknowns.
                QVERIFY2(info.graph != Graph::Polynomial || !IsSystem(info), name);
                QVERIFY2(info.graph != Graph::Lines || (IsSystem(info) && unknowns == 2), name);
            } else {
                // Matrix kinds have an order from 2 to 4 with order² input fields, exactly one
                // caption, no result lines and no graph.
                QVERIFY2(info.order >= 2 && info.order <= 4 && info.fieldCount == info.order * info.order, name);
                QCOMPARE(info.captions.size(), 1u);
                QVERIFY2(info.resultLines.empty() && info.graph == Graph::None, name);
            }
        }
        QCOMPARE(*pages.rbegin(), int(Kinds().size()) - 1); // the pages fill the stack
    }

    void fieldNames()
    {
        // Inverse3's nine result fields continue the input numbering: edtMATT1 … edtMATT9 are
        // inputs and edtMATT10 … edtMATT18 are results.
        const KindInfo &inverse3 = InfoOf(Kind::Inverse3);
        const std::vector<std::string> inputs = InputFieldNames(inverse3);
        const std::vector<std::string> results = ResultFieldNames(inverse3);
        QCOMPARE(inputs.size(), 9u);
        QCOMPARE(inputs.front(), "edtMATT1");
        QCOMPARE(results.size(), 9u);
        QCOMPARE(results.front(), "edtMATT10");
        QCOMPARE(results.back(), "edtMATT18");
        // The cubic has no result fields. Its roots go to the lbl controls that DesignedCaptions
        // lists.
        QVERIFY(ResultFieldNames(InfoOf(Kind::Cubic)).empty());
        QCOMPARE(InputFieldNames(InfoOf(Kind::System3)).back(), "edtTST12");
    }

    void designedCaptions_data()
    {
        QTest::addColumn<Kind>("kind");
        // Each row gives the controls in order, each with the caption it shows before any solve.
        // "=?" or "D=?" marks a result still unknown.
        QTest::addColumn<QStringList>("captions"); // name: caption
        QTest::addRow("quadratic") << Kind::Quadratic << QStringList{"lblKVJ6: =?", "lblKVJ9: =?"};
        QTest::addRow("cubic") << Kind::Cubic << QStringList{"lblKBJ7: =?", "lblKBJ10: =?", "lblKBJ13: =?"};
        QTest::addRow("linear") << Kind::Linear << QStringList{"lblLNJ4: =?"};
        QTest::addRow("system 2") << Kind::System2 << QStringList{"lblDSD6: =?", "lblDSD8: =?"};
        QTest::addRow("system 3") << Kind::System3 << QStringList{"lblTST11: =?", "lblTST13: =?", "lblTST15: =?"};
        QTest::addRow("determinant 4") << Kind::Determinant4 << QStringList{"lblDETC2: D=?"};
        // An inverse has one caption label and then its result edits, which start out empty.
        QTest::addRow("inverse 2") << Kind::Inverse2
                                   << QStringList{"lblMATD2: A\u02C9\u00B9 =", "edtMATD5: ", "edtMATD6: ", "edtMATD7: ",
                                                  "edtMATD8: "};
    }
    void designedCaptions()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, captions);
        QStringList actual;
        // The order matters, because QCOMPARE checks the whole list.
        for (const auto &[name, caption] : DesignedCaptions(InfoOf(kind)))
            actual << QString::fromStdString(name + ": " + caption);
        QCOMPARE(actual, captions);
    }

    void inverse4HasSixteenResultFields()
    {
        // The 17 entries are the caption label followed by 16 result fields, numbered edtMATC17 …
        // edtMATC32 after the 16 inputs.
        const auto captions = DesignedCaptions(InfoOf(Kind::Inverse4));
        QCOMPARE(captions.size(), 17u);
        QCOMPARE(captions[1].first, "edtMATC17");
        QCOMPARE(captions[16].first, "edtMATC32");
    }

    void spokenNamesSayWhatEachControlIs_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // Coefficient names follow the power of X, so the same field position is named differently
        // per kind: edtKBJ3 is "Coefficient of X" but edtKVJ3 is "Constant term".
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
        // System fields are named by equation and by unknown. The last field of a row is the
        // right-hand side.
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
        QTest::addRow("determinant 3 entry") << Kind::Determinant3 << "edtDETT6"
                                             << "Row 2, column 3";
        QTest::addRow("determinant 4 result") << Kind::Determinant4 << "lblDETC2"
                                              << "Determinant";
        QTest::addRow("inverse 2 entry") << Kind::Inverse2 << "edtMATD2"
                                         << "Row 1, column 2";
        // Result entries of an inverse are prefixed "Inverse" so they are not confused with input
        // entries of the same row and column.
        QTest::addRow("inverse 2 result entry") << Kind::Inverse2 << "edtMATD6"
                                                << "Inverse, row 1, column 2";
        QTest::addRow("inverse 3 result caption") << Kind::Inverse3 << "lblMATT2"
                                                  << "Inverse matrix";
        QTest::addRow("inverse 4 last result entry") << Kind::Inverse4 << "edtMATC32"
                                                     << "Inverse, row 4, column 4";
    }
    void spokenNamesSayWhatEachControlIs()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QStringList found;
        // Collects every spoken name given for the control. Exactly one must exist, and it must
        // match the expected words.
        for (const auto &[controlName, words] : SpokenNames(InfoOf(kind))) {
            if (QString::fromStdString(controlName) == control)
                found << QString::fromStdString(words);
        }
        QCOMPARE(found, QStringList{name});
    }

    // Each input field and result control of every kind once, each with words of its own.
    void spokenNamesCoverEveryControlOnce()
    {
        for (const KindInfo &info : Kinds()) {
            // The expected order is the input fields first, then the controls from
            // DesignedCaptions in their order. SpokenNames must list exactly that sequence.
            std::vector<std::string> controls = InputFieldNames(info);
            for (const auto &[name, caption] : DesignedCaptions(info))
                controls.push_back(name);
            std::vector<std::string> named;
            std::set<std::string> words;
            for (const auto &[name, spoken] : SpokenNames(info)) {
                named.push_back(name);
                // Words must be non-empty and distinct within one kind, so no two controls of a
                // page sound alike.
                QVERIFY2(!spoken.empty() && words.insert(spoken).second, spoken.c_str());
            }
            QCOMPARE(named, controls);
        }
    }

    void singularCaptionHasTwoLines()
    {
        // The second line follows a CRLF and a ten-space indent. The LaTeX fragment collapses this
        // into a single space.
        QCOMPARE(
            QString::fromStdString(std::string(SingularMatrixCaption)),
            QString::fromUtf8("A\u02C9\u00B9 = The matrix is singular.\r\n          It does not have an inverse."));
    }
};

MORVANE_CORE_TEST_MAIN(TestKindTable)
#include "TestKindTable.moc"
