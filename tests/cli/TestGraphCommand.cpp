// morvane-cli graph end to end: the built program run as a script would run
// it, without a display, and the PNG, PDF and SVG files it writes.

#include "PdfTools.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

// The outcome of one run of the program. `exitCode` is -1 when the program did not exit normally,
// so a crash fails every exit-code comparison. `err` is standard error decoded as UTF-8. `out`
// stays raw bytes so PNG and PDF output can be compared byte for byte.
struct Run {
    int exitCode = -1;
    QString err;
    QByteArray out;
};

// Starts the built program with `arguments` in `workingFolder`, where an empty string keeps the
// test's own folder. It waits up to a minute, then collects the exit code and both output streams.
Run RunCli(const QStringList &arguments, const QString &workingFolder = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingFolder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the program sees no display and no chosen platform plugin, as when a
    // script runs it on a machine without a screen, so each test checks that files are still drawn
    // there.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(MORVANE_CLI_PATH, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError()), process.readAllStandardOutput()};
}

// The stroked, unfilled paths of an SVG drawing, by stroke colour.
QStringList CurveStrokes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList strokes;
    QString groupStroke, groupFill;
    // Only start elements are looked at. Each `g` overwrites the remembered stroke and fill, so a
    // path is judged by the last group opened before it.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // A path counts as a curve when that group's fill is "none" and its `d` data holds more
        // than 10 L and C commands together. For example, 8 L and 3 C make 11 and count, while 6 L
        // and 4 C make 10 and do not, so short paths are left out.
        if (xml.name() == QLatin1String("g")) {
            groupStroke = attributes.value("stroke").toString();
            groupFill = attributes.value("fill").toString();
        } else if (xml.name() == QLatin1String("path") && groupFill == "none" &&
                   attributes.value("d").count('L') + attributes.value("d").count('C') > 10) {
            strokes << groupStroke;
        }
    }
    // A parse error replaces the list with one message entry, so the test's comparison fails and
    // prints the reason.
    return xml.hasError() ? QStringList{"parse error: " + xml.errorString()} : strokes;
}

// What a PDF holds besides the picture: Qt stamps it with the time it was made.
QByteArray WithoutCreationDate(QByteArray pdf)
{
    // The pattern runs up to the first closing parenthesis. The Latin-1 round trip maps each byte
    // to one character and back, so every other byte is kept and two PDFs made at different
    // moments compare equal. PNG and SVG bytes hold no such key and pass through unchanged.
    static const QRegularExpression date("/CreationDate \\(D:[^)]*\\)");
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

bool SvgBuilt()
{
    // `MORVANE_GRAPH_SVG` is fixed when the test is built. Tests of `--svg` skip, or expect a
    // refusal, when it is false.
    return MORVANE_GRAPH_SVG;
}

} // namespace

// QTest runs each slot once per row added by its `_data` function. `m_dir` is one temporary folder
// shared by all slots, so slots reuse fixed file names in it and remove them first.
class TestGraphCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void pngHasTheAskedSize_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QSize>("size");
        // No `--size` is given, so the PNG must come out at 800x600.
        QTest::addRow("default size") << QStringList{"quadratic", "1", "-3", "2"} << QSize(800, 600);
        QTest::addRow("asked size") << QStringList{"--size", "1024x300", "cubic", "1", "-6", "11", "-6"}
                                    << QSize(1024, 300);
        QTest::addRow("with decimals and separator")
            << QStringList{"--decimals", "3", "--separator", ",", "--size", "320x200", "system2",
                           "1",          "1", "3",           "1", "-1",     "1"}
            << QSize(320, 200);
    }
    void pngHasTheAskedSize()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QSize, size);
        const QString out = m_dir.filePath("graph.png");
        // Removing the file first makes the reader check this run's output, not a PNG left by an
        // earlier row.
        QFile::remove(out);
        const Run run = RunCli(QStringList{"graph", "--png", out} + arguments);
        QCOMPARE(run.exitCode, 0);
        QImageReader reader(out);
        // `format()` reads the file's content, so a wrong format written under a .png name still
        // fails here.
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
    }

    // The page is the picture's size, 3/4 of a point to the pixel.
    void pdfPageHasTheAskedSize_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pageSize");
        // At 3/4 point per pixel, 800x600 pixels give 600 x 450 pts, and the asked 400x1000 gives
        // 300 x 750 pts.
        QTest::addRow("default size") << QStringList{"quadratic", "1", "-3", "2"} << "600 x 450 pts";
        QTest::addRow("asked size") << QStringList{"--size", "400x1000", "linear", "2", "-1"} << "300 x 750 pts";
    }
    void pdfPageHasTheAskedSize()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, pageSize);
        const QString out = m_dir.filePath("graph.pdf");
        QFile::remove(out);
        const Run run = RunCli(QStringList{"graph", "--pdf", out} + arguments);
        QCOMPARE(run.exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The header is checked before `pdfinfo` is looked for, so a run without that tool still
        // proves that a PDF was written before the test skips.
        QVERIFY(file.read(5) == "%PDF-");
        const std::optional<PdfToolRun> info = RunPdfTool("pdfinfo", {out});
        if (!info)
            QSKIP("poppler-utils (pdfinfo) is not installed");
        // `captured(1)` keeps the text after "Page size:" up to "pts", for example "600 x 450
        // pts"; anything after "pts" on that line is dropped.
        QCOMPARE(QRegularExpression("Page size:\\s*([^\n]*pts)").match(info->out).captured(1), pageSize);
    }

    // The SVG parses, and the curve is in it as a path of many segments.
    void svgHoldsTheCurveAsAPath_data()
    {
        QTest::addColumn<QStringList>("problem");
        QTest::addColumn<int>("curves");
        QTest::addRow("cubic") << QStringList{"cubic", "1", "-6", "11", "-6"} << 1;
        // `system2` draws its two lines, each of which must appear as its own many-segment path.
        QTest::addRow("two lines") << QStringList{"system2", "1", "1", "3", "1", "-1", "1"} << 2;
    }
    void svgHoldsTheCurveAsAPath()
    {
        QFETCH(QStringList, problem);
        QFETCH(int, curves);
        if (!SvgBuilt())
            QSKIP("built without Qt SVG");
        const QString out = m_dir.filePath("graph.svg");
        const Run run = RunCli(QStringList{"graph", "--svg", out, "--size", "400x300"} + problem);
        QCOMPARE(run.exitCode, 0);
        const QStringList strokes = CurveStrokes(out);
        // `QStringList(curves, "#ffffff")` holds `curves` copies of the colour, so the number of
        // curve paths and each stroke colour are compared at once.
        QCOMPARE(strokes, QStringList(curves, "#ffffff"));
    }

    // OUT "-" is standard output: the same bytes as the file; no file named "-" is made.
    void dashIsStandardOutput_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addRow("PNG") << "--png";
        QTest::addRow("PDF") << "--pdf";
        QTest::addRow("SVG") << "--svg";
    }
    void dashIsStandardOutput()
    {
        QFETCH(QString, option);
        if (option == "--svg" && !SvgBuilt())
            QSKIP("built without Qt SVG");
        const QStringList problem = {"--size", "400x300", "cubic", "1", "-6", "11", "-6"};
        QTemporaryDir folder;
        // The run happens in a fresh empty folder, so a file named "-" written relative to the
        // working folder would show up in the listing below.
        const Run piped = RunCli(QStringList{"graph", option, "-"} + problem, folder.path());
        QCOMPARE(piped.exitCode, 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        const QString out = folder.filePath("graph");
        // The same drawing is written to a real file with an absolute path, giving the bytes that
        // standard output must match.
        QCOMPARE(RunCli(QStringList{"graph", option, out} + problem).exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The size check keeps two empty outputs from passing the comparison as equal.
        QVERIFY(piped.out.size() > 1000);
        QVERIFY(WithoutCreationDate(piped.out) == WithoutCreationDate(file.readAll()));
    }

    // A PNG or PDF is not poured onto a terminal (script gives the program one).
    void binaryIsNotWrittenToATerminal_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("message");
        QTest::addRow("PNG") << "--png"
                             << "a PNG is not written to a terminal";
        QTest::addRow("PDF") << "--pdf"
                             << "a PDF is not written to a terminal";
    }
    void binaryIsNotWrittenToATerminal()
    {
        QFETCH(QString, option);
        QFETCH(QString, message);
        const QString script = QStandardPaths::findExecutable("script");
        if (script.isEmpty())
            QSKIP("script (util-linux) is not installed");
        QProcess process;
        // `script` runs the command under a pseudo-terminal, so the program's standard output is a
        // terminal. `-e` returns the child's exit code, `/dev/null` takes the typescript, and the
        // program path is single-quoted for the shell that `script` starts.
        process.start(script,
                      {"-q", "-e", "-c", "'" MORVANE_CLI_PATH "' graph " + option + " - linear 2 -1", "/dev/null"});
        QVERIFY(process.waitForFinished(60000));
        // On the pseudo-terminal, standard error and standard output share one stream, so the
        // message arrives on `script`'s standard output.
        const QString seen = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(seen.startsWith("morvane-cli: " + message), qPrintable(seen));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments"); // OUT follows "graph --png"
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        // Rows with exit code 2 are usage errors that write nothing. Rows with exit code 1 still
        // leave a PNG, as "incomplete entries" shows.
        QTest::addRow("kind without a graph") << QStringList{"det2", "1", "2", "3", "4"} << 2 << false
                                              << "No graph for a determinant: it is a single number.";
        QTest::addRow("incomplete entries")
            << QStringList{"quadratic", "1", "", "2"} << 1 << true << "No result yet: b is empty";
        QTest::addRow("beyond what a graph shows")
            << QStringList{"linear", "1e-300", "1e300"} << 1 << true << "lie beyond \u00B11E306";
        QTest::addRow("fields missing") << QStringList{"cubic", "1", "2"} << 2 << false
                                        << "cubic takes 4 fields, 2 given";
        // 10x10 is below the 100-pixel least size; the next row goes above 10000.
        QTest::addRow("bad size") << QStringList{"--size", "10x10", "linear", "1", "2"} << 2 << false
                                  << "--size takes WIDTHxHEIGHT";
        QTest::addRow("size beyond the largest") << QStringList{"--size", "100000x10000", "linear", "1", "2"} << 2
                                                 << false << "--size takes WIDTHxHEIGHT, each from 100 to 10000 pixels";
        // "--pdf b.pdf" joins the `--png` OUT added by the test, so two outputs are asked for.
        QTest::addRow("two outputs") << QStringList{"--pdf", "b.pdf", "linear", "1", "2"} << 2 << false
                                     << "give one of --png, --pdf and --svg, once";
        QTest::addRow("json") << QStringList{"--json", "linear", "1", "2"} << 2 << false << "graph takes no --json";
        QTest::addRow("exact") << QStringList{"--exact", "linear", "1", "2"} << 2 << false << "graph takes no --exact";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, written);
        QFETCH(QString, message);
        const QString out = m_dir.filePath("failure.png");
        // Removing the file first lets `written == false` prove that this run wrote nothing.
        QFile::remove(out);
        const Run run = RunCli(QStringList{"graph", "--png", out} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Only part of the message must match, after the fixed "morvane-cli: " prefix.
        QVERIFY2(run.err.startsWith("morvane-cli: ") && run.err.contains(message), qPrintable(run.err));
        QCOMPARE(QFile::exists(out), written);
    }

    void unwritableFileExitsWithOne()
    {
        // The folder "missing" is never made, so the file cannot be created. Exit code 1 with no
        // usage text separates this write failure from a usage error, which exits with 2.
        const QString out = m_dir.filePath("missing/graph.png");
        const Run run = RunCli({"graph", "--png", out, "linear", "1", "2"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("Cannot create file"), qPrintable(run.err));
        QVERIFY(!run.err.contains("Usage:"));
    }

    void noOutputIsAUsageError()
    {
        const Run run = RunCli({"graph", "linear", "1", "2"});
        QCOMPARE(run.exitCode, 2);
        // The usage line names `--svg` only when SVG export is built in.
        QVERIFY2(run.err.contains(SvgBuilt() ? "morvane-cli graph (--png OUT | --pdf OUT | --svg OUT) [--size WxH]"
                                             : "morvane-cli graph (--png OUT | --pdf OUT) [--size WxH]"),
                 qPrintable(run.err));
    }

    // Without Qt SVG, --svg is refused and the help says there is none.
    void svgOnlyWhereBuilt()
    {
        const QString out = m_dir.filePath("only.svg");
        const Run run = RunCli({"graph", "--svg", out, "linear", "1", "2"});
        // `--help` exits with 0 in both builds and prints to standard output, which is why
        // `help.out` is searched.
        const Run help = RunCli({"graph", "--help"});
        QCOMPARE(help.exitCode, 0);
        const QString missing = "SVG export (--svg) is not available in this build.";
        if (SvgBuilt()) {
            QCOMPARE(run.exitCode, 0);
            QVERIFY(!help.out.contains(missing.toUtf8()));
        } else {
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.err.startsWith("morvane-cli: SVG export is not available in this build; use --pdf\n"),
                     qPrintable(run.err));
            // The refused `--svg` run must leave no file behind.
            QVERIFY(!QFile::exists(out));
            QVERIFY2(help.out.contains(missing.toUtf8()), help.out.constData());
        }
    }
};

MORVANE_TEST_MAIN_WITH(TestGraphCommand, QGuiApplication)
#include "TestGraphCommand.moc"
