// morvane-cli end to end: the built program run with arguments and input.

#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// The exit code is -1 when the process did not exit normally, for example after a crash.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program; its standard output goes to stdoutPath when one is given.
Run RunCli(const QStringList &arguments, const QByteArray &input = {}, const QString &stdoutPath = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C"); // "." as the regional separator
    process.setProcessEnvironment(environment);
    // Standard output then goes to the file, and out stays empty.
    if (!stdoutPath.isEmpty())
        process.setStandardOutputFile(stdoutPath);
    process.start(MORVANE_CLI_PATH, arguments);
    process.write(input);
    // Closing the write channel gives the program end of input, which batch runs read until.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// Parses one JSON line; on failure it logs a warning and returns an empty object, so the test's
// later lookups fail their comparisons rather than stopping the run.
QJsonObject ObjectOf(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "not JSON:" << line << error.errorString();
    return document.object();
}

// Any element that is not a string becomes an empty string.
QStringList Strings(const QJsonArray &array)
{
    QStringList strings;
    for (const QJsonValue &value : array)
        strings << value.toString();
    return strings;
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private slots:
    void plainOutputIsTheBody()
    {
        const Run run = RunCli({"quadratic", "1", "-3", "2"});
        QCOMPARE(run.exitCode, 0);
        // Two decimals by default; x²-3x+2 has the roots 2 and 1.
        QCOMPARE(QString::fromUtf8(run.out), "QUADRATIC EQUATION:\n1X\u00B2-3X+2=0\n\nSOLUTIONS:\nX1=2.00\nX2=1.00\n");
        QVERIFY(run.err.isEmpty());
    }

    void decimalsAndSeparator()
    {
        // The separator applies both ways: "-3,5" is read as -3.5, and 2x-3.5 = 0 gives x = 1.75,
        // written as "1,750".
        const Run run = RunCli({"--decimals", "3", "--separator", ",", "linear", "2", "-3,5"});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.endsWith("X=1,750\n"), run.out);
        // An empty pattern drops the fixed decimals, so the floating-point residue of 0.1·0.9 -
        // 0.3·0.3 is shown in full.
        QVERIFY(RunCli({"--pattern", "", "det2", "0.1", "0.3", "0.3", "0.9"}).out.endsWith("D=-6.7762635780344E-21\n"));
    }

    void jsonObject()
    {
        // [[1,2],[2,4]] has determinant 0, so it has no inverse.
        const Run run = RunCli({"--json", "inverse2", "1", "2", "2", "4"});
        QCOMPARE(run.exitCode, 0);
        // A single run writes exactly one line of JSON.
        QVERIFY(run.out.endsWith('\n') && run.out.count('\n') == 1);
        const QJsonObject object = ObjectOf(run.out);
        QCOMPARE(object.value("kind").toString(), "inverse2");
        QCOMPARE(object.value("resultArea").toString(), "hidden");
        QVERIFY(object.value("error").isNull());
        const QJsonObject captions = object.value("captions").toObject();
        // The label lblMATD2 and the four result fields edtMATD5 to edtMATD8.
        QCOMPARE(captions.keys().size(), 5);
        QCOMPARE(
            captions.value("lblMATD2").toString(),
            QString::fromUtf8("A\u02C9\u00B9 = The matrix is singular.\r\n          It does not have an inverse."));
        QCOMPARE(captions.value("edtMATD5").toString(), "");
        // The result rows keep their cells, empty, as "|||".
        QCOMPARE(Strings(object.value("body").toArray()),
                 (QStringList{"MATRIX 2x2:", "|1|2|", "|2|4|", "", "INVERSE MATRIX:", "|||", "|||"}));
        // The key is present only for kinds that have a result area to hide.
        QVERIFY(!ObjectOf(RunCli({"--json", "linear", "1", "2"}).out).contains("resultArea"));
    }

    // The working after the body, with the failure's reason when there is no
    // result, and as a "working" array in JSON objects.
    void explain()
    {
        // 1·4 - 2·3 = -2.
        const Run run = RunCli({"--explain", "det2", "1", "2", "3", "4"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n');
        QCOMPARE(lines.mid(0, 7), (QStringList{"DETERMINANT 2x2:", "|1|2|", "|3|4|", "", "SOLUTION:", "D=-2.00", ""}));
        QVERIFY(lines.contains("Product difference: D = a11\u00B7a22 - a12\u00B7a21."));

        // "3-5" is not a number; the run exits with 1, and with --explain the reason goes to
        // standard output.
        const Run failed = RunCli({"--explain", "linear", "1", "3-5"});
        QCOMPARE(failed.exitCode, 1);
        QVERIFY(failed.out.contains("No result for these entries: '3-5' is not a valid floating point value."));

        // 2x-3 = 0 gives -(-3)/2 = 1.50.
        const Run batch = RunCli({"--explain", "--batch"}, "linear\t2\t-3\n");
        const QStringList working = Strings(ObjectOf(batch.out).value("working").toArray());
        QVERIFY(working.contains("X = -b / a = 1.50"));
        // Without --explain there is no "working" key.
        QVERIFY(!ObjectOf(RunCli({"--json", "linear", "2", "-3"}).out).contains("working"));
    }

    // The exact answers after the body, under EXACT:, before the working.
    void exactAfterTheBody()
    {
        // x²-x-1 has the discriminant 1+4 = 5 and the roots (1±√5)/2 ≈ 1.62 and -0.62.
        const Run run = RunCli({"--exact", "--explain", "quadratic", "1", "-1", "-1"});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = QString::fromUtf8(run.out).split('\n');
        QCOMPARE(lines.mid(0, 11),
                 (QStringList{"QUADRATIC EQUATION:", "1X\u00B2-1X-1=0", "", "SOLUTIONS:", "X1=1.62", "X2=-0.62", "",
                              "EXACT:", "X1 = 1/2 + \u221A5/2", "X2 = 1/2 - \u221A5/2", ""}));
        QVERIFY(lines.contains("Discriminant D = b\u00B7b - (4\u00B7a)\u00B7c = 5.00"));

        // The determinant is 1·0.5 - 2·3 = -5.5, so each entry of [[0.5,-2],[-3,1]] is divided by
        // -5.5, giving -1/11, 4/11, 6/11 and -2/11.
        QVERIFY(RunCli({"--exact", "--separator", ",", "inverse2", "1", "2", "3", "0,5"})
                    .out.endsWith("EXACT:\n|-1/11|4/11|\n|6/11|-2/11|\n"));
        // The rows 1 2 3 and 2 4 6 are proportional, so no single exact solution exists.
        QVERIFY(RunCli({"--exact", "system2", "1", "2", "3", "2", "4", "6"}).out.endsWith("EXACT:\nnone\n"));
        // Without --exact there is no EXACT section.
        QVERIFY(RunCli({"linear", "2", "-3"}).out.endsWith("X=1.50\n"));
    }

    // "exact" maps each result control to its exact text, in single and batch runs.
    void exactInJson_data()
    {
        QTest::addColumn<QByteArray>("problem"); // a batch line
        QTest::addColumn<QStringList>("exact");  // "control: text", sorted
        // x²+x+1 has the complex roots -1/2 ± (√3/2)i.
        QTest::addRow("quadratic, complex")
            << QByteArray("quadratic\t1\t1\t1")
            << QStringList{"lblKVJ6: -1/2 + \u221A3/2 i", "lblKVJ9: -1/2 - \u221A3/2 i"};
        // x³-2 has the real root ∛2 and a complex pair.
        QTest::addRow("cubic, Cardano") << QByteArray("cubic\t1\t0\t0\t-2")
                                        << QStringList{"lblKBJ10: -\u221B(2)/2 + \u221A3\u221B(2)/2 i",
                                                       "lblKBJ13: -\u221B(2)/2 - \u221A3\u221B(2)/2 i",
                                                       "lblKBJ7: \u221B(2)"};
        // A diagonal system 2x = 1, 3y = 1, 4z = 1.
        QTest::addRow("system3") << QByteArray("system3\t2\t0\t0\t1\t0\t3\t0\t1\t0\t0\t4\t1")
                                 << QStringList{"lblTST11: 1/2", "lblTST13: 1/3", "lblTST15: 1/4"};
        QTest::addRow("system4") << QByteArray("system4\t1\t2\t3\t4\t1\t2\t-1\t1\t0\t2\t0\t1\t-1\t3\t3\t1\t1\t1\t1\t0")
                                 << QStringList{"lblCSC18: 5/7", "lblCSC20: -26/21", "lblCSC22: -2/3",
                                                "lblCSC24: 25/21"};
        // The rows are in arithmetic progression, so the exact determinant is 0 even though the
        // inputs are decimals.
        QTest::addRow("det3 of decimals")
            << QByteArray("det3\t0.1\t0.2\t0.3\t0.4\t0.5\t0.6\t0.7\t0.8\t0.9") << QStringList{"lblDETT2: 0"};
        // The determinant is -2, so the inverse is [[-2,1],[3/2,-1/2]].
        QTest::addRow("inverse2") << QByteArray("inverse2\t1\t2\t3\t4")
                                  << QStringList{"edtMATD5: -2", "edtMATD6: 1", "edtMATD7: 3/2", "edtMATD8: -1/2"};
        // With no result, "exact" is still an object, but it is empty.
        QTest::addRow("singular") << QByteArray("inverse2\t1\t2\t2\t4") << QStringList{};
        QTest::addRow("incomplete") << QByteArray("linear\t\t5") << QStringList{};
    }
    void exactInJson()
    {
        QFETCH(QByteArray, problem);
        QFETCH(QStringList, exact);
        // Splitting on tabs lets the same problem run as command-line arguments and as a batch
        // line; an empty field becomes an empty argument.
        const QStringList fields = QString::fromUtf8(problem).split('\t');
        const QJsonObject single = ObjectOf(RunCli(QStringList{"--json", "--exact"} + fields).out);
        const QJsonObject batch = ObjectOf(RunCli({"--batch", "--exact", "--explain"}, problem + "\n").out);
        QVERIFY(batch.contains("working"));
        for (const QJsonObject &object : {single, batch}) {
            QVERIFY(object.value("exact").isObject());
            QStringList texts;
            const QJsonObject exactObject = object.value("exact").toObject();
            for (auto entry = exactObject.begin(); entry != exactObject.end(); ++entry)
                texts << entry.key() + ": " + entry.value().toString();
            texts.sort();
            QCOMPARE(texts, exact);
        }
        // Without --exact, batch lines have no "exact" key.
        QVERIFY(!ObjectOf(RunCli({"--batch"}, problem + "\n").out).contains("exact"));
    }

    void failureExitsWithOne()
    {
        const Run run = RunCli({"linear", "1", "3-5"});
        QCOMPARE(run.exitCode, 1);
        // On failure, standard output stays empty and only the reason goes to standard error.
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.err, "'3-5' is not a valid floating point value.\n");

        // The coefficients are 3(x-0.7)³, a triple root; the run fails with the invalid-operation
        // message, and the first root's caption shows "=?".
        const Run json = RunCli({"--json", "cubic", "3", "-6.3", "4.41", "-1.029"});
        QCOMPARE(json.exitCode, 1);
        QCOMPARE(ObjectOf(json.out).value("error").toString(), "Invalid floating point operation.");
        QCOMPARE(ObjectOf(json.out).value("captions").toObject().value("lblKBJ7").toString(), "=?");

        // The overflow comes after the first result field was written: no answer is reported.
        const Run late = RunCli({"--json", "inverse2", "1E-2000", "1E1000", "0", "1E-2000"});
        QCOMPARE(late.exitCode, 1);
        QCOMPARE(ObjectOf(late.out).value("error").toString(), "Floating point overflow.");
        const QJsonObject captions = ObjectOf(late.out).value("captions").toObject();
        // None of the four fields keeps a value from before the overflow.
        for (const char *field : {"edtMATD5", "edtMATD6", "edtMATD7", "edtMATD8"})
            QCOMPARE(captions.value(field).toString(), "");
    }

    void usageErrorsExitWithTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("nothing") << QStringList{};
        QTest::addRow("unknown kind") << QStringList{"quartic", "1"};
        QTest::addRow("too few fields") << QStringList{"linear", "1"};
        QTest::addRow("too many fields") << QStringList{"linear", "1", "2", "3"};
        // Decimal counts above 10 are refused.
        QTest::addRow("decimals beyond 10") << QStringList{"--decimals", "11", "linear", "1", "2"};
        QTest::addRow("decimals not a number") << QStringList{"--decimals", "two", "linear", "1", "2"};
        QTest::addRow("pattern not a pattern") << QStringList{"--pattern", "#.##", "linear", "1", "2"};
        QTest::addRow("decimals and pattern") << QStringList{"--decimals", "1", "--pattern", "0", "linear", "1", "2"};
        QTest::addRow("two-character separator") << QStringList{"--separator", "ab", "linear", "1", "2"};
        // A separator that can be part of a number would change what the fields read as.
        for (const char *separator : {"5", "0", "+", "-", "e", "E", " ", "\t"})
            QTest::addRow("separator '%s'", separator)
                << QStringList{"--separator", separator, "--json", "linear", "2", "-3"};
        QTest::addRow("option without value") << QStringList{"--separator"};
        QTest::addRow("unknown option") << QStringList{"--verbose", "linear", "1", "2"};
        // A batch takes its problems from input, so any kind argument is a usage error.
        QTest::addRow("batch with a kind") << QStringList{"--batch", "linear", "1", "2"};
    }
    void usageErrorsExitWithTwo()
    {
        QFETCH(QStringList, arguments);
        const Run run = RunCli(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        // The usage text goes to standard error, never to standard output.
        QVERIFY(run.err.contains("Usage: morvane-cli"));
    }

    // One problem of every kind, a malformed line in the middle, CR LF and an
    // empty field: one object per line, in input order.
    void batch()
    {
        const QString inverse = QString::fromUtf8("A\u02C9\u00B9 =");
        // Each batch line is paired with its expected captions; the empty field gives "=?", the
        // unknown kind gives none, the trailing \r tests CR LF, and 0.125 shows as 0.13.
        const QList<QPair<QByteArray, QStringList>> problems = {
            {"quadratic\t1\t0\t1", {"lblKVJ6: =0.00+i1.00", "lblKVJ9: =0.00-i1.00"}},
            {"cubic\t1\t-6\t11\t-6", {"lblKBJ7: =3.00", "lblKBJ10: =1.00", "lblKBJ13: =2.00"}},
            {"linear\t\t5", {"lblLNJ4: =?"}},
            {"system2\t0.1\t0.3\t1\t0.3\t0.9\t2", {"lblDSD6: =-4.42721857769029E19", "lblDSD8: =1.47573952589676E19"}},
            {"nonsense\t1", {}},
            {"system3\t2\t1\t-1\t8\t-3\t-1\t2\t-11\t-2\t1\t2\t-3\r",
             {"lblTST11: =2.00", "lblTST13: =3.00", "lblTST15: =-1.00"}},
            {"det2\t1000000000\t0\t0\t1000000000", {"lblDETD2: D=1E18"}},
            {"det3\t0.1\t0.2\t0.3\t0.4\t0.5\t0.6\t0.7\t0.8\t0.9", {"lblDETT2: D=0.00"}},
            {"det4\t1\t2\t3\t4\t5\t6\t7\t8\t2\t6\t4\t8\t3\t1\t1\t2", {"lblDETC2: D=72.00"}},
            {"inverse2\t1\t2\t3\t4",
             {"lblMATD2: " + inverse, "edtMATD5: -2.00", "edtMATD6: 1.00", "edtMATD7: 1.50", "edtMATD8: -0.50"}},
            {"inverse3\t2\t0\t0\t0\t4\t0\t0\t0\t8",
             {"lblMATT2: " + inverse, "edtMATT10: 0.50", "edtMATT11: 0.00", "edtMATT12: 0.00", "edtMATT13: 0.00",
              "edtMATT14: 0.25", "edtMATT15: 0.00", "edtMATT16: 0.00", "edtMATT17: 0.00", "edtMATT18: 0.13"}},
        };
        QByteArray input;
        for (const auto &problem : problems)
            input += problem.first + "\n";
        const Run run = RunCli({"--batch"}, input);
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // Output ends with a line feed, so splitting leaves one empty piece after the last object.
        QCOMPARE(lines.size(), problems.size() + 1);
        QVERIFY(lines.last().isEmpty());
        for (int i = 0; i < problems.size(); ++i) {
            const QJsonObject object = ObjectOf(lines[i]);
            const QByteArray &problem = problems[i].first;
            // The kind is the line's first tab-separated field.
            QCOMPARE(object.value("kind").toString(), QString(problem.left(problem.indexOf('\t'))));
            QStringList captions;
            const QJsonObject captionObject = object.value("captions").toObject();
            for (auto caption = captionObject.begin(); caption != captionObject.end(); ++caption)
                captions << caption.key() + ": " + caption.value().toString();
            QStringList expected = problems[i].second;
            captions.sort();
            expected.sort();
            QCOMPARE(captions, expected);
            // Only the unknown kind carries an error; every other line's error is null.
            if (problem.startsWith("nonsense"))
                QCOMPARE(object.value("error").toString(), "unknown kind \"nonsense\"");
            else
                QVERIFY2(object.value("error").isNull(), lines[i]);
        }
    }

    // A line over 1 MiB, or one with far too many fields, is answered with an
    // error object of its own; the lines around it are solved.
    void batchRefusesOversizedLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("error");
        // 2 << 20 is 2 MiB of digits.
        QTest::addRow("2 MiB of digits") << "linear\t" + QByteArray(2 << 20, '7') + "\t1"
                                         << "line longer than 1 MiB";
        // 900 << 10 = 921600 tabs after "linear" give 921600 fields, which the message reports.
        QTest::addRow("900 KiB of tabs") << "linear" + QByteArray(900 << 10, '\t')
                                         << "linear takes 2 fields, the line has 921600";
    }
    void batchRefusesOversizedLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, error);
        // The bad line sits between two good ones: 2x-3 gives 1.50 and 4x-2 gives 0.50.
        const Run run = RunCli({"--batch"}, "linear\t2\t-3\n" + line + "\nlinear\t4\t-2\n");
        QCOMPARE(run.exitCode, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        // Three objects plus the empty piece after the final line feed.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(ObjectOf(lines[0]).value("captions").toObject().value("lblLNJ4").toString(), "=1.50");
        QCOMPARE(ObjectOf(lines[1]).value("error").toString(), error);
        QCOMPARE(ObjectOf(lines[2]).value("captions").toObject().value("lblLNJ4").toString(), "=0.50");
    }

    // Output that cannot be written (a full disk) fails every command.
    void outputThatCannotBeWrittenExitsWithOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addRow("body") << QStringList{"quadratic", "1", "-3", "2"} << QByteArray();
        QTest::addRow("JSON") << QStringList{"--json", "quadratic", "1", "-3", "2"} << QByteArray();
        QTest::addRow("batch") << QStringList{"--batch"} << QByteArray("linear\t2\t-3\n");
        QTest::addRow("help") << QStringList{"--help"} << QByteArray();
    }
    void outputThatCannotBeWrittenExitsWithOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        // Writes to /dev/full fail as if the disk were full; where it does not exist, the test is
        // skipped.
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        const Run run = RunCli(arguments, input, "/dev/full");
        QCOMPARE(run.exitCode, 1);
        // The message prefix is the same for every kind of output.
        QVERIFY2(run.err.startsWith("morvane-cli: cannot write the output: "), run.err.constData());
    }

    // The libraries the program file asks the loader for: the C and C++
    // runtimes, and no Qt, so that one problem starts like a small program.
    void linksNoQt()
    {
#ifdef Q_OS_WIN
        QSKIP("objdump is a program of the build system; the build there links the same libraries");
#endif
        QProcess objdump;
        // objdump -p prints the dynamic section, where each needed library appears on a "NEEDED
        // name" line.
        objdump.start(MORVANE_OBJDUMP_PATH, {"-p", MORVANE_CLI_PATH});
        QVERIFY2(objdump.waitForFinished(60000) && objdump.exitCode() == 0,
                 "objdump (binutils) cannot read morvane-cli");
        QStringList needed;
        for (const QString &line : QString::fromUtf8(objdump.readAllStandardOutput()).split('\n')) {
            const QStringList words = line.split(' ', Qt::SkipEmptyParts);
            if (words.size() == 2 && words[0] == "NEEDED")
                needed << words[1];
        }
        // Requiring libc shows the NEEDED lines were read, so the check for Qt libraries below is
        // not passed by an empty list.
        QVERIFY2(needed.contains("libc.so.6"), qPrintable(needed.join(' ')));
        for (const QString &library : needed)
            QVERIFY2(!library.startsWith("libQt"), qPrintable(library));
    }

    void batchEscapesWhatJsonCannotHold()
    {
        // The field holds the byte 0xFF, which is not valid UTF-8, a double quote and the control
        // byte 0x01.
        const Run run = RunCli({"--batch"}, "linear\t1\t\xff\"\x01\n");
        const QJsonObject object = ObjectOf(run.out);
        // The invalid byte comes back as U+FFFD, and the field is quoted in the message.
        QCOMPARE(object.value("error").toString(),
                 QString::fromUtf8("'\uFFFD\"\x01' is not a valid floating point value."));
        // In the raw output these are written as JSON escapes, not as raw bytes.
        QVERIFY(run.out.contains("\\ufffd\\\"\\u0001"));
    }
};

MORVANE_CORE_TEST_MAIN(TestCli)
#include "TestCli.moc"
