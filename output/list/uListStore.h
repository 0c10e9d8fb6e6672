#pragma once
// The equation list: the SQLite file, its table TheList and the one editable
// record set over it with its current row. Qt Core and Sql only; the commands
// and the window that use it live beside it in output/list.

#include "output/list/ListRow.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <chrono>

class QSqlError;
class QSqlQuery;
class TListTableModel;

// Every failure throws std::runtime_error with SQLite's message and, on a line
// of its own, the file's path in quotes; the record set is then left as it was
// (a failed edit stays pending, a failed delete leaves the row, a failed insert
// adds nothing, a failed open leaves the store closed, to be opened again).
class TListStore : public QObject {
    Q_OBJECT
public:
    // ReadOnly opens the file the way SQLite does when it may not write to it.
    enum class Access { ReadWrite, ReadOnly };

    // How long an operation waits for another program's lock on the file.
    static constexpr std::chrono::milliseconds BusyTimeout{3000};

    explicit TListStore(QObject *parent = nullptr);
    ~TListStore() override;

    // Connects to the file; a missing file is created (with any missing
    // folders above it) and given the table, except when opened ReadOnly,
    // where a missing file is an error. Then reads the record set; a TheList
    // without the five columns is an error. Only for a closed store.
    void open(const QString &filePath, Access access = Access::ReadWrite);
    bool isOpen() const;

    // The record set the grid shows; null until open() succeeded.
    TListTableModel *model() const;
    int rowCount() const;

    int currentRow() const; // -1 when the list is empty
    ListRow currentValues() const;
    // Moving to another row first writes a pending edit; if that fails the
    // current row stays where it is.
    void setCurrentRow(int row);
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
    QList<ListRow> rows();                // all rows in order; leaves the last one current
    // Writes a pending edit and closes the connection (program end).
    void close();

    // For tests: a shorter wait for a lock, from the next open() on.
    void setBusyTimeout(std::chrono::milliseconds timeout) { m_busyTimeout = timeout; }

signals:
    void currentRowChanged(int row);
    void stateChanged(); // rows, pending edit or current row changed

private:
    void connectTo(Access access, bool creating);
    void dropConnection();
    void requireOpen() const;
    [[noreturn]] void fail(const QSqlError &error) const;
    void exec(const QString &statement);
    void run(QSqlQuery &query, const QString &statement, const QVariantList &values);
    qint64 insert(const ListRow &values);
    qint64 dataVersion();
    bool changedByOthers();
    void readAll(qint64 keepId, int fallbackRow);
    void moveTo(int row);
    int rowOfId(qint64 id) const;

    QString m_connectionName;
    QString m_filePath; // named in every failure
    std::chrono::milliseconds m_busyTimeout = BusyTimeout;
    QSqlDatabase m_database;
    TListTableModel *m_model = nullptr;
    int m_currentRow = -1;
    qint64 m_dataVersion = -1; // dataVersion() when the table was last read
    bool m_changing = false;   // inside an operation that adds, removes or re-reads rows
};
