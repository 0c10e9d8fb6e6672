/*
 * Tests TListStore and AddResultToList against real SQLite files, each test in a fresh temporary
 * folder that init makes and cleanup removes. ScriptedDialogs records prompts and messages and
 * supplies queued answers. OtherConnection plays another program: it reads what reached the file
 * and changes, deletes or locks rows behind the store's back. Errors are observed the way the
 * windows see them, through reportedError, and their text carries the file path on a second line,
 * as namingFile builds it.
 */
#include "TestMain.h"

#include "ListFixture.h"
#include "common/list/ListDate.h"
#include "common/list/ListTableModel.h"
#include "common/list/uListStore.h"
#include "dialogs/list/uListCommands.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"

#include <QProcess>
#include <QStandardPaths>

using Morvane::Kind;

namespace {
// These are result bodies as the windows pass them, one string per line; the stored Solution is
// these lines joined by withCrLf.
const QStringList QuadraticBody = {"QUADRATIC EQUATION:", "1X\u00B2-3X+2=0", "", "SOLUTIONS:", "X1=2.00", "X2=1.00"};
const QStringList Inverse4Body = {"MATRIX 4x4:",
                                  "|1|0|0|0|",
                                  "|0|2|0|0|",
                                  "|0|0|4|0|",
                                  "|0|0|0|5|",
                                  "",
                                  "INVERSE MATRIX:",
                                  "|1.00|0.00|0.00|0.00|",
                                  "|0.00|0.50|0.00|0.00|",
                                  "|0.00|0.00|0.25|0.00|",
                                  "|0.00|0.00|0.00|0.20|"};

// Each line, the last one included, gets CRLF: {"a", "b"} gives "a\r\nb\r\n", and an empty list
// gives an empty string.
QString withCrLf(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + "\r\n";
    return text;
}

// Runs an operation the way the windows do and returns the error report's text ("" when none came).
QString reportedError(const std::function<void()> &operation)
{
    ScriptedDialogs dialogs;
    RunReportingErrors(nullptr, operation);
    // Only the first message marked as an error report counts; other messages, such as plain error
    // boxes, are passed over.
    for (const MessageRequest &message : dialogs.messages)
        if (message.errorReport)
            return message.text;
    return QString();
}

enum class Fault { ReadOnlyFile, LockedByOther };
enum class Operation { Add, Post, Delete };
// What meets a row that another program deleted.
enum class OnGoneRow { PostAnEdit, Delete, MoveOnWithAnEdit, AddWithAnEdit };

// Builds message, a newline, then the quoted path with the platform's separators, which is the
// form every file error report takes.
QString namingFile(const QString &message, const QString &path)
{
    return message + "\n\"" + QDir::toNativeSeparators(path) + "\"";
}
} // namespace

class TestListStore : public QObject {
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QString m_path;

private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Morvane")); }

    void init()
    {
        m_dir = new QTemporaryDir;
        m_path = m_dir->filePath("database.sdb");
    }
    void cleanup() { delete m_dir; }

    void firstStartCreatesFoldersFileAndEmptyTable()
    {
        // A fresh account may have no Documents folder yet: both levels are made.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = documents + "/Morvane/database.sdb";
        // ListDatabasePath is Documents/Morvane/database.sdb, compared here with forward slashes.
        QCOMPARE(QDir::fromNativeSeparators(ListDatabasePath()), path);
#ifdef Q_OS_WIN // a Windows account always has its Documents folder
        QVERIFY(!QFileInfo::exists(documents + "/Morvane"));
#else
        QVERIFY(!QFileInfo::exists(documents));
#endif
        {
            TListStore store;
            OpenListDatabase(store);
            // An empty table gives no rows and no current row, shown as -1.
            QCOMPARE(store.rowCount(), 0);
            QCOMPARE(store.currentRow(), -1);
        }
        QVERIFY(QFileInfo(path).isFile());
        OtherConnection other(path);
        // SQLite keeps the statement as given, with its first two keywords in capitals.
        QCOMPARE(
            other.select("select sql from sqlite_master where name = 'TheList'"),
            (QList<QStringList>{{"CREATE TABLE TheList (ID Integer Primary Key, Name varchar(35), Type varchar(35), "
                                 "Date varchar(35), Solution Text)"}}));
        // The file's text encoding is checked along with the table's exact column types.
        QCOMPARE(other.select("pragma encoding"), (QList<QStringList>{{"UTF-8"}}));
        QVERIFY(other.rows().isEmpty());
        // An existing file is opened as it is.
        TListStore again;
        OpenListDatabase(again);
        QCOMPARE(again.rowCount(), 0);
    }

    void addStoresTheRow_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("body");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("type");
        // Caption and Type depend on the kind: equation, matrix and determinant kinds each have
        // their own caption, and the stored Type names the exact kind.
        QTest::addRow("quadratic named test")
            << Kind::Quadratic << "test" << QuadraticBody << "Add equation to the list"
            << "Quadratic Equation";
        QTest::addRow("inverse 4x4, eleven lines") << Kind::Inverse4 << "M" << Inverse4Body << "Add matrix to the list"
                                                   << "Inverse Matrix 4x4";
        QTest::addRow("determinant 3x3") << Kind::Determinant3 << "D" << QStringList{"DETERMINANT 3x3:"}
                                         << "Add determinant to the list"
                                         << "Determinant 3x3";
        QTest::addRow("name of one space") << Kind::System2 << " " << QStringList{"x"} << "Add equation to the list"
                                           << "2 Equations with 2 Unknowns";
        // 255 non-ASCII characters are stored whole although the column is declared varchar(35),
        // since SQLite does not enforce declared lengths. 255 is also the prompt's maxLength.
        QTest::addRow("name of 255 characters, stored whole")
            << Kind::Linear << QString(255, QChar(u'\u00E9')) << QStringList{"x"} << "Add equation to the list"
            << "Equation with 1 Unknown";
    }
    void addStoresTheRow()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, body);
        QFETCH(QString, caption);
        QFETCH(QString, type);
        TListStore store;
        store.open(m_path);
        ScriptedDialogs dialogs;
        dialogs.answerInput(name);
        // The stored date is taken between these two readings, so it matches one of them even if
        // the clock ticks to the next second during the add.
        const QString before = ListDateText(QDateTime::currentDateTime(), QLocale());
        AddResultToList(nullptr, store, kind, body);
        const QString after = ListDateText(QDateTime::currentDateTime(), QLocale());

        QCOMPARE(dialogs.inputs.size(), 1);
        QCOMPARE(dialogs.inputs[0].caption, caption);
        QCOMPARE(dialogs.inputs[0].label, "Name");
        QCOMPARE(dialogs.inputs[0].maxLength, 255);
        QVERIFY(dialogs.messages.isEmpty());
        const QList<QStringList> rows = OtherConnection(m_path).rows();
        QCOMPARE(rows.size(), 1);
        // The first row gets ID 1; columns 0 to 2 are ID, Name and Type, in OtherConnection::rows
        // order.
        QCOMPARE(rows[0].mid(0, 3), (QStringList{"1", name, type}));
        QVERIFY2(rows[0][3] == before || rows[0][3] == after, qPrintable(rows[0][3]));
        QCOMPARE(rows[0][4], withCrLf(body));
        // The record set was refreshed and shows the new row as the current one.
        QCOMPARE(store.rowCount(), 1);
        QCOMPARE(store.currentValues().name, name);
    }

    void addGivesIdsOneAndTwoAndKeepsThePendingEdit()
    {
        TListStore store;
        store.open(m_path);
        ScriptedDialogs dialogs;
        dialogs.answerInput(QStringLiteral("first"));
        AddResultToList(nullptr, store, Kind::Quadratic, QuadraticBody);
        // An edit of the first row is written before the second add.
        store.model()->setData(store.model()->index(0, TListTableModel::NameColumn), "first, renamed");
        dialogs.answerInput(QStringLiteral("second"));
        AddResultToList(nullptr, store, Kind::Inverse4, Inverse4Body);

        const QList<QStringList> rows = OtherConnection(m_path).rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].mid(0, 2), (QStringList{"1", "first, renamed"}));
        QCOMPARE(rows[1].mid(0, 2), (QStringList{"2", "second"}));
        // The new row, at index 1, becomes current, and the rename made before the add is no
        // longer pending.
        QCOMPARE(store.currentRow(), 1);
        QVERIFY(!store.hasPendingEdit());
    }

    void emptyNameOrCancelStoresNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("message");
        // Cancel stores nothing and shows no message. An empty name shows an error whose first
        // word follows the kind's family.
        QTest::addRow("cancel") << Kind::Cubic << std::optional<QString>() << "";
        QTest::addRow("empty equation name")
            << Kind::System3 << std::optional<QString>("") << "Equation not added. You must fill the name field.";
        QTest::addRow("empty determinant name") << Kind::Determinant4 << std::optional<QString>("")
                                                << "Determinant not added. You must fill the name field.";
        QTest::addRow("empty matrix name")
            << Kind::Inverse2 << std::optional<QString>("") << "Matrix not added. You must fill the name field.";
    }
    void emptyNameOrCancelStoresNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, message);
        TListStore store;
        store.open(m_path);
        ScriptedDialogs dialogs;
        dialogs.answerInput(answer);
        AddResultToList(nullptr, store, kind, {"x"});
        QCOMPARE(dialogs.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(dialogs.messages[0].text, message);
            QCOMPARE(dialogs.messages[0].title, "Error");
            QCOMPARE(dialogs.messages[0].buttons, int(mbOK));
        }
        QCOMPARE(store.rowCount(), 0);
        QVERIFY(OtherConnection(m_path).rows().isEmpty());
    }

    void dateTextHasNoTimeZone_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::addRow("German") << "de_DE"
                                << "14.12.26 09:30:12";
        QTest::addRow("US English") << "en_US"
                                    << "12/14/26 9:30:12 AM";
        QTest::addRow("British English") << "en_GB"
                                         << "14/12/2026 09:30:12";
    }
    void dateTextHasNoTimeZone()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const QDateTime moment(QDate(2026, 12, 14), QTime(9, 30, 12));
        // The locale's long time format carries a time-zone field ('t'), so the expected texts,
        // which have none, show that ListDateText leaves it out.
        QVERIFY(QLocale(locale).timeFormat(QLocale::LongFormat).contains('t'));
        QCOMPARE(ListDateText(moment, QLocale(locale)), expected);
    }

    void movingToAnotherRowWritesThePendingEditOfThatRowOnly()
    {
        CreateListFile(m_path, 3);
        TListStore store;
        store.open(m_path);
        // Opening a filled file makes the first row current.
        QCOMPARE(store.currentRow(), 0);
        store.next();
        store.model()->setData(store.model()->index(1, TListTableModel::NameColumn), "Edited");
        QVERIFY(store.hasPendingEdit());
        // The edit of row 2 is still only pending, so the file shows the old names.
        QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Row 2", "Row 3"}));
        // Moving to another row writes the pending edit of the row being left, and only that one.
        store.last();
        QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Edited", "Row 3"}));
        QCOMPARE(store.currentRow(), 2);
        QVERIFY(!store.hasPendingEdit());
    }

    void postWritesOnlyTheEditedFields()
    {
        CreateListFile(m_path, 2);
        TListStore store;
        store.open(m_path);
        store.model()->setData(store.model()->index(0, TListTableModel::NameColumn), "Mine");
        OtherConnection other(m_path);
        // Another program changes Type of the same row before the post, and the post must not
        // overwrite it.
        other.exec("update TheList set Type = 'Theirs' where ID = 1");
        store.post();
        // Name carries this store's edit and Type keeps the other program's value, so the update
        // wrote only the edited field.
        QCOMPARE(other.rows()[0].mid(1, 2), (QStringList{"Mine", "Theirs"}));
    }

    void refreshShowsWhatAnotherProgramChanged()
    {
        CreateListFile(m_path, 3);
        TListStore store;
        store.open(m_path);
        store.last();
        OtherConnection other(m_path);
        other.exec("delete from TheList where ID = 1");
        other.exec("update TheList set Name = 'Changed' where ID = 3");
        // After ID 1 is deleted and ID 3 renamed elsewhere, refresh shows two rows, and the
        // current one shows ID 3's new name.
        store.refresh();
        QCOMPARE(store.rowCount(), 2);
        QCOMPARE(store.currentValues().name, "Changed");
        // An add also shows the other program's rows along with the new one.
        other.exec("insert into TheList (Name) values ('Theirs')");
        // An add rereads the file too: 2 rows + 'Theirs' + 'Ours' = 4. 'Theirs' sits at index 2
        // before the new row, which becomes current.
        store.addRow({0, "Ours", "Cubic Equation", "", ""});
        QCOMPARE(store.rowCount(), 4);
        QCOMPARE(store.rows().at(2).name, "Theirs");
        QCOMPARE(store.currentValues().name, "Ours");
    }

    void rowsWritesThePendingEditAndLeavesTheLastRowCurrent()
    {
        CreateListFile(m_path, 3);
        TListStore store;
        store.open(m_path);
        // setSolution leaves a pending edit on the current row, the first one.
        store.setSolution("New\r\n");
        // rows() writes that edit before returning every row, and leaves the last row current.
        const QList<ListRow> rows = store.rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].solution, "New\r\n");
        QCOMPARE(rows[2].name, "Row 3");
        QCOMPARE(rows[2].id, 3);
        QCOMPARE(OtherConnection(m_path).rows()[0][4], "New\r\n");
        QCOMPARE(store.currentRow(), 2);
    }

    void closeWritesThePendingEdit()
    {
        CreateListFile(m_path, 2);
        {
            TListStore store;
            store.open(m_path);
            store.model()->setData(store.model()->index(0, TListTableModel::TypeColumn), "Changed");
            // close() writes the pending Type change, and the file is checked only after the store
            // is gone.
            store.close();
        }
        QCOMPARE(OtherConnection(m_path).rows()[0][2], "Changed");
    }

    void openFailureIsReported_data()
    {
        QTest::addColumn<QString>("relativePath");
        // "dir" puts a folder at the file's place, "file at folder" a file at its folder's place,
        // "locked" holds a list file locked until the first open has failed
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // its first line
        QTest::addColumn<QString>("named");   // the path on its second line
        // A plain file named Morvane stands where the folder must be made, so the report names
        // that folder rather than the list file.
        QTest::addRow("a file where the folder should be")
            << "Morvane/database.sdb" << QByteArray("file at folder") << "Cannot create the folder"
            << "Morvane";
        // Text that is not a SQLite database gives SQLite's own "file is not a database" message.
        QTest::addRow("file is not a database") << "database.sdb"
                                                << QByteArray("QUADRATIC EQUATION:\r\n1X+2=0\r\n"
                                                              "padding to pass the header size.....")
                                                << "file is not a database"
                                                << "database.sdb";
        QTest::addRow("table missing") << "database.sdb" << QByteArray("other table") << "no such table: TheList"
                                       << "database.sdb";
        // A TheList table lacking columns is reported by name, in the order Type, Date, Solution,
        // and its row is left as it was.
        QTest::addRow("TheList with other columns") << "database.sdb" << QByteArray("other columns")
                                                    << "The table TheList lacks these columns: Type, Date, Solution"
                                                    << "database.sdb";
        QTest::addRow("a folder where the file should be")
            << "database.sdb" << QByteArray("dir") << "The equation list is not a regular file"
            << "database.sdb";
        // Another connection holds an exclusive transaction on a one-row list throughout the first
        // open.
        QTest::addRow("locked by another program") << "database.sdb" << QByteArray("locked") << "database is locked"
                                                   << "database.sdb";
    }
    void openFailureIsReported()
    {
        QFETCH(QString, relativePath);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, named);
        const QString path = m_dir->filePath(relativePath);
        // Holds the lock for the first open and is reset before the second one.
        std::unique_ptr<OtherConnection> lock;
        if (content == "dir") {
            QVERIFY(QDir().mkpath(path));
        } else if (content == "file at folder") {
            QVERIFY(WriteFileBytes(QFileInfo(path).path()));
        } else if (content == "other table") {
            OtherConnection(path).exec("create table Other (ID Integer Primary Key)");
        } else if (content == "other columns") {
            OtherConnection other(path);
            other.exec("create table TheList (ID Integer Primary Key, Name varchar(35), Note Text)");
            other.exec("insert into TheList (Name, Note) values ('theirs', 'kept')");
        } else if (content == "locked") {
            CreateListFile(path, 1);
            lock = std::make_unique<OtherConnection>(path);
            QVERIFY(lock->exec("begin exclusive"));
        } else {
            QVERIFY(WriteFileBytes(path, content));
        }
        // These bytes are taken before the opens, so the last check can show that a failed open
        // left the file untouched.
        const QByteArray before = FileBytes(path);
        // A failed open leaves no connection behind to clash with the next one.
        QTest::failOnWarning(QRegularExpression("connection"));
        TListStore store;
        // With a 100 ms busy timeout the locked case fails soon instead of waiting on the lock.
        store.setBusyTimeout(std::chrono::milliseconds(100));
        const QString expected = message + "\n\"" + QDir::toNativeSeparators(m_dir->filePath(named)) + "\"";
        QCOMPARE(reportedError([&] { OpenListDatabase(store, path); }), expected);
        // A failed open leaves the store closed and empty.
        QVERIFY(!store.isOpen());
        QCOMPARE(store.rowCount(), 0);
        // Without an open list an add reports an error and shows no prompt.
        ScriptedDialogs dialogs;
        dialogs.answerInput(QStringLiteral("name"));
        // addRow on a store that is not open throws, and the throw comes back as one error report.
        RunReportingErrors(nullptr, [&] { store.addRow({0, "name", "Cubic Equation", "", ""}); });
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);

        // Opening again tries afresh: the same failure, or the list once the other program let go.
        lock.reset();
        // Only the locked case changes: with the lock gone, the second open succeeds, reports
        // nothing and shows the one row CreateListFile made.
        QCOMPARE(reportedError([&] { OpenListDatabase(store, path); }), content == "locked" ? QString() : expected);
        QCOMPARE(store.rowCount(), content == "locked" ? 1 : 0);
        if (content != "locked")
            QCOMPARE(FileBytes(path), before);
    }

    void writeFailureLeavesTheRecordSetAsItWas_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("message");
        const QString readOnly = QStringLiteral("attempt to write a readonly database");
        const QString locked = QStringLiteral("database is locked");
        QTest::addRow("read-only file: add") << Fault::ReadOnlyFile << Operation::Add << readOnly;
        QTest::addRow("read-only file: post") << Fault::ReadOnlyFile << Operation::Post << readOnly;
        QTest::addRow("read-only file: delete") << Fault::ReadOnlyFile << Operation::Delete << readOnly;
        QTest::addRow("locked by another program: add") << Fault::LockedByOther << Operation::Add << locked;
        QTest::addRow("locked by another program: post") << Fault::LockedByOther << Operation::Post << locked;
        QTest::addRow("locked by another program: delete") << Fault::LockedByOther << Operation::Delete << locked;
    }
    void writeFailureLeavesTheRecordSetAsItWas()
    {
        QFETCH(Fault, fault);
        QFETCH(Operation, operation);
        QFETCH(QString, message);
        CreateListFile(m_path, 2);
        TListStore store;
        store.setBusyTimeout(std::chrono::milliseconds(100));
        // The read-only fault comes from opening with Access::ReadOnly. The locked fault opens for
        // writing and then meets another connection's exclusive transaction.
        store.open(m_path, fault == Fault::ReadOnlyFile ? TListStore::Access::ReadOnly : TListStore::Access::ReadWrite);
        // Row 2, at index 1, is made current; it is the row that post and delete work on.
        store.next();
        if (operation == Operation::Post)
            store.model()->setData(store.model()->index(1, TListTableModel::NameColumn), "Edited");
        // For the read-only fault this connection stays idle. It is reset before the file is read
        // back, so any lock it holds is gone.
        auto other = std::make_unique<OtherConnection>(m_path);
        if (fault == Fault::LockedByOther)
            QVERIFY(other->exec("begin exclusive"));

        const QString reported = reportedError([&] {
            switch (operation) {
            case Operation::Add:
                store.addRow({0, "New", "Cubic Equation", "", "x\r\n"});
                break;
            case Operation::Post:
                store.post();
                break;
            case Operation::Delete:
                store.deleteCurrentRow();
                break;
            }
        });
        QCOMPARE(reported, message + "\n\"" + QDir::toNativeSeparators(m_path) + "\"");
        // The record set is as it was before the failed write: two rows with the second current,
        // and a failed post keeps its edit shown and pending.
        QCOMPARE(store.rowCount(), 2);
        QCOMPARE(store.currentRow(), 1);
        QCOMPARE(store.currentValues().name, operation == Operation::Post ? "Edited" : "Row 2");
        QCOMPARE(store.hasPendingEdit(), operation == Operation::Post);
        other.reset();
        // Neither fault changed the file.
        QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Row 2"}));

        if (fault == Fault::LockedByOther && operation == Operation::Post) {
            // Once the other program lets go, the edit that stayed pending is written.
            store.post();
            QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Edited"}));
        }
    }

    // Nothing else is lost: the record set is read afresh and lands on the row
    // after the one that is gone, and an add still adds its row.
    void editOrDeleteOfARowAnotherProgramDeletedIsReported_data()
    {
        // Row ID 2, current and possibly edited, is deleted by another program before each
        // operation. stored is what the file holds afterwards, and current is the row the store
        // lands on.
        QTest::addColumn<OnGoneRow>("operation");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("current");
        const QStringList others = {"Row 1", "Row 3"};
        QTest::addRow("post an edit") << OnGoneRow::PostAnEdit << others << "Row 3";
        QTest::addRow("delete") << OnGoneRow::Delete << others << "Row 3";
        QTest::addRow("move on with an edit") << OnGoneRow::MoveOnWithAnEdit << others << "Row 3";
        // An add still stores its row, which then becomes current, while the edit of the vanished
        // row is dropped.
        QTest::addRow("add with an edit") << OnGoneRow::AddWithAnEdit << QStringList{"Row 1", "Row 3", "New"} << "New";
    }
    void editOrDeleteOfARowAnotherProgramDeletedIsReported()
    {
        QFETCH(OnGoneRow, operation);
        QFETCH(QStringList, stored);
        QFETCH(QString, current);
        CreateListFile(m_path, 3);
        TListStore store;
        store.open(m_path);
        store.next();
        // A delete needs no edit; every other case leaves a name edit pending.
        if (operation != OnGoneRow::Delete)
            QVERIFY(store.model()->setData(store.model()->index(1, TListTableModel::NameColumn), "Edited"));
        QVERIFY(OtherConnection(m_path).exec("delete from TheList where ID = 2"));

        const QString reported = reportedError([&] {
            switch (operation) {
            case OnGoneRow::PostAnEdit:
                store.post();
                break;
            case OnGoneRow::Delete:
                store.deleteCurrentRow();
                break;
            case OnGoneRow::MoveOnWithAnEdit:
                store.last();
                break;
            case OnGoneRow::AddWithAnEdit:
                store.addRow({0, "New", "Cubic Equation", "", "x\r\n"});
                break;
            }
        });
        // Every case reports TListStore::RowGoneMessage, naming the file.
        QCOMPARE(reported, namingFile(TListStore::RowGoneMessage, m_path));
        QCOMPARE(OtherConnection(m_path).names(), stored);
        QCOMPARE(store.currentValues().name, current);
        // The edit of the vanished row is discarded rather than kept pending.
        QVERIFY(!store.hasPendingEdit());
        QStringList shown;
        for (const ListRow &row : store.rows())
            shown.append(row.name);
        // The record set, read afresh, shows the same names as the file.
        QCOMPARE(shown, stored);
    }

    // A file with no database in it, as a first start cut short leaves it, is a new list.
    void emptyFileIsANewList_data()
    {
        QTest::addColumn<bool>("journal"); // an empty journal beside it
        QTest::addColumn<TListStore::Access>("access");
        QTest::addRow("0 bytes") << false << TListStore::Access::ReadWrite;
        QTest::addRow("0 bytes and an empty journal") << true << TListStore::Access::ReadWrite;
        QTest::addRow("0 bytes, read only: an empty list") << false << TListStore::Access::ReadOnly;
    }
    void emptyFileIsANewList()
    {
        QFETCH(bool, journal);
        QFETCH(TListStore::Access, access);
        // WriteFileBytes with no content leaves a 0-byte file, and the journal case puts an empty
        // -journal file beside it.
        QVERIFY(WriteFileBytes(m_path));
        if (journal)
            QVERIFY(WriteFileBytes(m_path + "-journal"));
        TListStore store;
        // Opening reports no error in any row.
        QCOMPARE(reportedError([&] { store.open(m_path, access); }), QString());
        QCOMPARE(store.rowCount(), 0);
        QVERIFY(store.rows().isEmpty());
        if (access == TListStore::Access::ReadOnly) {
            // A read-only open leaves the empty file at 0 bytes.
            QCOMPARE(QFileInfo(m_path).size(), 0);
            return;
        }
        // A read-write open has created the table, so the first add gets ID 1.
        QCOMPARE(store.addRow({0, "first", "Cubic Equation", "", "x\r\n"}), 1);
        QCOMPARE(OtherConnection(m_path).names(), QStringList{"first"});
    }

    // Only the rows shown are read from the file, yet the record set holds them
    // all: moving, the last row and reading every row in order go past the rows
    // read so far, and a few huge solutions are read whole, one by one.
    void rowsAreReadAsTheyAreWanted()
    {
        const int count = 20000;
        CreateListFile(m_path, count);
        TListStore store;
        store.open(m_path);
        // rowCount counts only the rows fetched so far, which is fewer than the 20000 in the file.
        const int read = store.rowCount();
        QVERIFY2(read < count, "the whole table was read at open");
        // The last fetched row is not the table's last row, so isLastRow looks past what has been
        // read.
        store.setCurrentRow(read - 1);
        QVERIFY(!store.isLastRow(read - 1));
        store.next();
        // Row names follow IDs, so index read - 1 holds "Row read", and next() fetches "Row read +
        // 1".
        QCOMPARE(store.currentValues().name, QStringLiteral("Row %1").arg(read + 1));
        store.last();
        QCOMPARE(store.currentValues().name, QStringLiteral("Row %1").arg(count));
        QVERIFY(store.isLastRow(store.currentRow()));

        OtherConnection other(m_path);
        // Three solutions of 3 * 1024 * 1024 characters each.
        const QString huge(3 * 1024 * 1024, QChar(u'7'));
        for (int row = 0; row < 3; ++row)
            other.exec("insert into TheList (Name, Solution) values ('huge', ?)", {huge});
        store.refresh();
        QCOMPARE(store.rowCount(), count + 3);
        int visited = 0;
        qint64 previousId = 0;
        // forEachRow must visit every row in rising ID order with each solution whole: 3 MiB for
        // the huge rows and "Solution n\r\n" for the others.
        store.forEachRow([&](const ListRow &row) {
            QVERIFY(row.id > previousId);
            previousId = row.id;
            QCOMPARE(row.solution.size(),
                     row.name == "huge" ? huge.size() : QStringLiteral("Solution %1\r\n").arg(row.id).size());
            ++visited;
        });
        QCOMPARE(visited, count + 3);
        // After every row has been visited, the last one, at index count + 2, is current.
        QCOMPARE(store.currentRow(), count + 2);
    }

    void twoProgramsAddingAtOnceKeepAllRows()
    {
        // More rows than one fetch brings, so a half-read record set would hold a read lock.
        CreateListFile(m_path, 600);
        TListStore store;
        store.open(m_path);
        // This store stays open with its record set over the 600 rows while the other processes
        // write.
        store.addRow({0, "ours", "Cubic Equation", "", ""});
        const int count = 40;
        QProcess first;
        QProcess second;
        // Two ListAdder processes, started through LIST_ADDER, add 40 rows each at the same time,
        // named A1 to A40 and B1 to B40.
        first.start(LIST_ADDER, {m_path, QString::number(count), "A"});
        second.start(LIST_ADDER, {m_path, QString::number(count), "B"});
        for (QProcess *process : {&first, &second}) {
            // Each process gets up to two minutes, and a nonzero exit shows the error ListAdder
            // printed to stderr.
            QVERIFY(process->waitForFinished(120000));
            QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
        }
        const QStringList names = OtherConnection(m_path).names();
        // 600 created + 1 of ours + 2 * 40 = 681 rows, so no add was lost to a clash.
        QCOMPARE(names.size(), 600 + 1 + 2 * count);
        for (int row = 1; row <= count; ++row)
            QVERIFY(names.contains(QStringLiteral("A%1").arg(row)) && names.contains(QStringLiteral("B%1").arg(row)));
        store.refresh();
        // A refresh brings every one of those rows into the store.
        QCOMPARE(store.rowCount(), names.size());
    }
};

MORVANE_TEST_MAIN(TestListStore)
#include "TestListStore.moc"
