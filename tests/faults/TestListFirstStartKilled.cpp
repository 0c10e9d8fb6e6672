// The first start killed at each of its writes: a program making a new list
// runs under strace, which kills it (SIGKILL) at the Nth call of one system call
// that changes the disk, for N = 1, 2, ... until a start runs through. After
// each kill the next start finds a list that works.
// Skipped (exit code 77) where strace is missing or may not trace.

#include "TestMain.h"
#include "output/list/uListStore.h"

#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <stdexcept>

namespace {
constexpr int SkipExitCode = 77;
// No first start calls one of them this often.
constexpr int MostCalls = 100;

QString Strace()
{
    return QStandardPaths::findExecutable(QStringLiteral("strace"));
}

// Empty when strace is there and may trace (a container may forbid ptrace).
QString WhyNoTracing()
{
    if (Strace().isEmpty())
        return QStringLiteral("strace is not installed");
    QProcess probe;
    probe.start(Strace(), {"-f", "-qq", "-o", "/dev/null", "true"});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("strace may not trace here: ") + QString::fromLocal8Bit(probe.readAllStandardError());
    return QString();
}

enum class Start { Killed, RanThrough, Failed };

// A first start of the list at path, killed at the nth call of call on the
// list's folder, file or journal. The trace of those calls tells a kill from
// any other end.
Start FirstStartKilledAt(const QString &call, int n, const QString &path, QString *output)
{
    const QString folder = QFileInfo(path).path();
    const QString trace = QFileInfo(folder).path() + QStringLiteral("/start.trace");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A leak check cannot run under a tracer (in the sanitizer build).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    process.setProcessEnvironment(environment);
    process.start(Strace(), {"-f", "-q", "-o", trace, "-P", folder, "-P", path, "-P", path + "-journal", "-e",
                             QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(call).arg(n), LIST_ADDER, path, "0",
                             "First"});
    if (!process.waitForFinished(60000))
        return Start::Failed;
    *output = QString::fromLocal8Bit(process.readAll());
    QFile traced(trace);
    const bool killed = traced.open(QIODevice::ReadOnly) && traced.readAll().contains("+++ killed by SIGKILL +++");
    traced.remove();
    if (killed)
        return Start::Killed;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? Start::RanThrough : Start::Failed;
}
} // namespace

class TestListFirstStartKilled : public QObject {
    Q_OBJECT

private slots:
    void nextStartFindsAWorkingList_data()
    {
        QTest::addColumn<QString>("call");
        for (const char *call :
             {"mkdir", "openat", "fchown", "write", "pwrite64", "ftruncate", "fsync", "fdatasync", "unlink"})
            QTest::addRow("%s", call) << QString::fromLatin1(call);
    }
    void nextStartFindsAWorkingList()
    {
        QFETCH(QString, call);
        int kills = 0;
        for (int n = 1;; ++n) {
            QVERIFY2(n <= MostCalls, "the first start never ran through");
            const QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("Morvane/database.sdb"));
            QString output;
            const Start start = FirstStartKilledAt(call, n, path, &output);
            QVERIFY2(start != Start::Failed, qPrintable(output));
            if (start == Start::RanThrough)
                break;
            ++kills;
            TListStore next;
            try {
                next.open(path);
                QCOMPARE(next.rowCount(), 0);
                QCOMPARE(next.addRow({0, "after the kill", "Cubic Equation", "", "x\r\n"}), 1);
            } catch (const std::runtime_error &error) {
                QFAIL(qPrintable(QStringLiteral("killed at %1 #%2: %3").arg(call).arg(n).arg(error.what())));
            }
        }
        qInfo("%s: %d kills", qPrintable(call), kills);
    }
};

int main(int argc, char *argv[])
{
    TestSupport::isolateUserFolders();
    QCoreApplication application(argc, argv);
    if (const QString why = WhyNoTracing(); !why.isEmpty()) {
        std::printf("SKIP: %s\n", qPrintable(why));
        return SkipExitCode;
    }
    TestListFirstStartKilled test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestListFirstStartKilled.moc"
