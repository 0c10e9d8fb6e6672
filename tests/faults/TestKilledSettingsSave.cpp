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
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            QSKIP("strace is not installed");
        int kills = 0;
        // The first, second, ... call of this kind in the save, until the save ends unharmed.
        for (int call = 1;; ++call) {
            QTemporaryDir dir;
            const SettingsLocation location =
                SettingsLocation::IniFile(dir.filePath(QStringLiteral("Morvane/Morvane.ini")));
            SaveMainWindowSettings(Before, location);

            QStringList arguments{
                QStringLiteral("-f"),           QStringLiteral("-qq"),
                QStringLiteral("-o"),           QStringLiteral("/dev/null"),
                QStringLiteral("-e"),           QStringLiteral("trace=%1").arg(step),
                QStringLiteral("-e"),           QStringLiteral("inject=%1:signal=SIGKILL:when=%2").arg(step).arg(call),
                QStringLiteral(SETTINGS_SAVER), location.path};
            for (const qint64 value : SixOf(Killed))
                arguments.append(QString::number(value));
            QProcess saver;
            saver.start(strace, arguments);
            QVERIFY(saver.waitForFinished(60000));
            if (saver.exitStatus() == QProcess::NormalExit) {
                if (saver.exitCode() != 0 && kills == 0)
                    QSKIP(qPrintable(QStringLiteral("strace cannot run here: ") + saver.readAllStandardError()));
                QCOMPARE(saver.exitCode(), 0);
                QCOMPARE(Started(location), std::pair(SixOf(Killed), QString()));
                break;
            }
            ++kills;

            const auto [afterKill, error] = Started(location);
            QCOMPARE(error, QString());
            QVERIFY2(afterKill == SixOf(Before) || afterKill == SixOf(Killed), qPrintable(QString::number(call)));
            QCOMPARE(Beside(location.path), QStringList{QStringLiteral("Morvane.ini")});
            // Nothing of the cut-short save stands in the way of the next.
            SaveMainWindowSettings(Next, location);
            QCOMPARE(Started(location), std::pair(SixOf(Next), QString()));
        }
        if (kills == 0)
            QSKIP("the save makes no such call on this system");
    }
};

MORVANE_CORE_TEST_MAIN(TestKilledSettingsSave)
#include "TestKilledSettingsSave.moc"
