// The programs under a file-size limit (ulimit -f), run as a shell would run
// them, with SIGXFSZ as the shell leaves it: each one says "File too large"
// and exits with 1 instead of being ended by the signal, and a file saved
// before keeps its bytes.

#include "FileBytes.h"
#include "TestMain.h"
#include "output/list/uListStore.h"

#include <QProcess>
#include <csignal>
#include <sys/resource.h>

namespace {

// Far less than any of the outputs needs, more than the file saved before.
constexpr rlim_t Limit = 16;
const QByteArray Before = "saved before";

struct Run {
    int exitCode = -1;
    bool endedBySignal = false;
    QString err;
};

Run RunLimited(const QString &program, const QStringList &arguments, const QString &stdoutPath)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    if (!stdoutPath.isEmpty())
        process.setStandardOutputFile(stdoutPath);
    process.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = Limit;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), process.exitStatus() != QProcess::NormalExit,
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestProgramFileSizeLimit : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        TListStore store;
        store.open(m_dir.filePath("list.sdb"));
        store.addRow({0, "Alpha", "Quadratic Equation", "12/14/26 9:30:12 AM", "QUADRATIC EQUATION:\r\n1X+2=0\r\n"});
    }

    void saysFileTooLarge_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments"); // OUT stands for the output file
        QTest::addColumn<bool>("toStandardOutput");
        QTest::addColumn<QString>("message");
        QTest::addRow("morvane-cli, standard output to a file")
            << MORVANE_CLI_PATH << QStringList{"quadratic", "1", "-3", "2"} << true
            << "morvane-cli: cannot write the output: File too large";
        QTest::addRow("morvane-graph") << MORVANE_GRAPH_PATH << QStringList{"--png", "OUT", "quadratic", "1", "-3", "2"}
                                       << false << "File too large";
        QTest::addRow("morvane-report") << MORVANE_REPORT_PATH
                                        << QStringList{"--db", m_dir.filePath("list.sdb"), "--html", "OUT"} << false
                                        << "File too large";
    }
    void saysFileTooLarge()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(bool, toStandardOutput);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString out = folder.filePath("out");
        QVERIFY(WriteFileBytes(out, Before));
        arguments.replaceInStrings(QRegularExpression("^OUT$"), out);

        const Run run = RunLimited(program, arguments, toStandardOutput ? out : QString());

        QVERIFY2(!run.endedBySignal, qPrintable(run.err));
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        if (!toStandardOutput) {
            QCOMPARE(FileBytes(out), Before);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
        }
    }
};

MORVANE_CORE_TEST_MAIN(TestProgramFileSizeLimit)
#include "TestProgramFileSizeLimit.moc"
