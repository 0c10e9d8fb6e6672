// The shared number rules: completeness, reading, patterns, formatting,
// conjugate pairs and the error report's full stop.

#include "TestMain.h"
#include "rules/FullStop.h"
#include "rules/NumberRules.h"

#include <cmath>

using namespace Morvane;

// Lets QTest data columns hold long double, which formatSignificant_data uses for its value
// column.
Q_DECLARE_METATYPE(long double)

namespace {

std::string Utf8(const QString &text)
{
    // QString::toStdString produces UTF-8, so a separator outside ASCII, such as U+066B, reaches
    // the code under test as several bytes.
    return text.toStdString();
}

// A test value: a number text read with "." as separator, or "p/q" for a quotient.
Extended ValueOf(const QString &text)
{
    // Splits at the first "/" and divides the two parts in Extended. "2/3" gives the quotient that
    // the formatting rows expect, and "1/10" gives the correctly rounded value that reading "0.1"
    // must match exactly.
    const qsizetype slash = text.indexOf('/');
    // Text without a slash goes through ReadNumber itself, so such rows check that two spellings,
    // such as "1e3" and "1000", read to the same value.
    if (slash < 0)
        return ReadNumber(Utf8(text), ".");
    return ReadNumber(Utf8(text.left(slash)), ".") / ReadNumber(Utf8(text.mid(slash + 1)), ".");
}

} // namespace

// Each slot X_data supplies rows for slot X, which QTest runs once per row.
class TestNumberRules : public QObject {
    Q_OBJECT

private slots:
    void incompleteEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("incomplete");
        // A text counts as incomplete when it could still become a number: empty, a lone minus, or
        // the separator alone.
        QTest::addRow("empty") << ""
                               << "." << true;
        QTest::addRow("minus alone") << "-"
                                     << "." << true;
        QTest::addRow("separator alone") << "."
                                         << "." << true;
        QTest::addRow("comma separator alone") << ","
                                               << "," << true;
        // "." is not the separator when the separator is ",", and a separator after a minus or
        // after digits already counts as a number, so none of these are incomplete.
        QTest::addRow("point when the separator is a comma") << "."
                                                             << "," << false;
        QTest::addRow("minus and separator") << "-."
                                             << "." << false;
        QTest::addRow("digits and separator") << "5."
                                              << "." << false;
        QTest::addRow("not a number") << "3-5"
                                      << "." << false;
        // A space is not incomplete either; ReadNumber rejects it instead (see readNumberRejects).
        QTest::addRow("space") << " "
                               << "." << false;
    }
    void incompleteEntry()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(bool, incomplete);
        QCOMPARE(IsIncompleteEntry(Utf8(text), Utf8(separator)), incomplete);
    }

    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected"); // p or p/q, read with "."
        // Values are compared for exact equality, so a decimal text must read to the nearest
        // representable value: "0.1" must equal 1 divided by 10 in Extended.
        QTest::addRow("integer") << "42"
                                 << "."
                                 << "42";
        QTest::addRow("fraction is the correctly rounded quotient") << "0.1"
                                                                    << "."
                                                                    << "1/10";
        QTest::addRow("many decimals") << "2.675"
                                       << "."
                                       << "2675/1000";
        QTest::addRow("trailing separator") << "5."
                                            << "."
                                            << "5";
        QTest::addRow("leading separator") << ".5"
                                           << "."
                                           << "1/2";
        // Spaces around the number are skipped, but a space inside it is rejected.
        QTest::addRow("spaces around") << "  12  "
                                       << "."
                                       << "12";
        QTest::addRow("plus sign") << "+3"
                                   << "."
                                   << "3";
        QTest::addRow("exponent") << "1e3"
                                  << "."
                                  << "1000";
        QTest::addRow("negative exponent") << "25E-2"
                                           << "."
                                           << "1/4";
        QTest::addRow("exponent with plus") << "2E+2"
                                            << "."
                                            << "200";
        QTest::addRow("exponent with decimals") << "1.5e1"
                                                << "."
                                                << "15";
        // An exponent too small underflows to zero instead of failing, while one too large is
        // rejected (see readNumberRejects).
        QTest::addRow("underflow reads as zero") << "1E-4999"
                                                 << "."
                                                 << "0";
        QTest::addRow("comma separator") << "1,5"
                                         << ","
                                         << "3/2";
        // The separator may be more than one byte in UTF-8, and it is matched as a whole.
        QTest::addRow("two-character separator") << "1\u066B5"
                                                 << "\u066B"
                                                 << "3/2";
        QTest::addRow("nineteen digits are exact") << "1234567890123456789"
                                                   << "."
                                                   << "1234567890123456789";
    }
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(ReadNumber(Utf8(text), Utf8(separator)), ValueOf(expected));
    }

    void readNumberSigns()
    {
        // A minus before a bare separator reads as negative zero. It compares equal to 0.0, and
        // only std::signbit shows that its sign bit is set.
        const Extended negativeZero = ReadNumber("-.", ".");
        QCOMPARE(negativeZero, 0.0L);
        QVERIFY(std::signbit(negativeZero));
        QCOMPARE(ReadNumber("-2.5", "."), -2.5L);
    }

    void readNumberRejects_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("separator");
        QTest::addRow("minus inside") << "3-5"
                                      << ".";
        QTest::addRow("letters") << "abc"
                                 << ".";
        QTest::addRow("space only") << " "
                                    << ".";
        QTest::addRow("two signs") << "--1"
                                   << ".";
        QTest::addRow("space inside") << "1 2"
                                      << ".";
        QTest::addRow("point when the separator is a comma") << "1.5"
                                                             << ",";
        QTest::addRow("exponent without digits") << "5E"
                                                 << ".";
        // 1E5000 is rejected, whereas 1E-4999 reads as zero and 1E4932 is accepted in
        // formatResult.
        QTest::addRow("exponent of four digits from 500") << "1E5000"
                                                          << ".";
        // A value past the top of the range is rejected rather than returned.
        QTest::addRow("overflow") << "2E4932"
                                  << ".";
        QTest::addRow("exponent alone") << "E5"
                                        << ".";
        // QChar u'\0' puts a NUL inside the text. toStdString keeps it, so the reader also sees
        // the bytes after it.
        QTest::addRow("NUL inside") << QString("1") + QChar(u'\0') + "x"
                                    << ".";
    }
    void readNumberRejects()
    {
        QFETCH(QString, text);
        QFETCH(QString, separator);
        // Every rejected text throws SolveFailure with a message that quotes the text as typed. If
        // ReadNumber returns instead, the row fails.
        try {
            ReadNumber(Utf8(text), Utf8(separator));
            QFAIL("the text was accepted");
        } catch (const SolveFailure &failure) {
            QCOMPARE(QString::fromStdString(failure.message()), "'" + text + "' is not a valid floating point value");
        }
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        // -2 marks a text that DecimalsOfPattern must reject. In these rows a valid pattern is
        // "0", or "0." followed by one to ten zeros, and the empty text selects the general form.
        QTest::addColumn<int>("decimals"); // -2: not a pattern
        QTest::addRow("empty: general form") << "" << GeneralFormDecimals;
        QTest::addRow("no decimals") << "0" << 0;
        QTest::addRow("one decimal") << "0.0" << 1;
        QTest::addRow("ten decimals") << "0.0000000000" << 10;
        QTest::addRow("eleven decimals") << "0.00000000000" << -2;
        QTest::addRow("point without zeros") << "0." << -2;
        QTest::addRow("two leading zeros") << "00" << -2;
        QTest::addRow("no leading zero") << ".00" << -2;
        QTest::addRow("comma") << "0,00" << -2;
        QTest::addRow("another digit") << "0.01" << -2;
        QTest::addRow("picture") << "#.##" << -2;
    }
    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(int, decimals);
        // For a valid pattern three functions must agree: reading the pattern gives the count,
        // writing the count gives back the same text, and ShownDecimals returns the same count.
        const std::optional<int> read = DecimalsOfPattern(Utf8(pattern));
        if (decimals == -2) {
            QVERIFY(!read);
            return;
        }
        QCOMPARE(read, std::optional<int>(decimals));
        QCOMPARE(QString::fromStdString(PatternOfDecimals(decimals)), pattern);
        QCOMPARE(ShownDecimals(Utf8(pattern)), decimals);
    }

    void formatResult_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("value"); // p or p/q, read with "."
        QTest::addColumn<QString>("expected");
        // Rounding is half away from zero at the last shown decimal: 2.675 gives 2.68 and -0.005
        // gives -0.01, while -0.004 rounds to zero and shows no minus sign.
        QTest::addRow("1.005 rounds up") << "0.00"
                                         << "1.005"
                                         << "1.01";
        QTest::addRow("2.675 rounds up") << "0.00"
                                         << "2.675"
                                         << "2.68";
        QTest::addRow("-0.004 shows no sign") << "0.00"
                                              << "-0.004"
                                              << "0.00";
        QTest::addRow("-0.005 rounds away from zero") << "0.00"
                                                      << "-0.005"
                                                      << "-0.01";
        QTest::addRow("0.005 becomes one unit") << "0.00"
                                                << "0.005"
                                                << "0.01";
        QTest::addRow("negative zero") << "0.00"
                                       << "-."
                                       << "0.00";
        // A carry can lengthen the integer part: 999.995 rounds to 1000.00.
        QTest::addRow("carry through nines") << "0.00"
                                             << "999.995"
                                             << "1000.00";
        QTest::addRow("0.5 with no decimals") << "0"
                                              << "0.5"
                                              << "1";
        QTest::addRow("-2.5 with no decimals") << "0"
                                               << "-2.5"
                                               << "-3";
        QTest::addRow("-0.4 with no decimals") << "0"
                                               << "-0.4"
                                               << "0";
        QTest::addRow("zero with no decimals") << "0"
                                               << "0"
                                               << "0";
        QTest::addRow("1E-7 with ten decimals") << "0.0000000000"
                                                << "1E-7"
                                                << "0.0000001000";
        // Only 18 significant digits are kept. Twelve integer digits leave six decimals, so
        // 123456789012.123456|789 rounds to …123457, and the remaining four pattern places are
        // filled with zeros.
        QTest::addRow("beyond 18 digits are zeros") << "0.0000000000"
                                                    << "123456789012.123456789"
                                                    << "123456789012.1234570000";
        QTest::addRow("tiny value is zero") << "0.00"
                                            << "1E-300"
                                            << "0.00";
        // A pattern applies only below 10^18. 999999999999999999 and 10^17 show in fixed form,
        // while 1E18 and larger switch to the general form whatever the pattern.
        QTest::addRow("just below 10^18") << "0"
                                          << "999999999999999999"
                                          << "999999999999999999";
        QTest::addRow("10^18 in general form") << "0.00"
                                               << "1E18"
                                               << "1E18";
        QTest::addRow("1.5E20 in general form") << "0.0000000000"
                                                << "1.5E20"
                                                << "1.5E20";
        QTest::addRow("-2.5E20 in general form") << "0.00"
                                                 << "-2.5E20"
                                                 << "-2.5E20";
        // The general form keeps 15 significant digits: 123456789012345678901 rounds to
        // 1.23456789012346 times 10^20.
        QTest::addRow("21 digits to 15") << "0.00"
                                         << "123456789012345678901"
                                         << "1.23456789012346E20";
        // An empty pattern selects the general form. Trailing zeros are dropped, plain notation
        // covers 0.0001 up to 123456789012345, and exponent notation is used from 10^15 up and
        // below 10^-4, so 0.00005 gives 5E-5.
        QTest::addRow("empty pattern, integer") << ""
                                                << "2"
                                                << "2";
        QTest::addRow("empty pattern, negative half") << ""
                                                      << "-0.5"
                                                      << "-0.5";
        QTest::addRow("empty pattern, two thirds") << ""
                                                   << "2/3"
                                                   << "0.666666666666667";
        QTest::addRow("empty pattern, one third") << ""
                                                  << "1/3"
                                                  << "0.333333333333333";
        QTest::addRow("empty pattern, 0.05") << ""
                                             << "0.05"
                                             << "0.05";
        QTest::addRow("empty pattern, 0.0001") << ""
                                               << "0.0001"
                                               << "0.0001";
        QTest::addRow("empty pattern, 0.00005") << ""
                                                << "0.00005"
                                                << "5E-5";
        QTest::addRow("empty pattern, 1.5") << ""
                                            << "1.5"
                                            << "1.5";
        QTest::addRow("empty pattern, 100") << ""
                                            << "100"
                                            << "100";
        QTest::addRow("empty pattern, 10^15") << ""
                                              << "1E15"
                                              << "1E15";
        QTest::addRow("empty pattern, 15 digits") << ""
                                                  << "123456789012345"
                                                  << "123456789012345";
        QTest::addRow("empty pattern, 10^-7") << ""
                                              << "1E-7"
                                              << "1E-7";
        // Negative zero shows as an unsigned 0 in the general form too.
        QTest::addRow("empty pattern, zero") << ""
                                             << "-."
                                             << "0";
        // Rounding 9999999999999999 to 15 digits gives 10^16, which then takes exponent form.
        QTest::addRow("empty pattern, rounding to a new digit") << ""
                                                                << "9999999999999999"
                                                                << "1E16";
        // Rows with exponents of thousands, at both ends of the range, check that such powers of
        // ten still come out exactly as "1E<k>".
        QTest::addRow("near the top of the range") << "0.00"
                                                   << "1E4932"
                                                   << "1E4932";
        QTest::addRow("near the bottom of the range") << ""
                                                      << "1E-4930"
                                                      << "1E-4930";
        QTest::addRow("10^91, scaled on the edge") << ""
                                                   << "1E91"
                                                   << "1E91";
        QTest::addRow("10^91 with two decimals") << "0.00"
                                                 << "1E91"
                                                 << "1E91";
        QTest::addRow("10^2855 with ten decimals") << "0.0000000000"
                                                   << "1E2855"
                                                   << "1E2855";
        QTest::addRow("-10^2855 with no decimals") << "0"
                                                   << "-1E2855"
                                                   << "-1E2855";
        QTest::addRow("10^17 with two decimals") << "0.00"
                                                 << "1E17"
                                                 << "100000000000000000.00";
    }
    void formatResult()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(FormatResult(Utf8(pattern), ValueOf(value), ".")), expected);
    }

    // Every power of ten read from "1E<K>" shows as itself in the general form.
    void powersOfTenShowTheirExponent()
    {
        QStringList wrong;
        // Collects every mismatch instead of stopping at the first, so one failure lists every
        // wrong exponent from 10^-4931 to 10^4932.
        for (int k = -4931; k <= 4932; ++k) {
            const std::string shown = FormatResult("", ReadNumber("1E" + std::to_string(k), "."), ".");
            std::string expected = "1E" + std::to_string(k);
            // Plain notation is expected for k from 0 to 14 and from -4 to -1. For example, k = 3
            // gives "1000", and k = -3 gives "0." + "00" + "1" = "0.001". Every other k keeps
            // "1E<k>".
            if (k >= 0 && k < 15)
                expected = "1" + std::string(static_cast<std::size_t>(k), '0');
            else if (k < 0 && k >= -4)
                expected = "0." + std::string(static_cast<std::size_t>(-k - 1), '0') + "1";
            if (shown != expected)
                wrong << QString::fromStdString(expected + " shows " + shown);
        }
        QCOMPARE(wrong, QStringList());
    }

    void formatResultWritesTheSeparator()
    {
        // The separator argument replaces "." in the fixed, general and exponent forms. With
        // U+066B, -0.25 at one decimal rounds away from zero to -0.3.
        QCOMPARE(FormatResult("0.00", 1.5L, ","), std::string("1,50"));
        QCOMPARE(FormatResult("", 1.5L, ","), std::string("1,5"));
        QCOMPARE(FormatResult("", 1.5e20L, ","), std::string("1,5E20"));
        QCOMPARE(FormatResult("0.0", -0.25L, "\u066B"), std::string("-0\u066B3"));
    }

    void formatSignificant_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("expected");
        // digits counts significant digits, and very small values take exponent form, so -2^-66,
        // about -1.355 times 10^-20, is written with E-20.
        QTest::addRow("eighteen digits of -2^-66") << -std::ldexp(1.0L, -66) << 18 << "."
                                                   << "-1.35525271560688054E-20";
        QTest::addRow("eighteen digits of 1/3") << 1.0L / 3 << 18 << "."
                                                << "0.333333333333333333";
        // Trailing zeros are dropped: 0.5 stays "0.5", and 9.99996 at four digits rounds to 10.00,
        // shown as "10".
        QTest::addRow("trailing zeros dropped") << 0.5L << 18 << "."
                                                << "0.5";
        QTest::addRow("four digits, half up") << 2.0L / 3 << 4 << ","
                                              << "0,6667";
        QTest::addRow("rounding to a new digit") << 9.99996L << 4 << "."
                                                 << "10";
        // Exponent form starts at 10^15, as it does in the general form.
        QTest::addRow("exponent form from 10^15") << 1.5e20L << 18 << "."
                                                  << "1.5E20";
        // Negative zero prints without a sign. Infinity prints as INF with its sign, and NaN
        // prints as NaN.
        QTest::addRow("zero, never signed") << -0.0L << 18 << "."
                                            << "0";
        QTest::addRow("infinity") << -std::numeric_limits<Extended>::infinity() << 4 << "."
                                  << "-INF";
        QTest::addRow("not a number") << std::numeric_limits<Extended>::quiet_NaN() << 4 << "."
                                      << "NaN";
    }
    void formatSignificant()
    {
        QFETCH(long double, value);
        QFETCH(int, digits);
        QFETCH(QString, separator);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(FormatSignificant(value, digits, separator.toStdString())), expected);
    }

    void conjugatePair_data()
    {
        QTest::addColumn<QString>("re");
        QTest::addColumn<QString>("im");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Both captions use the "0.00" pattern. The first joins the real part to the imaginary
        // part's own sign, and the second uses the opposite sign. The imaginary part is shown
        // without its minus, so "0" and "-1" give "=0.00-i1.00" and then "=0.00+i1.00".
        QTest::addRow("positive imaginary part") << "-0.5"
                                                 << "1.3229"
                                                 << "=-0.50+i1.32"
                                                 << "=-0.50-i1.32";
        QTest::addRow("negative imaginary part") << "0"
                                                 << "-1"
                                                 << "=0.00-i1.00"
                                                 << "=0.00+i1.00";
        QTest::addRow("zero imaginary part") << "0.1"
                                             << "0"
                                             << "=0.10+i0.00"
                                             << "=0.10-i0.00";
        // Negative zero counts as non-negative here, so the first caption still takes "+".
        QTest::addRow("negative zero imaginary part") << "0.1"
                                                      << "-."
                                                      << "=0.10+i0.00"
                                                      << "=0.10-i0.00";
    }
    void conjugatePair()
    {
        QFETCH(QString, re);
        QFETCH(QString, im);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const auto captions = FormatConjugatePair("0.00", ValueOf(re), ValueOf(im), ".");
        QCOMPARE(QString::fromStdString(captions.first), first);
        QCOMPARE(QString::fromStdString(captions.second), second);
    }

    void fullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // In these rows, a full stop is added after a final letter, including a non-ASCII one.
        // Text ending in ".", ")" or "," is left as it is, and an empty message stays empty.
        QTest::addRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::addRow("already a full stop") << "Done."
                                             << "Done.";
        QTest::addRow("ends with a bracket, which sorts before") << "(x)"
                                                                 << "(x)";
        QTest::addRow("ends with a comma") << "a,"
                                           << "a,";
        QTest::addRow("ends with a non-ASCII letter") << "Fehler \u00e4"
                                                      << "Fehler \u00e4.";
        QTest::addRow("empty") << ""
                               << "";
    }
    void fullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(WithFullStop(Utf8(message))), shown);
    }
};

// The class declares Q_OBJECT inside this .cpp file, so the moc output included below must be
// compiled in this same translation unit.
MORVANE_CORE_TEST_MAIN(TestNumberRules)
#include "TestNumberRules.moc"
