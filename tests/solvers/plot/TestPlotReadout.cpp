// The pointer's readout in the graph window's corner: the page's decimals,
// the exponent form only where they cannot show the value, and never a
// number that is not one.

#include "TestMain.h"
#include "solvers/plot/PlotReadout.h"

#include <limits>

using namespace Morvane;

// Checks the text the graph window shows for the pointer: ReadoutNumber formats one long double
// with the page's decimal pattern and separator, and PointerReadout builds the whole readout for a
// plot that DescribePlot has drawn. Each *_data slot adds rows whose columns the slot of the same
// name fetches by name and type, so the two must stay in step. Every expected negative number
// starts with U+2212, the minus sign, not an ASCII hyphen.
class TestPlotReadout : public QObject {
    Q_OBJECT

private slots:
    void numbers_data()
    {
        QTest::addColumn<long double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("shown");
        const long double infinity = std::numeric_limits<long double>::infinity();
        // The pattern's count of zeros sets the decimals, so "0.00" pads 2.5 to two places.
        QTest::addRow("page's decimals") << 2.5L << "0.00"
                                         << "."
                                         << "2.50";
        // -1.25 is exact in binary, so the expected "−1,3" shows the tie rounded away from zero at
        // one decimal, with the row's comma in place of the point.
        QTest::addRow("rounded as captions, comma") << -1.25L << "0.0"
                                                    << ","
                                                    << "\u22121,3";
        QTest::addRow("zero") << 0.0L << "0.00"
                              << "."
                              << "0.00";
        // With two decimals 0.00012 would read as 0.00, so its significant digits are shown in
        // plain form; 3.5e-14 in the next row goes to the exponent form instead.
        QTest::addRow("would show as zero") << 0.00012L << "0.00"
                                            << "."
                                            << "0.00012";
        QTest::addRow("far below the decimals") << -3.5e-14L << "0.00"
                                                << "."
                                                << "\u22123.5E-14";
        // About 1.2e11 still shows in plain form with the pattern's one decimal, while 2.5e20 in
        // the next row does not.
        QTest::addRow("large, still plain") << 123456789012.5L << "0.0"
                                            << "."
                                            << "123456789012.5";
        QTest::addRow("from 10^15") << 2.5e20L << "0.00"
                                    << "."
                                    << "2.5E20";
        // 1e400 has no double, so the value has to reach the text as a long double; the exponent
        // carries no plus sign and no padding.
        QTest::addRow("beyond a double") << 1e400L << "0.00"
                                         << "."
                                         << "1E400";
        // An empty pattern selects the general form, which here shows 15 significant digits of one
        // third.
        QTest::addRow("general form") << 1.0L / 3 << ""
                                      << "."
                                      << "0.333333333333333";
        // Both infinities and NaN give the same text instead of any number.
        QTest::addRow("overflow") << infinity << "0.00"
                                  << "."
                                  << "off the scale";
        QTest::addRow("below the range") << -infinity << "0.00"
                                         << "."
                                         << "off the scale";
        QTest::addRow("not a number") << std::numeric_limits<long double>::quiet_NaN() << "0.00"
                                      << "."
                                      << "off the scale";
    }
    void numbers()
    {
        QFETCH(long double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, separator);
        QFETCH(QString, shown);
        // The patterns travel as std::string, so the Qt strings are converted both ways around the
        // call.
        QCOMPARE(QString::fromStdString(ReadoutNumber(value, pattern.toStdString(), separator.toStdString())), shown);
    }

    void pointer_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("readout");
        // The fields give P(x) = 2x − 1, so 0.75 reads 0.50; the pointer's y of 9.0 does not enter
        // the text, which shows P at x.
        QTest::addRow("polynomial") << Kind::Linear << QStringList{"2", "-1"} << 0.75 << 9.0 << "x = 0.75, P(x) = 0.50";
        // P(x) is evaluated in extended precision: 10^900 is no double, and no INF either.
        QTest::addRow("past a double's range")
            << Kind::Cubic << QStringList{"1", "0", "0", "-8"} << 1e300 << 0.0 << "x = 1E300, P(x) = 1E900";
        // For two lines the readout gives the pointer's own x and y with the page's decimals, not
        // values worked out from the fields.
        QTest::addRow("two lines") << Kind::System2 << QStringList{"1", "1", "3", "1", "-1", "1"} << 1.5 << -0.25
                                   << "x = 1.50, y = \u22120.25";
    }
    void pointer()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, readout);
        FieldTexts texts;
        for (const QString &field : fields)
            texts.push_back(field.toStdString());
        // Every row uses the pattern "0.00" and the separator ".", so all the expected decimals
        // come from here.
        const PlotDescription plot = DescribePlot(kind, texts, "0.00", ".");
        // Only a drawn plot is compared, so a row whose fields failed to describe a plot fails
        // here rather than at the readout.
        QCOMPARE(plot.status, PlotStatus::Drawn);
        QCOMPARE(QString::fromStdString(PointerReadout(plot, {x, y})), readout);
    }
};

MORVANE_CORE_TEST_MAIN(TestPlotReadout)
#include "TestPlotReadout.moc"
