#pragma once
// The equation list: the SQLite file, its table TheList and the one editable
// record set over it with its current row. Qt Core and Sql only; the commands
// and the window that use it live beside it in output/list.

#include "output/list/ListRow.h"
#include "output/list/ListRowSource.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <functional>

class QSqlError;
class QSqlQuery;
class TListTableModel;

// Every failure throws std::runtime_error with SQLite's message and, on a line
// of its own, the file's path in quotes; the record set is then left as it was
// (a failed edit stays pending, a failed delete leaves the row, a failed insert
// adds nothing, a failed open leaves the store closed, to be opened again).
// An edit or a delete of a row that another program deleted meanwhile throws
// RowGoneMessage (and the path) after the record set has been read afresh.
// The record set reads the file lazily (see TListTableModel): a row's fields
// are read when first shown, so they may already show another program's change.
class TListStore : public QObject, private TListRowSource {
    Q_OBJECT
public:
    static const QString RowGoneMessage;

    // ReadOnly opens the file the way SQLite does when it may not write to it.
    enum class Access { ReadWrite, ReadOnly };

    // How long an operation waits for another program's lock on the file.
    static constexpr std::chrono::milliseconds BusyTimeout{3000};

    explicit TListStore(QObject *parent = nullptr);
    ~TListStore() override;

    // Connects to the file; a missing file, or one that holds no database yet
    // (0 bytes, as a first start cut short leaves it), is made a new list: the
    // folders above it, the file and the table in one transaction, except when
    // opened ReadOnly, where a missing file is an error and an empty one an
    // empty list. Then reads the record set; a TheList without the five columns
    // is an error, and so is a path that is not a regular file (a folder, a
    // device, a pipe, a link to nothing), which is refused before it is opened.
    // Only for a closed store.
    void open(const QString &filePath, Access access = Access::ReadWrite);
    bool isOpen() const;

    // The record set the grid shows; null until open() succeeded.
    TListTableModel *model() const;
    int rowCount() const; // the rows read so far: the record set may hold more

    int currentRow() const; // -1 when the list is empty
    // Read from the file when not at hand (it is, once the row is current and
    // the file could be read then); throws when that fails.
    ListRow currentValues() const;
    // Moving to another row first writes a pending edit; if that fails the
    // current row stays where it is.
    void setCurrentRow(int row);
    // The record set's last row, also when not every row has been read yet.
    bool isLastRow(int row) const;
    void first();
    void prior();
    void next();
    void last();

    bool hasPendingEdit() const;
    void setSolution(const QString &solution); // edits the current row

    void post();
    void deleteCurrentRow();
    void refresh();
    void appendBlankRow(); // a new row that is dropped if left unchanged
    void dropUnchangedNewRow();
    qint64 addRow(const ListRow &values); // the new row becomes current; returns its ID
    // Writes a pending edit, then hands every row of the record set to visit,
    // whole and in order, reading them from the file a block at a time so that
    // they are never all in memory together; leaves the last row current.
    void forEachRow(const std::function<void(const ListRow &)> &visit);
    QList<ListRow> rows(); // forEachRow into one list
    // Writes a pending edit and closes the connection (program end).
    void close();

    // For tests: a shorter wait for a lock, from the next open() on.
    void setBusyTimeout(std::chrono::milliseconds timeout) { m_busyTimeout = timeout; }

signals:
    void currentRowChanged(int row);
    void stateChanged(); // rows, pending edit or current row changed

private:
    QList<qint64> idsAfter(std::optional<qint64> afterId, qsizetype count, Wait wait) override;
    QList<ListRow> gridRowsBetween(qint64 firstId, qint64 lastId) override;
    std::optional<ListRow> wholeRow(qint64 id) override;
    // Whole rows from firstId to lastId, in order, stopping after the one that
    // reaches characters; the flag tells whether the range was read to its end.
    std::pair<QList<ListRow>, bool> wholeRowsBetween(qint64 firstId, qint64 lastId, qsizetype characters);

    void connectTo(Access access);
    void createTableIfEmpty();
    qint64 pageCount();
    void checkColumns();
    void dropConnection();
    void requireOpen() const;
    [[noreturn]] void fail(const QSqlError &error) const;
    void exec(const QString &statement);
    void run(QSqlQuery &query, const QString &statement, const QVariantList &values);
    qint64 insert(const ListRow &values);
    qint64 dataVersion();
    bool changedByOthers();
    void readAll(qint64 keepId, int fallbackRow);
    [[noreturn]] void rowGone(int row);
    void moveTo(int row);

    QString m_connectionName;
    QString m_filePath; // named in every failure
    std::chrono::milliseconds m_busyTimeout = BusyTimeout;
    QSqlDatabase m_database;
    TListTableModel *m_model = nullptr;
    int m_currentRow = -1;
    qint64 m_dataVersion = -1; // dataVersion() when the table was last read
    bool m_changing = false;   // inside an operation that adds, removes or re-reads rows
};
