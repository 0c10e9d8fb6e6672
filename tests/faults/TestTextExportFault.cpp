// Save to TXT onto a full disk: the general error report names the file and
// the system's reason, the file saved there before keeps its contents and no
// partial file is left. Onto a FIFO that no program reads, it says so at once.

#include "FileSizeLimit.h"
#include "TestMain.h"
#include "app/fMain.h"
#include "common/WholeFileWriter.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/WindowCentring.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/stat.h>

class TestTextExportFault : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvane")); }

    void fullDiskKeepsTheSavedFile()
    {
        TfrmMain window;
        SetMainForm(&window);
        window.show();
        const QStringList coefficients = {"1", "-3", "2"};
        for (int number = 1; number <= coefficients.size(); ++number)
            window.findChild<QLineEdit *>(QStringLiteral("edtKVJ%1").arg(number))->setText(coefficients[number - 1]);
        auto *save = window.findChild<QPushButton *>(QStringLiteral("btnSaveToTXT"));
        QVERIFY(save);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quadratic.txt"));
        ScriptedDialogs dialogs;
        dialogs.answerFile(path);
        save->click();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        QVERIFY(before.size() > 16);

        dialogs.answerFile(path);
        {
            const FileSizeLimit fullDisk(16); // far less than the file needs
            save->click();
        }

        QCOMPARE(dialogs.messages.size(), 1);
        const MessageRequest &report = dialogs.messages.constFirst();
        QVERIFY(report.errorReport);
        QVERIFY2(
            report.text.startsWith(QStringLiteral("Cannot create file \"%1\".").arg(QDir::toNativeSeparators(path))),
            qPrintable(report.text));
        QCOMPARE(report.text, CannotCreateFileMessage(path, QStringLiteral("File too large.")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
        // No half-written temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("quadratic.txt")});
        SetMainForm(nullptr);
    }

    void fifoWithoutReaderIsRefused()
    {
        TfrmMain window;
        SetMainForm(&window);
        window.show();
        window.findChild<QLineEdit *>(QStringLiteral("edtKVJ1"))->setText(QStringLiteral("1"));
        window.findChild<QLineEdit *>(QStringLiteral("edtKVJ2"))->setText(QStringLiteral("-3"));
        window.findChild<QLineEdit *>(QStringLiteral("edtKVJ3"))->setText(QStringLiteral("2"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quadratic.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        ScriptedDialogs dialogs;
        dialogs.answerFile(path);
        window.findChild<QPushButton *>(QStringLiteral("btnSaveToTXT"))->click();

        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages.constFirst().errorReport);
        QCOMPARE(dialogs.messages.constFirst().text,
                 CannotCreateFileMessage(path, QStringLiteral("It is a pipe that no program is reading from.")));
        QVERIFY(!QFileInfo(path).isFile()); // still the FIFO, not replaced by a file
        SetMainForm(nullptr);
    }
};

MORVANE_TEST_MAIN(TestTextExportFault)
#include "TestTextExportFault.moc"
