// The program killed at each file-system step of saving its settings (strace
// delivers the SIGKILL): the next start reads either the six values saved
// before or the six new ones, whole and without an error, leaves nothing but
// the settings file beside it, and saves again.

#include "KeptSettings.h"
#include "TestMain.h"
#include "ThrownMessage.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Morvane;

namespace {
constexpr ColorValue Navy = 0x800000;
constexpr ColorValue Yellow = 0x00FFFF;

const MainWindowSettings Before = KeptSettings(120, 340, clMaroon, clWhite, 3, 2);
const MainWindowSettings Killed = KeptSettings(10, 20, Navy, Yellow, 4, 5);
const MainWindowSettings Next = KeptSettings(55, 66, Yellow, Navy, 7, 9);

QList<qint64> SixOf(const MainWindowSettings &settings)
{
    return {settings.top,          settings.left, settings.background, settings.text, settings.selectedEquation,
            settings.decimalPlaces};
}

// The six as a start reads them, or the loading's error.
std::pair<QList<qint64>, QString> Started(const SettingsLocation &location)
{
    MainWindowSettings started;
    started.outerSize = QSize(500, 400);
    started.screenSize = QSize(1920, 1080);
    started.screenAreas = {QRect(0, 0, 1920, 1080)};
    started.titleBarHeight = 20;
    const QString error = ThrownMessage([&] { LoadMainWindowSettings(started, location); });
    return {SixOf(started), error};
}

QStringList Beside(const QString &path)
{
    return QFileInfo(path).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

enum class Saved { Killed, Finished, Failed };

// Runs the saver on path under strace, which kills it at the call-th call of
// step; strace's trace, written into folder, tells whether the kill fell.
std::pair<Saved, QString> SaveKilledAt(const QString &step, int call, const QString &path, const QString &folder)
{
    const QString trace = folder + QStringLiteral("/trace");
    QStringList arguments{QStringLiteral("-f"),
                          QStringLiteral("-o"),
                          trace,
                          QStringLiteral("-e"),
                          QStringLiteral("trace=%1").arg(step),
                          QStringLiteral("-e"),
                          QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(step).arg(call),
                          QStringLiteral(SETTINGS_SAVER),
                          path};
    for (const qint64 value : SixOf(Killed))
        arguments.append(QString::number(value));
    QProcess saver;
    // LeakSanitizer cannot work under a tracer; a sanitizer build keeps the rest.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    saver.setProcessEnvironment(environment);
    saver.start(QStandardPaths::findExecutable(QStringLiteral("strace")), arguments);
    if (!saver.waitForFinished(60000))
        return {Saved::Failed, QStringLiteral("the saver did not end")};
    QFile traced(trace);
    if (traced.open(QIODevice::ReadOnly) && traced.readAll().contains("+++ killed by SIGKILL +++"))
        return {Saved::Killed, QString()};
    const bool finished = saver.exitStatus() == QProcess::NormalExit && saver.exitCode() == 0;
    return {finished ? Saved::Finished : Saved::Failed, QString::fromLocal8Bit(saver.readAllStandardError())};
}
} // namespace

class TestKilledSettingsSave : public QObject {
    Q_OBJECT

private slots:
    void killAtAnyStepKeepsOneWholeSetAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step : {"mkdir", "linkat", "rename", "renameat2", "unlink", "rmdir"})
            QTest::addRow("%s", step) << QString::fromLatin1(step);
    }

    void killAtAnyStepKeepsOneWholeSetAndLeavesNothing()
    {
        QFETCH(QString, step);
        if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
            QSKIP("strace is not installed");
        // The first, second, ... call of this kind in the save, until the save ends unharmed.
        int call = 1;
        for (;; ++call) {
            QTemporaryDir dir;
            const SettingsLocation location =
                SettingsLocation::IniFile(dir.filePath(QStringLiteral("Morvane/Morvane.ini")));
            SaveMainWindowSettings(Before, location);
            const auto [saved, errors] = SaveKilledAt(step, call, location.path, dir.path());
            if (saved == Saved::Failed && call == 1)
                QSKIP(qPrintable(QStringLiteral("strace cannot run the saver here: ") + errors));
            QVERIFY2(saved != Saved::Failed, qPrintable(errors));
            if (saved == Saved::Finished) {
                QCOMPARE(Started(location), std::pair(SixOf(Killed), QString()));
                break;
            }
            QVERIFY2(call < 100, "the save never ends unharmed");

            const auto [afterKill, error] = Started(location);
            QCOMPARE(error, QString());
            QVERIFY2(afterKill == SixOf(Before) || afterKill == SixOf(Killed), qPrintable(QString::number(call)));
            QCOMPARE(Beside(location.path), QStringList{QStringLiteral("Morvane.ini")});
            // Nothing of the cut-short save stands in the way of the next.
            SaveMainWindowSettings(Next, location);
            QCOMPARE(Started(location), std::pair(SixOf(Next), QString()));
        }
        if (call == 1)
            QSKIP("the save makes no such call on this system");
    }
};

MORVANE_CORE_TEST_MAIN(TestKilledSettingsSave)
#include "TestKilledSettingsSave.moc"
