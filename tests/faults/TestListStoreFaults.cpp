// The equation list when its file fails under the running program: a full disk,
// the file deleted, overwritten with text or replaced by another file. Each ends
// in SQLite's message naming the file and no crash, and the rows already stored
// stay. And a list's place taken by something that is not a regular file.

#include "FileSizeLimit.h"
#include "TestMain.h"
#include "output/list/uListStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <sys/stat.h>

namespace {

ListRow Row(const QString &name, const QString &solution = QStringLiteral("LINEAR EQUATION:\r\n2X-3=0\r\n"))
{
    return {0, name, QStringLiteral("Linear Equation"), QStringLiteral("15.12.2026 03:40:00"), solution};
}

QStringList NamesIn(TListStore &store)
{
    QStringList names;
    for (const ListRow &row : store.rows())
        names << row.name;
    return names;
}

// The message of the runtime error an action throws, or an empty text when it throws none.
template <typename Action>
QString FailureOf(Action action)
{
    try {
        action();
    } catch (const std::runtime_error &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// SQLite's message alone on the first line, without Qt's words for the step that
// failed ("Unable to fetch row"), and the file in quotes on the second.
bool IsSqliteMessageNaming(const QString &failure, const QString &path)
{
    const QStringList lines = failure.split(u'\n');
    return lines.size() == 2 && !lines[0].isEmpty() && !lines[0].contains(QStringLiteral("Unable to")) &&
           lines[1] == u'"' + QDir::toNativeSeparators(path) + u'"';
}

enum class Change { Deleted, Overwritten, Replaced };
// What stands at the list's place.
enum class Place { Pipe, Device, LinkToDevice, LinkToNothing, Folder, LinkToList };

} // namespace

class TestListStoreFaults : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_path = m_dir->filePath(QStringLiteral("database.sdb"));
    }

    void fullDiskKeepsTheStoredRows()
    {
        TListStore store;
        store.open(m_path);
        store.addRow(Row(QStringLiteral("first")));
        store.addRow(Row(QStringLiteral("second")));

        QString failure;
        {
            // The file may not grow: a row bigger than any free page cannot be written.
            const FileSizeLimit fullDisk(static_cast<rlim_t>(QFile(m_path).size()));
            failure = FailureOf([&] { store.addRow(Row(QStringLiteral("third"), QString(20000, u'x'))); });
        }
        QVERIFY2(!failure.isEmpty(), "adding to a full disk must fail");
        qInfo("full disk: %s", qPrintable(failure));
        QVERIFY2(IsSqliteMessageNaming(failure, m_path), qPrintable(failure));

        store.refresh();
        QCOMPARE(NamesIn(store), QStringList({"first", "second"}));
        store.addRow(Row(QStringLiteral("after")));
        store.close();

        TListStore reopened;
        reopened.open(m_path);
        QCOMPARE(NamesIn(reopened), QStringList({"first", "second", "after"}));
    }

    void changedFileEndsInAMessage_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addRow("deleted") << Change::Deleted;
        QTest::addRow("overwritten with text") << Change::Overwritten;
        QTest::addRow("replaced by a text file") << Change::Replaced;
    }

    void changedFileEndsInAMessage()
    {
        QFETCH(Change, change);
        TListStore store;
        store.open(m_path);
        store.addRow(Row(QStringLiteral("stored")));

        const QByteArray text = "QUADRATIC EQUATION:\r\n1X+2=0\r\n";
        if (change == Change::Deleted || change == Change::Replaced)
            QVERIFY(QFile::remove(m_path));
        if (change == Change::Overwritten || change == Change::Replaced) {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadWrite)); // overwrites in place when the file is still there
            QVERIFY(file.write(text.repeated(200)) > 0);
        }

        const QString failure = FailureOf([&] {
            store.refresh();
            store.addRow(Row(QStringLiteral("added afterwards")));
        });
        QVERIFY2(!failure.isEmpty(), "a changed file must not take rows silently");
        qInfo("%s: %s", QTest::currentDataTag(), qPrintable(failure));
        QVERIFY2(IsSqliteMessageNaming(failure, m_path), qPrintable(failure));
    }

    // Refused before SQLite opens it: a pipe would keep the open waiting for
    // ever, a device gives no database, and a link to nothing would be followed
    // and a new file made where it points. A link to a list is a list.
    void notARegularFileIsRefused_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addRow("a pipe") << Place::Pipe;
        QTest::addRow("a device") << Place::Device;
        QTest::addRow("a link to a device") << Place::LinkToDevice;
        QTest::addRow("a link to nothing") << Place::LinkToNothing;
        QTest::addRow("a folder") << Place::Folder;
        QTest::addRow("a link to a list: opened") << Place::LinkToList;
    }

    void notARegularFileIsRefused()
    {
        QFETCH(Place, place);
        QString path = m_path;
        const QString elsewhere = m_dir->filePath(QStringLiteral("elsewhere.sdb"));
        switch (place) {
        case Place::Pipe:
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        case Place::Device:
            path = QStringLiteral("/dev/null");
            break;
        case Place::LinkToDevice:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
            break;
        case Place::LinkToNothing:
            QVERIFY(QFile::link(elsewhere, path));
            break;
        case Place::Folder:
            QVERIFY(QDir().mkdir(path));
            break;
        case Place::LinkToList: {
            TListStore list;
            list.open(elsewhere);
            list.addRow(Row(QStringLiteral("kept")));
            QVERIFY(QFile::link(elsewhere, path));
            break;
        }
        }
        for (const TListStore::Access access : {TListStore::Access::ReadWrite, TListStore::Access::ReadOnly}) {
            TListStore store;
            const QString failure = FailureOf([&] { store.open(path, access); });
            if (place == Place::LinkToList) {
                QCOMPARE(failure, QString());
                QCOMPARE(NamesIn(store), QStringList{"kept"});
                continue;
            }
            QCOMPARE(failure, QStringLiteral("The equation list is not a regular file\n\"") +
                                  QDir::toNativeSeparators(path) + u'"');
            QVERIFY(!store.isOpen());
        }
        QCOMPARE(QFileInfo::exists(elsewhere), place == Place::LinkToList);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

MORVANE_CORE_TEST_MAIN(TestListStoreFaults)
#include "TestListStoreFaults.moc"
