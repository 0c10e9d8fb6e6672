// morvane-cli graph end to end: the built program run as a script would run
// it, without a display, and the PNG and SVG files it writes.

#include "TestMain.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QXmlStreamReader>

namespace {

struct Run {
    int exitCode = -1;
    QString err;
};

Run RunCli(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(MORVANE_CLI_PATH, arguments);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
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
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            groupStroke = attributes.value("stroke").toString();
            groupFill = attributes.value("fill").toString();
        } else if (xml.name() == QLatin1String("path") && groupFill == "none" &&
                   attributes.value("d").count('L') + attributes.value("d").count('C') > 10) {
            strokes << groupStroke;
        }
    }
    return xml.hasError() ? QStringList{"parse error: " + xml.errorString()} : strokes;
}

} // namespace

class TestGraphCommand : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void pngHasTheAskedSize_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QSize>("size");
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
        QFile::remove(out);
        const Run run = RunCli(QStringList{"graph", "--png", out} + arguments);
        QCOMPARE(run.exitCode, 0);
        QImageReader reader(out);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), size);
    }

    // The SVG parses, and the curve is in it as a path of many segments.
    void svgHoldsTheCurveAsAPath_data()
    {
        QTest::addColumn<QStringList>("problem");
        QTest::addColumn<int>("curves");
        QTest::addRow("cubic") << QStringList{"cubic", "1", "-6", "11", "-6"} << 1;
        QTest::addRow("two lines") << QStringList{"system2", "1", "1", "3", "1", "-1", "1"} << 2;
    }
    void svgHoldsTheCurveAsAPath()
    {
#ifndef MORVANE_GRAPH_SVG
        QSKIP("built without Qt SVG");
#endif
        QFETCH(QStringList, problem);
        QFETCH(int, curves);
        const QString out = m_dir.filePath("graph.svg");
        const Run run = RunCli(QStringList{"graph", "--svg", out, "--size", "400x300"} + problem);
        QCOMPARE(run.exitCode, 0);
        const QStringList strokes = CurveStrokes(out);
        QCOMPARE(strokes, QStringList(curves, "#ffffff"));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments"); // OUT follows "graph --png"
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::addRow("kind without a graph") << QStringList{"det2", "1", "2", "3", "4"} << 2 << false
                                              << "No graph for a determinant: it is a single number.";
        QTest::addRow("incomplete entries")
            << QStringList{"quadratic", "1", "", "2"} << 1 << true << "No result yet: b is empty";
        QTest::addRow("beyond what a graph shows")
            << QStringList{"linear", "1e-300", "1e300"} << 1 << true << "lie beyond \u00B11E306";
        QTest::addRow("fields missing") << QStringList{"cubic", "1", "2"} << 2 << false
                                        << "cubic takes 4 fields, 2 given";
        QTest::addRow("bad size") << QStringList{"--size", "10x10", "linear", "1", "2"} << 2 << false
                                  << "--size takes WIDTHxHEIGHT";
#ifdef MORVANE_GRAPH_SVG
        QTest::addRow("two outputs") << QStringList{"--svg", "b.svg", "linear", "1", "2"} << 2 << false
                                     << "give one of --png and --svg, once";
#else
        QTest::addRow("two outputs") << QStringList{"--png", "b.png", "linear", "1", "2"} << 2 << false
                                     << "give --png once";
        QTest::addRow("no SVG") << QStringList{"--svg", "b.svg", "linear", "1", "2"} << 2 << false
                                << "unknown option --svg";
#endif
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
        QFile::remove(out);
        const Run run = RunCli(QStringList{"graph", "--png", out} + arguments);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.startsWith("morvane-cli: ") && run.err.contains(message), qPrintable(run.err));
        QCOMPARE(QFile::exists(out), written);
    }

    void unwritableFileExitsWithOne()
    {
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
#ifdef MORVANE_GRAPH_SVG
        QVERIFY(run.err.contains("morvane-cli graph (--png OUT | --svg OUT) [--size WxH]"));
#else
        QVERIFY(run.err.contains("morvane-cli graph --png OUT [--size WxH]"));
#endif
    }
};

MORVANE_TEST_MAIN_WITH(TestGraphCommand, QGuiApplication)
#include "TestGraphCommand.moc"
