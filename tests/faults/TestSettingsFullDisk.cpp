// Saving the main window's settings onto a full disk: the saving fails with
// its usual error, the file saved before keeps its bytes, no partial file is
// left beside it, and the next start still reads the values saved before.

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "KeptSettings.h"
#include "TestMain.h"
#include "ThrownMessage.h"
#include "common/settings/MainWindowSettings.h"

using namespace Morvane;

class TestSettingsFullDisk : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsTheSavedSettings()
    {
        QTemporaryDir dir;
        const SettingsLocation location =
            SettingsLocation::IniFile(dir.filePath(QStringLiteral("Morvane/Morvane.ini")));
        QCOMPARE(
            ThrownMessage([&] { SaveMainWindowSettings(KeptSettings(120, 340, clMaroon, clWhite, 3, 2), location); }),
            QString());
        const QByteArray before = FileBytes(location.path);
        QVERIFY(before.size() > 16);

        QString error;
        {
            // Room for the file as it is, not for longer values: the disk takes
            // part of the new file.
            const FileSizeLimit fullDisk(before.size());
            error = ThrownMessage(
                [&] { SaveMainWindowSettings(KeptSettings(1234567, 7654321, clWhite, clMaroon, 11, 12), location); });
        }

        QCOMPARE(error, QStringLiteral("Failed to set data for 'Top'"));
        QCOMPARE(FileBytes(location.path), before);
        QCOMPARE(QFileInfo(location.path).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Morvane.ini")});

        MainWindowSettings next;
        next.outerSize = QSize(500, 400);
        next.screenSize = QSize(1920, 1080);
        next.screenAreas = {QRect(0, 0, 1920, 1080)};
        next.titleBarHeight = 20;
        QCOMPARE(ThrownMessage([&] { LoadMainWindowSettings(next, location); }), QString());
        QCOMPARE(next.top, 120);
        QCOMPARE(next.left, 340);
        QCOMPARE(next.background, clMaroon);
        QCOMPARE(next.text, clWhite);
        QCOMPARE(next.selectedEquation, 3);
        QCOMPARE(next.decimalPlaces, 2);
    }
};

MORVANE_CORE_TEST_MAIN(TestSettingsFullDisk)
#include "TestSettingsFullDisk.moc"
