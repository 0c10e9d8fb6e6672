// The update check when the folder of its local copy cannot be written: the
// check ends in the file-creation message before anything is fetched, and the
// copy a previous check left there is kept.

#include "FileBytes.h"
#include "ReadOnlyFolder.h"
#include "TestMain.h"
#include "common/update/UpdateDownload.h"
#include "dialogs/info/UpdateCheck.h"
#include "dialogs/shared/DialogSeam.h"

#include <QFile>
#include <QFileInfo>

using namespace std::chrono_literals;

class TestUpdateFolderFault : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvane")); }

    void readOnlyFolderKeepsThePreviousCopy()
    {
        const QString path = UpdateCheck::localCopyPath();
        const QByteArray previous = "[QZT]\r\nVersion=1.70\r\n";
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QVERIFY(WriteFileBytes(path, previous));

        // Nothing may be fetched: the closed port would fail the check otherwise.
        const QUrl nowhere(QStringLiteral("http://127.0.0.1:1/version_info.ini"));
        ScriptedDialogs dialogs;
        {
            const ReadOnlyFolder folder(QFileInfo(path).path());
            if (!folder.isReadOnly())
                QSKIP("mounting a read-only folder is not permitted here");
            UpdateCheck check(std::make_unique<UpdateDownload>(), nowhere, 2s);
            QVERIFY(!check.run(nullptr));
        }

        QCOMPARE(dialogs.messages.size(), 1);
        const MessageRequest &report = dialogs.messages.constFirst();
        QVERIFY(report.errorReport);
        QVERIFY2(
            report.text.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path))),
            qPrintable(report.text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), previous);
    }
};

MORVANE_TEST_MAIN(TestUpdateFolderFault)
#include "TestUpdateFolderFault.moc"
