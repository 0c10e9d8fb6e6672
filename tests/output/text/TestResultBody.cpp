// The result body of every kind, the text-file header and the bytes of the file.

#include "MakerSettings.h"
#include "TestMain.h"
#include "output/text/ResultBody.h"
#include "output/text/TextFile.h"

#include <map>

using namespace Morvane;

namespace {

using Controls = std::map<std::string, std::string, std::less<>>;

// Input fields numbered 1.. get the given texts; result controls their names
// prefixed with "=" unless given explicitly.
Controls PageOf(Kind kind, const QStringList &inputs, const Controls &results = {})
{
    // Starts from the given result texts and then writes the inputs over them, so an input whose
    // field name also appears in results replaces that text. Fields are numbered from 1, so inputs
    // {"2", "-5", "-3"} fill fields 1, 2 and 3 of the kind.
    Controls controls = results;
    const KindInfo &info = InfoOf(kind);
    for (int i = 0; i < inputs.size(); ++i)
        controls[FieldName(info, i + 1)] = inputs[i].toStdString();
    return controls;
}

// Runs BuildResultBodyLines with a lookup over controls and turns its lines into a QStringList
// that QCOMPARE can print. A control missing from controls reads as its own name in angle
// brackets, so Body(kind, {}) shows exactly where each control's text lands.
QStringList Body(Kind kind, const Controls &controls)
{
    QStringList lines;
    const auto textOf = [&](std::string_view name) {
        // Controls uses std::less<>, a transparent comparator, so find can take the string_view
        // directly without building a std::string first.
        const auto found = controls.find(name);
        return found == controls.end() ? "<" + std::string(name) + ">" : found->second;
    };
    for (const std::string &line : BuildResultBodyLines(kind, textOf))
        lines << QString::fromStdString(line);
    return lines;
}

// Gives the input texts "1", "2", … up to count; Sequence(3) gives {"1", "2", "3"}. This is enough
// to fill every input field with a distinct, non-empty text.
QStringList Sequence(int count)
{
    QStringList texts;
    for (int n = 1; n <= count; ++n)
        texts << QString::number(n);
    return texts;
}

// Copies with an explicit length so every byte is kept, including the zero bytes that UTF-16
// output contains. Building from the char pointer alone would stop at the first zero.
QByteArray Bytes(const std::string &bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

// Each private slot is one QTest case, run in declaration order. A slot named X_data fills the
// rows, and slot X runs once per row, reading that row with QFETCH.
class TestResultBody : public QObject {
    Q_OBJECT

private slots:
    void header()
    {
        // The header is four lines: the program name, the maker's website address, a rule of
        // equals signs, and an empty line that separates the header from the body.
        const std::vector<std::string> expected = {"MORVANE 1.70", Maker::WebsiteAddress,
                                                   "=======================================", ""};
        QCOMPARE(TextFileHeaderLines(), expected);
        // Checks the width of the rule on its own, at 39 characters.
        QCOMPARE(TextFileHeaderLines()[2].size(), 39u);
    }

    // Every kind, with each control's name standing for its text ("<edtDETD1>").
    void bodyOfEveryKind_data()
    {
        // fileLines is the line count of the whole saved file, which is the four header lines plus
        // the body.
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("fileLines");
        QTest::addColumn<QStringList>("body");
        // Quadratic has 6 body lines, and 6 + 4 = 10. Each solution label's text follows X1 or X2
        // directly, so the label itself must carry the "=" (see solvedPages).
        QTest::addRow("quadratic")
            << Kind::Quadratic << 10
            << QStringList{
                   "QUADRATIC EQUATION:", "<edtKVJ1>X\u00B2+<edtKVJ2>X+<edtKVJ3>=0", "", "SOLUTIONS:", "X1<lblKVJ6>",
                   "X2<lblKVJ9>"};
        // Cubic has 7 body lines plus 4 header lines, which gives 11. Its three solution labels
        // are numbered 7, 10 and 13.
        QTest::addRow("cubic") << Kind::Cubic << 11
                               << QStringList{"CUBIC EQUATION:",
                                              "<edtKBJ1>X\u00B3+<edtKBJ2>X\u00B2+<edtKBJ3>X+<edtKBJ4>=0",
                                              "",
                                              "SOLUTIONS:",
                                              "X1<lblKBJ7>",
                                              "X2<lblKBJ10>",
                                              "X3<lblKBJ13>"};
        QTest::addRow("linear") << Kind::Linear << 9
                                << QStringList{"EQUATION WITH 1 UNKNOWN:", "<edtLNJ1>X+<edtLNJ2>=0", "",
                                               "SOLUTION:", "X<lblLNJ4>"};
        // Result labels use the same prefix as the input fields but a different control name, so
        // lblDSD6 here is not the same control as the input edtDSD6.
        QTest::addRow("system2") << Kind::System2 << 11
                                 << QStringList{"2 EQUATIONS WITH 2 UNKNOWNS:",
                                                "<edtDSD1>X+<edtDSD2>Y=<edtDSD3>",
                                                "<edtDSD4>X+<edtDSD5>Y=<edtDSD6>",
                                                "",
                                                "SOLUTIONS:",
                                                "X<lblDSD6>",
                                                "Y<lblDSD8>"};
        QTest::addRow("system3") << Kind::System3 << 13
                                 << QStringList{"3 EQUATIONS WITH 3 UNKNOWNS:",
                                                "<edtTST1>X+<edtTST2>Y+<edtTST3>Z=<edtTST4>",
                                                "<edtTST5>X+<edtTST6>Y+<edtTST7>Z=<edtTST8>",
                                                "<edtTST9>X+<edtTST10>Y+<edtTST11>Z=<edtTST12>",
                                                "",
                                                "SOLUTIONS:",
                                                "X<lblTST11>",
                                                "Y<lblTST13>",
                                                "Z<lblTST15>"};
        // Determinant pages put the solution label alone on its line, so the label's text supplies
        // the whole result, such as "D=-2.00" in solvedPages.
        QTest::addRow("det2")
            << Kind::Determinant2 << 10
            << QStringList{"DETERMINANT 2x2:", "|<edtDETD1>|<edtDETD2>|", "|<edtDETD3>|<edtDETD4>|", "", "SOLUTION:",
                           "<lblDETD2>"};
        QTest::addRow("det3") << Kind::Determinant3 << 11
                              << QStringList{"DETERMINANT 3x3:",
                                             "|<edtDETT1>|<edtDETT2>|<edtDETT3>|",
                                             "|<edtDETT4>|<edtDETT5>|<edtDETT6>|",
                                             "|<edtDETT7>|<edtDETT8>|<edtDETT9>|",
                                             "",
                                             "SOLUTION:",
                                             "<lblDETT2>"};
        QTest::addRow("det4") << Kind::Determinant4 << 12
                              << QStringList{"DETERMINANT 4x4:",
                                             "|<edtDETC1>|<edtDETC2>|<edtDETC3>|<edtDETC4>|",
                                             "|<edtDETC5>|<edtDETC6>|<edtDETC7>|<edtDETC8>|",
                                             "|<edtDETC9>|<edtDETC10>|<edtDETC11>|<edtDETC12>|",
                                             "|<edtDETC13>|<edtDETC14>|<edtDETC15>|<edtDETC16>|",
                                             "",
                                             "SOLUTION:",
                                             "<lblDETC2>"};
        // Inverse pages have no SOLUTION line. The result matrix is built from edit fields that
        // continue the numbering after the inputs, so order 2 uses fields 5 to 8.
        QTest::addRow("inverse2") << Kind::Inverse2 << 11
                                  << QStringList{
                                         "MATRIX 2x2:",     "|<edtMATD1>|<edtMATD2>|", "|<edtMATD3>|<edtMATD4>|", "",
                                         "INVERSE MATRIX:", "|<edtMATD5>|<edtMATD6>|", "|<edtMATD7>|<edtMATD8>|"};
        QTest::addRow("inverse3") << Kind::Inverse3 << 13
                                  << QStringList{"MATRIX 3x3:",
                                                 "|<edtMATT1>|<edtMATT2>|<edtMATT3>|",
                                                 "|<edtMATT4>|<edtMATT5>|<edtMATT6>|",
                                                 "|<edtMATT7>|<edtMATT8>|<edtMATT9>|",
                                                 "",
                                                 "INVERSE MATRIX:",
                                                 "|<edtMATT10>|<edtMATT11>|<edtMATT12>|",
                                                 "|<edtMATT13>|<edtMATT14>|<edtMATT15>|",
                                                 "|<edtMATT16>|<edtMATT17>|<edtMATT18>|"};
        QTest::addRow("inverse4") << Kind::Inverse4 << 15
                                  << QStringList{"MATRIX 4x4:",
                                                 "|<edtMATC1>|<edtMATC2>|<edtMATC3>|<edtMATC4>|",
                                                 "|<edtMATC5>|<edtMATC6>|<edtMATC7>|<edtMATC8>|",
                                                 "|<edtMATC9>|<edtMATC10>|<edtMATC11>|<edtMATC12>|",
                                                 "|<edtMATC13>|<edtMATC14>|<edtMATC15>|<edtMATC16>|",
                                                 "",
                                                 "INVERSE MATRIX:",
                                                 "|<edtMATC17>|<edtMATC18>|<edtMATC19>|<edtMATC20>|",
                                                 "|<edtMATC21>|<edtMATC22>|<edtMATC23>|<edtMATC24>|",
                                                 "|<edtMATC25>|<edtMATC26>|<edtMATC27>|<edtMATC28>|",
                                                 "|<edtMATC29>|<edtMATC30>|<edtMATC31>|<edtMATC32>|"};
    }
    void bodyOfEveryKind()
    {
        QFETCH(Kind, kind);
        QFETCH(int, fileLines);
        QFETCH(QStringList, body);
        // With no controls, every field prints as <name>, so each row checks the layout and the
        // field names at once.
        const QStringList actual = Body(kind, {});
        QCOMPARE(actual, body);
        // The file adds four header lines to the body, for example 6 + 4 = 10 for quadratic.
        QCOMPARE(actual.size() + 4, fileLines);
    }

    void signRule_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        // The line column is an index into the body: 0 is the heading and 1 the first equation
        // line. In these rows, every coefficient after the first gets a "+" unless its text starts
        // with "-", even when the text already starts with "+". A lone "-" stands as the sign with
        // no digits. The first coefficient and the right-hand side are written as typed, and zero
        // terms are kept.
        QTest::addRow("negative coefficients keep their sign")
            << Kind::Quadratic << QStringList{"2", "-5", "-3"} << 1 << "2X\u00B2-5X-3=0";
        QTest::addRow("negative first coefficient as typed")
            << Kind::Quadratic << QStringList{"-1", "4", "0"} << 1 << "-1X\u00B2+4X+0=0";
        QTest::addRow("a lone minus gets nothing")
            << Kind::Quadratic << QStringList{"1", "-", "2"} << 1 << "1X\u00B2-X+2=0";
        QTest::addRow("right-hand side as typed")
            << Kind::System2 << QStringList{"2", "3", "-4", "1", "1", "+5"} << 1 << "2X+3Y=-4";
        QTest::addRow("plus typed gets another")
            << Kind::System2 << QStringList{"2", "3", "-4", "1", "+1", "5"} << 2 << "1X++1Y=5";
        QTest::addRow("three unknowns") << Kind::System3 << QStringList{"1", "-2", "3", "-4"} << 1 << "1X-2Y+3Z=-4";
        // Matrix cells are written between bars without padding them to a common width.
        QTest::addRow("matrix rows unpadded")
            << Kind::Determinant2 << QStringList{"-10.5", "2", "3", "4"} << 1 << "|-10.5|2|";
    }
    void signRule()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, inputs);
        QFETCH(int, line);
        QFETCH(QString, expected);
        QCOMPARE(Body(kind, PageOf(kind, inputs)).at(line), expected);
    }

    void solvedPages()
    {
        // Result labels are given with their leading "=", as the solver sets them; the body adds
        // only the X1, X2 or X prefix.
        QCOMPARE(Body(Kind::Quadratic,
                      PageOf(Kind::Quadratic, {"1", "-3", "2"}, {{"lblKVJ6", "=2.00"}, {"lblKVJ9", "=1.00"}})),
                 (QStringList{"QUADRATIC EQUATION:", "1X\u00B2-3X+2=0", "", "SOLUTIONS:", "X1=2.00", "X2=1.00"}));
        QCOMPARE(Body(Kind::Determinant2, PageOf(Kind::Determinant2, {"1", "2", "3", "4"}, {{"lblDETD2", "D=-2.00"}})),
                 (QStringList{"DETERMINANT 2x2:", "|1|2|", "|3|4|", "", "SOLUTION:", "D=-2.00"}));
        // An error text in the label is placed the same way, right after "X".
        QCOMPARE(
            Body(Kind::Linear, PageOf(Kind::Linear, {"0", "1"}, {{"lblLNJ4", "= Error! (Division by zero)"}})).last(),
            "X= Error! (Division by zero)");
    }

    void singularInverseHasBareSeparators_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("row");
        // Each expected row has order + 1 bars: with empty cells, every matrix row collapses to
        // bare separators.
        QTest::addRow("order 2") << Kind::Inverse2 << "|||";
        QTest::addRow("order 3") << Kind::Inverse3 << "||||";
        QTest::addRow("order 4") << Kind::Inverse4 << "|||||";
    }
    void singularInverseHasBareSeparators()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, row);
        const KindInfo &info = InfoOf(kind);
        // Every result field is present but empty, so no <name> placeholder can appear and each
        // result cell is blank.
        Controls emptyResults;
        for (const std::string &name : ResultFieldNames(info))
            emptyResults[name] = "";
        // The inputs are filled with 1 up to fieldCount, so only the result rows are empty.
        const QStringList body = Body(kind, PageOf(kind, Sequence(info.fieldCount), emptyResults));
        // Takes everything after the INVERSE MATRIX heading and expects order copies of row, for
        // example two rows of "|||" for order 2.
        QCOMPARE(body.mid(body.indexOf("INVERSE MATRIX:") + 1), QStringList(info.order, row));
    }

    void unicodeFile()
    {
        // Quadratic files are written as UTF-16 little-endian: a byte order mark, then each code
        // unit low byte first, and CR LF after every line. An empty last line adds only its line
        // end.
        const QByteArray bytes = Bytes(EncodeTextFile(Kind::Quadratic, {"1X\u00B2", ""}));
        QCOMPARE(bytes, QByteArray::fromHex("fffe"
                                            "3100"
                                            "5800"
                                            "b200"
                                            "0d000a00"
                                            "0d000a00"));
        // Cubic pages use the same encoding, and the superscript three is one code unit.
        const QByteArray cubic = Bytes(EncodeTextFile(Kind::Cubic, {"X\u00B3"}));
        QCOMPARE(cubic, QByteArray::fromHex("fffe"
                                            "5800"
                                            "b300"
                                            "0d000a00"));
        // A character beyond the Basic Multilingual Plane becomes a surrogate pair of two code
        // units, each also written low byte first.
        const QByteArray beyondBmp = Bytes(EncodeTextFile(Kind::Quadratic, {"\U0001D4B3"}));
        QCOMPARE(beyondBmp, QByteArray::fromHex("fffe"
                                                "35d8b3dc"
                                                "0d000a00"));
    }

    void singleByteFile_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QByteArray>("bytes");
        // These kinds are written one byte per character, with CR LF line ends and no byte order
        // mark.
        QTest::addRow("linear, plain ASCII") << Kind::Linear << "1X+2=0" << QByteArray("1X+2=0\r\n");
        QTest::addRow("empty line") << Kind::Determinant2 << "" << QByteArray("\r\n");
        // A Latin-1 letter keeps its code as its single byte.
        QTest::addRow("Latin-1 letter") << Kind::System2 << "\u00e9" << QByteArray("\xe9\r\n");
        // The euro sign maps to byte 0x80. The literal is split after \x80 so that the following 5
        // is not read as part of the hex escape.
        QTest::addRow("euro sign is 80") << Kind::Determinant3 << "1\u20AC5"
                                         << QByteArray("1\x80"
                                                       "5\r\n");
        // A character the code page lacks is written as "?".
        QTest::addRow("outside the code page") << Kind::Determinant4 << "1\u066B5" << QByteArray("1?5\r\n");
        // Inverse pages are single-byte too, unlike quadratic and cubic.
        QTest::addRow("inverse page") << Kind::Inverse4 << "|||||" << QByteArray("|||||\r\n");
    }
    void singleByteFile()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, line);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Bytes(EncodeTextFile(kind, {line.toStdString()})), bytes);
    }

    void wholeQuadraticFile()
    {
        // Builds the file the way the program does: header lines first, then the body lines, then
        // both encoded together.
        std::vector<std::string> lines = TextFileHeaderLines();
        const Controls page = PageOf(Kind::Quadratic, {"1", "-3", "2"}, {{"lblKVJ6", "=2.00"}, {"lblKVJ9", "=1.00"}});
        // This lookup has no fallback, unlike the one in Body, so every name the quadratic body
        // asks for must be in page. Here PageOf supplies the three inputs and both result labels.
        for (std::string &line :
             BuildResultBodyLines(Kind::Quadratic, [&](std::string_view name) { return page.find(name)->second; }))
            lines.push_back(std::move(line));
        const QByteArray bytes = Bytes(EncodeTextFile(Kind::Quadratic, lines));
        // Skips the two-byte order mark and reads the rest as UTF-16 code units, which are half as
        // many as the remaining bytes.
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        QVERIFY(bytes.startsWith("\xff\xfe"));
        // The last body line also ends with CR LF.
        QVERIFY(text.endsWith("X2=1.00\r\n"));
        // There are ten line ends: four header lines plus six body lines.
        QCOMPARE(text.count("\r\n"), 10);
        // Index 5 is the equation, because 0 to 3 are the header and 4 is the body heading.
        QCOMPARE(text.split("\r\n").at(5), "1X\u00B2-3X+2=0");
    }
};

// The class declares Q_OBJECT inside this .cpp file, so the moc output included below must be
// compiled in this same translation unit.
MORVANE_CORE_TEST_MAIN(TestResultBody)
#include "TestResultBody.moc"
