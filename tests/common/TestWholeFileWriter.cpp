// The whole-file writer in two steps: opened before the bytes exist, the file
// changes only when they are committed, and a file that cannot be created is
// known at the first step.

#include "FileBytes.h"
#include "TestMain.h"
#include "common/WholeFileWriter.h"

#include <optional>
#include <stdexcept>

using Bytes = std::optional<QByteArray>;

class TestWholeFileWriter : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.isValid()); }

    void changesTheFileOnlyOnCommit_data()
    {
        QTest::addColumn<Bytes>("earlier");   // none: no file before
        QTest::addColumn<Bytes>("committed"); // none: dropped without a commit
        QTest::addColumn<Bytes>("expected");  // none: no file after
        const QByteArray bytes = "[QZT]\r\nVersion=1.80\r\n";
        QTest::addRow("new file, committed") << Bytes() << Bytes(bytes) << Bytes(bytes);
        QTest::addRow("new file, dropped") << Bytes() << Bytes() << Bytes();
        QTest::addRow("earlier file, committed") << Bytes("old") << Bytes(bytes) << Bytes(bytes);
        QTest::addRow("earlier file, committed empty") << Bytes("old") << Bytes("") << Bytes("");
        QTest::addRow("earlier file, dropped") << Bytes("old") << Bytes() << Bytes("old");
    }

    void changesTheFileOnlyOnCommit()
    {
        QFETCH(Bytes, earlier);
        QFETCH(Bytes, committed);
        QFETCH(Bytes, expected);
        const QString path = m_folder.filePath(QStringLiteral("version_info.ini"));
        if (earlier)
            QVERIFY(WriteFileBytes(path, *earlier));
        {
            WholeFileWriter writer(path);
            if (committed)
                writer.commit(*committed);
        }
        QFile file(path);
        QCOMPARE(file.exists(), expected.has_value());
        if (expected) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), *expected);
        }
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).size(), expected ? 1 : 0);
        file.close(); // Windows removes no open file
        QFile::remove(path);
    }

    void knowsAtOnceThatAFileCannotBeCreated()
    {
        const QString path = m_folder.filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(path));
        try {
            WholeFileWriter writer(path);
            QFAIL("a folder in the file's place was opened");
        } catch (const std::runtime_error &error) {
            const QString prefix = QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path));
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
        }
        QVERIFY(QFileInfo(path).isDir());
    }

    // Windows refuses to replace a read-only file or one another handle holds
    // open; the commit then fails with the reason and the file keeps its bytes.
    // (On Linux the folder decides, and those faults are made in tests/faults.)
    void aFileWindowsWillNotReplaceKeepsItsBytes_data()
    {
        QTest::addColumn<bool>("readOnly"); // else held open
        QTest::addRow("read-only file") << true;
        QTest::addRow("file held open") << false;
    }
    void aFileWindowsWillNotReplaceKeepsItsBytes()
    {
#ifndef Q_OS_WIN
        QSKIP("a file's own state keeps it from being replaced on Windows alone");
#else
        QFETCH(bool, readOnly);
        const QString path = m_folder.filePath(QStringLiteral("database.sdb.txt"));
        QVERIFY(WriteFileBytes(path, "old"));
        QFile held(path);
        if (readOnly)
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        else
            QVERIFY(held.open(QIODevice::ReadOnly));
        try {
            WriteWholeFile(path, "new");
            QFAIL("the file was replaced");
        } catch (const std::runtime_error &error) {
            const QString prefix = QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(path));
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
        }
        held.close();
        QCOMPARE(FileBytes(path), QByteArray("old"));
        QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"database.sdb.txt"});
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QVERIFY(QFile::remove(path));
#endif
    }

private:
    QTemporaryDir m_folder;
};

MORVANE_CORE_TEST_MAIN(TestWholeFileWriter)
#include "TestWholeFileWriter.moc"
