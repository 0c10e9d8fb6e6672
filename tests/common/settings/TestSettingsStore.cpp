/*
 * Tests SettingsStore directly, on a fresh INI path in a temporary folder for each test. Opening
 * read-only never creates a file, while opening for writing creates it on the first write.
 * Integers round-trip across the full 32-bit range, and stored text counts as a number only when
 * it parses as one. A write produces the bytes QSettings would and drops damaged or oversized
 * contents. Unwritable locations give a null store, while a write failing after opening throws
 * with the key's name.
 */
#include "FileBytes.h"
#include "TestMain.h"
#include "ThrownMessage.h"

#include "common/settings/SettingsStore.h"

#include <QStandardPaths>
#include <climits>

class TestSettingsStore : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Inside a Morvane subfolder that init does not create.
    QString m_path;

    void writeFile(const QByteArray &contents)
    {
        // QTemporaryDir makes only its own folder, so the Morvane subfolder is made here before
        // the bytes are written.
        QDir().mkpath(QFileInfo(m_path).path());
        QVERIFY(WriteFileBytes(m_path, contents));
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(QStringLiteral("Morvane/Morvane.ini"));
    }

    void defaultIsAnIniFileInTheConfigurationFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("the registry key is used on Windows");
#endif
        const SettingsLocation location = SettingsLocation::Default();
        QCOMPARE(location.format, QSettings::IniFormat);
        // Elsewhere the default is Morvane/Morvane.ini under the generic configuration folder.
        QCOMPARE(location.path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                    QStringLiteral("/Morvane/Morvane.ini"));
    }

    void missingStoreIsCreatedByTheFirstWrite()
    {
        const SettingsLocation location = SettingsLocation::IniFile(m_path);
        // A missing file gives a null store rather than an empty one.
        QVERIFY(!SettingsStore::OpenReadOnly(location));
        QVERIFY(!QFileInfo::exists(m_path)); // looking creates nothing
        {
            auto store = SettingsStore::OpenForWriting(location);
            QVERIFY(store);
            QVERIFY(!store->ValueExists("Top"));
            store->WriteInteger("Top", 5);
        }
        // The first write made both the Morvane folder and the file.
        QVERIFY(QFileInfo(m_path).isFile());
        const auto store = SettingsStore::OpenReadOnly(location);
        QVERIFY(store);
        QVERIFY(store->ValueExists("Top"));
        QVERIFY(!store->ValueExists("Left"));
    }

    void writtenNumbersReadBack_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addRow("zero") << 0;
        QTest::addRow("minus one") << -1;
        QTest::addRow("white") << 16777215;
        // INT_MIN and INT_MAX check that the ends of the 32-bit range are neither clipped nor
        // rejected.
        QTest::addRow("smallest") << INT_MIN;
        QTest::addRow("largest") << INT_MAX;
    }

    void writtenNumbersReadBack()
    {
        QFETCH(qint32, value);
        const SettingsLocation location = SettingsLocation::IniFile(m_path);
        // Each call opens its own store, so the value comes back from a fresh read of the file.
        SettingsStore::OpenForWriting(location)->WriteInteger("Background Color", value);
        QCOMPARE(SettingsStore::OpenReadOnly(location)->ReadInteger("Background Color"), value);
    }

    void storedTextReadsAsNumberOnlyWhenItIsOne_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint32>("value");
        QTest::addRow("number") << QByteArray("123") << true << 123;
        QTest::addRow("negative number") << QByteArray("-40") << true << -40;
        // Surrounding quotes are accepted, since QSettings reads quoted INI text as the plain
        // string.
        QTest::addRow("quoted number") << QByteArray("\"7\"") << true << 7;
        QTest::addRow("text") << QByteArray("maroon") << false << 0;
        QTest::addRow("empty") << QByteArray("") << false << 0;
        QTest::addRow("fraction") << QByteArray("1.5") << false << 0;
        // 2147483648 is INT_MAX + 1, and -2147483649 is INT_MIN - 1; both are numbers, but neither
        // fits a qint32.
        QTest::addRow("above 32 bits") << QByteArray("2147483648") << false << 0;
        QTest::addRow("below 32 bits") << QByteArray("-2147483649") << false << 0;
        // QSettings reads 1,2 as a list and @ByteArray(...) as bytes, and neither is a single
        // integer.
        QTest::addRow("comma list") << QByteArray("1,2") << false << 0;
        QTest::addRow("byte array") << QByteArray("@ByteArray(12)") << false << 0;
    }

    void storedTextReadsAsNumberOnlyWhenItIsOne()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, valid);
        QFETCH(qint32, value);
        writeFile("[General]\nTop=" + stored + "\n");
        const auto store = SettingsStore::OpenReadOnly(SettingsLocation::IniFile(m_path));
        QVERIFY(store);
        // The key exists even when its text is invalid; only ReadInteger rejects it.
        QVERIFY(store->ValueExists("Top"));
        // Starts at 0, so a rejected read, which throws before the assignment, leaves the expected
        // 0.
        qint32 read = 0;
        const QString error = ThrownMessage([&] { read = store->ReadInteger("Top"); });
        QCOMPARE(error, valid ? QString() : QStringLiteral("Invalid data type for 'Top'"));
        QCOMPARE(read, value);
    }

    // A write keeps the file's other contents and writes the text QSettings
    // itself writes for it, byte for byte.
    void writeGivesTheTextQSettingsWrites_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        // An empty stored text means neither file exists beforehand, so both writes create theirs
        // from nothing.
        QTest::addRow("new file") << QByteArray() << "Top" << QVariant(5);
        QTest::addRow("replaced number") << QByteArray("[General]\nTop=1\nLeft=2\n") << "Top" << QVariant(-7);
        QTest::addRow("other sections and kinds")
            << QByteArray("[General]\nList=1,2\nQuoted=\" a; b \"\nBytes=@ByteArray(xy)\n\n[Other]\nKey=v\n")
            << "Background Color" << QVariant(128);
        QTest::addRow("text needing escapes")
            << QByteArray("[General]\nTop=3\n") << "Last Folder" << QVariant(QStringLiteral("/tmp/a b;c,d=e\u00e9@"));
    }

    void writeGivesTheTextQSettingsWrites()
    {
#ifdef Q_OS_WIN
        QSKIP("QSettings on Windows keeps a rewritten file's key order, which a copy of its keys cannot");
#endif
        QFETCH(QByteArray, stored);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        // The same file twice, so that QSettings writes one of them on its own.
        const QString direct = m_dir->filePath(QStringLiteral("direct.ini"));
        if (!stored.isEmpty()) {
            writeFile(stored);
            // The copy is made before the store writes, so both files start from the same bytes.
            QVERIFY(QFile::copy(m_path, direct));
        }
        const auto store = SettingsStore::OpenForWriting(SettingsLocation::IniFile(m_path));
        QVERIFY(store);
        // Integers go through WriteInteger and everything else through WriteText, matching the
        // QVariant that setValue receives.
        if (value.typeId() == QMetaType::Int)
            store->WriteInteger(name, value.toInt());
        else
            store->WriteText(name, value.toString());
        {
            // The scope ends the QSettings before the comparison, since its destructor writes the
            // file.
            QSettings settings(direct, QSettings::IniFormat);
            settings.setValue(name, value);
        }
        QFile ours(m_path);
        QFile theirs(direct);
        QVERIFY(ours.open(QIODevice::ReadOnly));
        QVERIFY(theirs.open(QIODevice::ReadOnly));
        QCOMPARE(ours.readAll(), theirs.readAll());
        // The store sees its own write without being reopened.
        QCOMPARE(store->ValueExists(name), true);
    }

    // A write keeps the other values of a sound file; over a damaged one it
    // writes its own value alone, so that nothing of the damage comes back,
    // and never a file too large to be read again.
    void writeKeepsOnlyASoundFilesValues_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("kept");
        // Sixteen sound bytes that every row starts with.
        const QByteArray top = "[General]\nTop=1\n";
        // The last row's list takes two bytes per item and stays under this limit as stored, but
        // it gains a byte per item when rewritten.
        const qsizetype largest = SettingsStore::LargestIniFile;
        QTest::addRow("sound, with a section") << top + "Other=kept\n[Section]\nKey=v\n"
                                               << QStringList{"Left", "Other", "Section/Key", "Top"};
        QTest::addRow("a list with an @ item") << top + "Junk=@x,y\n" << QStringList{"Left"};
        QTest::addRow("a section line cut short") << top + "[Gen\n" << QStringList{"Left"};
        QTest::addRow("a byte that is no UTF-8") << top + "Name=caf\xe9\n" << QStringList{"Left"};
        QTest::addRow("a control character") << top + "Name=a\x01z\n" << QStringList{"Left"};
        // Exactly LargestIniFile bytes, trailing spaces included, still counts as sound and is
        // kept.
        QTest::addRow("at the size limit") << top + QByteArray(largest - top.size(), ' ') << QStringList{"Left", "Top"};
        // One byte more, and the file's old values are dropped.
        QTest::addRow("over the size limit") << top + QByteArray(largest - top.size() + 1, ' ') << QStringList{"Left"};
        // QSettings writes the list 1,1,... back as "1, 1, ...".
        QTest::addRow("a rewrite that would pass the limit")
            << top + "Wide=" + QByteArray("1,").repeated(largest / 2 - top.size()) + "\n"
            << QStringList{"Left"};
    }

    void writeKeepsOnlyASoundFilesValues()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, kept);
        writeFile(stored);
        const auto store = SettingsStore::OpenForWriting(SettingsLocation::IniFile(m_path));
        QVERIFY(store);
        store->WriteInteger("Left", 2);
        // After the write, the file holds the kept keys plus Left, as QSettings itself reads them.
        QCOMPARE(QSettings(m_path, QSettings::IniFormat).allKeys(), kept);
        // This holds for every row, including the one whose rewrite would have grown past the
        // limit.
        QVERIFY(QFileInfo(m_path).size() <= SettingsStore::LargestIniFile);
        QCOMPARE(store->ReadInteger("Left"), 2);
    }

    // Rewrites of the same size in quick succession, where the file system's
    // clock may not tick between two of them: each is read back, by the
    // writing store and by a new one.
    void quickRewritesReadBack()
    {
        const SettingsLocation location = SettingsLocation::IniFile(m_path);
        const auto store = SettingsStore::OpenForWriting(location);
        QVERIFY(store);
        // Every value from 100 to 139 has three digits, so each rewrite leaves the file the same
        // size, and only its contents change.
        for (qint32 top = 100; top < 140; ++top) {
            store->WriteInteger("Top", top);
            QCOMPARE(store->ReadInteger("Top"), top);
            // A new store must also see the latest value, not an earlier one.
            QCOMPARE(SettingsStore::OpenReadOnly(location)->ReadInteger("Top"), top);
        }
    }

    void unwritableStoreCannotBeOpenedForWriting_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addRow("read-only file") << "read-only file";
        QTest::addRow("folder in the file's place") << "folder";
        QTest::addRow("file in the folder's place") << "file as folder";
    }

    void unwritableStoreCannotBeOpenedForWriting()
    {
        QFETCH(QString, obstacle);
        if (obstacle == "read-only file") {
            writeFile("[General]\nTop=1\n");
            // Read-only for the owner; the open that follows checks that the permission really
            // applies.
            QFile::setPermissions(m_path, QFileDevice::ReadOwner);
            if (QFile file(m_path); file.open(QIODevice::ReadWrite))
                QSKIP("this user may write read-only files");
        } else if (obstacle == "folder") {
            // mkpath on the file's own path leaves a folder where the INI file belongs.
            QVERIFY(QDir().mkpath(m_path));
        } else {
            // A plain file at the folder's path, so the folder can never be made.
            QVERIFY(WriteFileBytes(QFileInfo(m_path).path()));
        }
        // Each obstacle gives a null store, not a thrown error.
        QVERIFY(!SettingsStore::OpenForWriting(SettingsLocation::IniFile(m_path)));
    }

    void failedWriteThrows()
    {
        auto store = SettingsStore::OpenForWriting(SettingsLocation::IniFile(m_path));
        QVERIFY(store);
        // This first write creates the file, so the store is known to work before the file is
        // replaced.
        store->WriteInteger("Top", 1);
        // The file turns into a folder between opening and writing.
        QVERIFY(QFile::remove(m_path));
        QVERIFY(QDir().mkpath(m_path));
        // Unlike opening, a failed write throws, naming the key.
        QCOMPARE(ThrownMessage([&] { store->WriteInteger("Left", 2); }),
                 QStringLiteral("Failed to set data for 'Left'"));
    }
};

MORVANE_CORE_TEST_MAIN(TestSettingsStore)
#include "TestSettingsStore.moc"
