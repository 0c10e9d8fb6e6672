#include "output/list/uListStore.h"

#include "output/list/ListTableModel.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {
const QString CreateTableStatement = QStringLiteral(
    "create table TheList (ID Integer Primary Key, Name varchar(35), Type varchar(35), Date varchar(35), Solution Text)");
const QString ColumnsStatement = QStringLiteral("select * from TheList limit 0");
const QString InsertStatement = QStringLiteral("insert into TheList (Name, Type, Date, Solution) values (?, ?, ?, ?)");
const QString DeleteStatement = QStringLiteral("delete from TheList where ID = ?");
const QString WholeRowsStatement =
    QStringLiteral("select ID, Name, Type, Date, Solution from TheList where ID between ? and ? order by ID");

// IDs read at open and at each re-read, before the grid asks for more.
constexpr qsizetype FirstIds = 4096;
// Rows read at a time when every row is read, and the amount of text after
// which a block ends early, so that a few huge solutions are not all in memory.
constexpr int RowsPerBlock = 256;
constexpr qsizetype CharactersPerBlock = 4 * 1024 * 1024;
// How long what the grid reads while it paints waits for another program's
// lock: its cells stay blank for a moment rather than the window waiting.
constexpr std::chrono::milliseconds BriefWait{50};

[[noreturn]] void failWith(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// The edit or delete of a row that is no longer in the file.
class RowGoneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The message, then the path on a line of its own. The quotes end the text, so the
// full stop that the error report adds to a sentence does not join the file's name.
QString namingPath(const QString &message, const QString &path)
{
    return message + QStringLiteral("\n\"") + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

[[noreturn]] void failWith(const QString &message, const QString &path)
{
    failWith(namingPath(message, path));
}

// While it lives, the connection waits only briefly for another program's lock.
class BriefLockWait {
public:
    BriefLockWait(const QSqlDatabase &database, std::chrono::milliseconds usual) : m_database(database), m_usual(usual)
    {
        setWait(BriefWait);
    }
    ~BriefLockWait() { setWait(m_usual); }

private:
    void setWait(std::chrono::milliseconds wait)
    {
        QSqlQuery query(m_database);
        query.exec(QStringLiteral("pragma busy_timeout = %1").arg(wait.count()));
    }

    QSqlDatabase m_database;
    std::chrono::milliseconds m_usual;
};

ListRow RowOf(const QSqlQuery &query, bool withSolution)
{
    return {query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), withSolution ? query.value(4).toString() : QString()};
}
} // namespace

const QString TListStore::RowGoneMessage =
    QStringLiteral("This row no longer exists in the list (another program may have changed the list).");

TListStore::TListStore(QObject *parent)
    : QObject(parent), m_connectionName(QStringLiteral("TheList-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

TListStore::~TListStore()
{
    dropConnection();
}

void TListStore::open(const QString &filePath, Access access)
{
    Q_ASSERT(!isOpen());
    m_filePath = filePath;
    const QFileInfo file(filePath);
    // Looked at before SQLite opens it: a pipe would keep the open waiting, a
    // device gives no database, and a link to nothing would be followed and a
    // new file made where it points.
    if ((file.exists() || file.isSymLink()) && !file.isFile())
        failWith(QStringLiteral("The equation list is not a regular file"), filePath);
    const bool creating = !file.exists();
    if (creating && access == Access::ReadOnly)
        failWith(QStringLiteral("The equation list does not exist"), filePath);
    // A fresh account may lack the Documents folder too, so every missing level is made.
    if (creating && !QDir().mkpath(file.path()))
        failWith(QStringLiteral("Cannot create the folder"), file.path());
    try {
        connectTo(access);
    } catch (...) {
        // Closed again, so that a later open() starts afresh.
        dropConnection();
        throw;
    }
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TListStore::stateChanged);
    // The grid reads more rows as it scrolls: the row after the current one may now be known.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TListStore::stateChanged);
}

void TListStore::connectTo(Access access)
{
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(m_filePath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeout.count());
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_database.setConnectOptions(options);
    if (!m_database.open())
        fail(m_database.lastError());

    // The file is locked only during each transaction, so other programs can use it between them.
    exec(QStringLiteral("pragma locking_mode = normal"));
    const bool empty = pageCount() == 0;
    if (empty && access == Access::ReadWrite)
        createTableIfEmpty();
    m_model = new TListTableModel(*this, this);
    if (empty && access == Access::ReadOnly) {
        // Nothing to read, and nothing may be made.
        m_dataVersion = dataVersion();
        return;
    }
    checkColumns();
    readAll(0, 0);
}

// A file that holds no database yet is a new list: a missing one, or one that a
// first start cut short left empty (SQLite has rolled back whatever it had
// begun). The table and the file's first contents are one transaction, so
// that a kill at any moment leaves either this again or the whole new list.
void TListStore::createTableIfEmpty()
{
    exec(QStringLiteral("begin immediate"));
    try {
        // Another program may have made the list meanwhile (the transaction has
        // begun the file's first page, so its schema tells, not its size).
        QSqlQuery schema(m_database);
        run(schema, QStringLiteral("select count(*) from sqlite_master"), {});
        const bool stillEmpty = schema.next() && schema.value(0).toLongLong() == 0;
        schema.finish();
        if (stillEmpty) {
            exec(QStringLiteral("pragma encoding = 'UTF-8'"));
            exec(CreateTableStatement);
        }
        exec(QStringLiteral("commit"));
    } catch (...) {
        QSqlQuery rollback(m_database);
        rollback.exec(QStringLiteral("rollback"));
        throw;
    }
}

qint64 TListStore::pageCount()
{
    QSqlQuery query(m_database);
    run(query, QStringLiteral("pragma page_count"), {});
    return query.next() ? query.value(0).toLongLong() : 0;
}

void TListStore::checkColumns()
{
    QSqlQuery query(m_database);
    run(query, ColumnsStatement, {});
    const QSqlRecord record = query.record();
    QStringList missing;
    for (const QString &name : TListTableModel::ColumnNames())
        if (record.indexOf(name) < 0)
            missing.append(name);
    // Another program's table of the same name would show as blank rows.
    if (!missing.isEmpty())
        failWith(QStringLiteral("The table TheList lacks these columns: %1").arg(missing.join(QStringLiteral(", "))),
                 m_filePath);
}

void TListStore::dropConnection()
{
    delete m_model;
    m_model = nullptr;
    m_currentRow = -1;
    m_database = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool TListStore::isOpen() const
{
    return m_model != nullptr;
}

TListTableModel *TListStore::model() const
{
    return m_model;
}

int TListStore::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

int TListStore::currentRow() const
{
    return m_currentRow;
}

ListRow TListStore::currentValues() const
{
    return m_currentRow < 0 ? ListRow() : m_model->values(m_currentRow);
}

void TListStore::setCurrentRow(int row)
{
    requireOpen();
    // Views follow the rows the store itself adds and removes; their echoes are not moves.
    if (m_changing)
        return;
    const QScopedValueRollback<bool> changing(m_changing, true);
    if (row == m_currentRow || row < 0)
        return;
    m_model->readIdsThrough(row);
    if (row >= rowCount())
        return;
    // Leaving an unchanged new row (always the last one) drops it.
    dropUnchangedNewRow();
    row = qMin(row, rowCount() - 1);
    post();
    moveTo(row);
}

bool TListStore::isLastRow(int row) const
{
    return row == rowCount() - 1 && (!m_model || m_model->allIdsRead());
}

void TListStore::first()
{
    setCurrentRow(0);
}
void TListStore::prior()
{
    setCurrentRow(m_currentRow - 1);
}
void TListStore::next()
{
    setCurrentRow(m_currentRow + 1);
}
void TListStore::last()
{
    requireOpen();
    if (!m_changing)
        m_model->readAllIds();
    setCurrentRow(rowCount() - 1);
}

bool TListStore::hasPendingEdit() const
{
    return m_model && m_model->editRow() >= 0;
}

void TListStore::setSolution(const QString &solution)
{
    if (m_currentRow >= 0)
        m_model->setData(m_model->index(m_currentRow, TListTableModel::SolutionColumn), solution);
}

void TListStore::post()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    dropUnchangedNewRow();
    const int row = m_model->editRow();
    if (row < 0)
        return;
    const ListRow values = m_model->values(row);
    qint64 id = values.id;
    if (m_model->editIsNewRow()) {
        id = insert(values);
    } else {
        // Only the fields that were edited, so that the others keep what another program wrote meanwhile.
        QStringList assignments;
        QVariantList bound;
        for (int column = TListTableModel::NameColumn; column < TListTableModel::ColumnCount; ++column) {
            if (!m_model->columnChanged(column))
                continue;
            assignments.append(TListTableModel::ColumnNames().at(column) + QStringLiteral(" = ?"));
            bound.append(TListTableModel::textOf(values, column));
        }
        bound.append(id);
        QSqlQuery update(m_database);
        run(update, QStringLiteral("update TheList set %1 where ID = ?").arg(assignments.join(QStringLiteral(", "))),
            bound);
        if (update.numRowsAffected() == 0)
            rowGone(row);
    }
    m_model->editWritten(id);
    emit stateChanged();
}

void TListStore::deleteCurrentRow()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    const int row = m_currentRow;
    if (row < 0)
        return;
    // A pending edit goes with its row; a new row was never written at all.
    const bool newRow = m_model->editIsNewRow();
    if (!newRow) {
        QSqlQuery remove(m_database);
        run(remove, DeleteStatement, {m_model->idAt(row)});
        if (remove.numRowsAffected() == 0)
            rowGone(row);
    }
    m_model->cancelEdit();
    if (!newRow)
        m_model->removeStoredRow(row);
    moveTo(row);
}

void TListStore::refresh()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    post();
    // Everything this program wrote is already in the record set; only another program's changes need a re-read.
    if (changedByOthers())
        readAll(m_model->idAt(m_currentRow), m_currentRow);
}

void TListStore::appendBlankRow()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    if (m_model->editIsNewRow())
        return;
    post();
    // The new row goes after the last row of the list, so every ID must be known.
    m_model->readAllIds();
    m_model->appendNewRow();
    moveTo(rowCount() - 1);
}

void TListStore::dropUnchangedNewRow()
{
    if (!m_model || !m_model->editIsNewRow() || m_model->editChanged())
        return;
    const QScopedValueRollback<bool> changing(m_changing, true);
    m_model->cancelEdit();
    if (m_currentRow >= rowCount())
        moveTo(rowCount() - 1);
}

qint64 TListStore::addRow(const ListRow &values)
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    // An edit of a row another program deleted is lost, but the row being added is not.
    std::exception_ptr lostEdit;
    try {
        post();
    } catch (const RowGoneError &) {
        lostEdit = std::current_exception();
    }
    const bool othersWrote = changedByOthers();
    // The new row goes last, so every ID before it must be known.
    if (!othersWrote)
        m_model->readAllIds();
    ListRow stored = values;
    stored.id = insert(values);
    if (othersWrote) {
        readAll(stored.id, rowCount());
    } else {
        // The new ID is the largest, so a re-read would show the row last.
        m_model->appendStoredRow(stored);
        moveTo(rowCount() - 1);
    }
    if (lostEdit)
        std::rethrow_exception(lostEdit);
    return stored.id;
}

void TListStore::forEachRow(const std::function<void(const ListRow &)> &visit)
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    post();
    int position = 0;
    for (;;) {
        if (position >= rowCount()) {
            if (m_model->allIdsRead())
                break;
            m_model->readMoreIds(FirstIds);
            continue;
        }
        const int end = qMin(position + RowsPerBlock, rowCount());
        const auto [block, wholeRange] =
            wholeRowsBetween(m_model->idAt(position), m_model->idAt(end - 1), CharactersPerBlock);
        // Rows another program deleted meanwhile are passed over, and so are rows it put between ours.
        for (const ListRow &row : block) {
            while (position < end && m_model->idAt(position) < row.id)
                ++position;
            if (position < end && m_model->idAt(position) == row.id) {
                visit(row);
                ++position;
            }
        }
        if (wholeRange)
            position = end;
    }
    moveTo(rowCount() - 1);
}

QList<ListRow> TListStore::rows()
{
    QList<ListRow> result;
    forEachRow([&result](const ListRow &row) { result.append(row); });
    return result;
}

void TListStore::close()
{
    if (!isOpen())
        return;
    post();
    dropConnection();
}

QList<qint64> TListStore::idsAfter(std::optional<qint64> afterId, qsizetype count, Wait wait)
{
    std::optional<BriefLockWait> brief;
    if (wait == Wait::Briefly)
        brief.emplace(m_database, m_busyTimeout);
    QString statement = QStringLiteral("select ID from TheList");
    QVariantList bound;
    if (afterId) {
        statement += QStringLiteral(" where ID > ?");
        bound.append(*afterId);
    }
    statement += QStringLiteral(" order by ID");
    if (count >= 0) {
        statement += QStringLiteral(" limit ?");
        bound.append(count);
    }
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    run(query, statement, bound);
    QList<qint64> ids;
    if (count >= 0)
        ids.reserve(count);
    while (query.next())
        ids.append(query.value(0).toLongLong());
    if (query.lastError().isValid())
        fail(query.lastError());
    return ids;
}

QList<ListRow> TListStore::gridRowsBetween(qint64 firstId, qint64 lastId)
{
    const BriefLockWait brief(m_database, m_busyTimeout);
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    run(query, QStringLiteral("select ID, Name, Type, Date from TheList where ID between ? and ? order by ID"),
        {firstId, lastId});
    QList<ListRow> rows;
    while (query.next())
        rows.append(RowOf(query, false));
    if (query.lastError().isValid())
        fail(query.lastError());
    return rows;
}

std::optional<ListRow> TListStore::wholeRow(qint64 id)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    run(query, WholeRowsStatement, {id, id});
    if (query.next())
        return RowOf(query, true);
    if (query.lastError().isValid())
        fail(query.lastError());
    return std::nullopt;
}

std::pair<QList<ListRow>, bool> TListStore::wholeRowsBetween(qint64 firstId, qint64 lastId, qsizetype characters)
{
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    run(query, WholeRowsStatement, {firstId, lastId});
    QList<ListRow> rows;
    qsizetype read = 0;
    while (query.next()) {
        rows.append(RowOf(query, true));
        const ListRow &row = rows.last();
        read += row.name.size() + row.type.size() + row.date.size() + row.solution.size();
        if (read >= characters)
            return {rows, false};
    }
    if (query.lastError().isValid())
        fail(query.lastError());
    return {rows, true};
}

void TListStore::requireOpen() const
{
    if (!isOpen())
        failWith(QStringLiteral("The equation list is not open"));
}

void TListStore::fail(const QSqlError &error) const
{
    // SQLite's own words; Qt's name for the step that failed ("Unable to fetch row") tells the user nothing more.
    const QString message = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    failWith(message.trimmed(), m_filePath);
}

void TListStore::exec(const QString &statement)
{
    QSqlQuery query(m_database);
    run(query, statement, {});
}

void TListStore::run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        fail(query.lastError());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(query.lastError());
}

qint64 TListStore::insert(const ListRow &values)
{
    QSqlQuery query(m_database);
    run(query, InsertStatement, {values.name, values.type, values.date, values.solution});
    return query.lastInsertId().toLongLong();
}

qint64 TListStore::dataVersion()
{
    // SQLite counts the commits of other connections to the file, never our own.
    QSqlQuery query(m_database);
    run(query, QStringLiteral("pragma data_version"), {});
    return query.next() ? query.value(0).toLongLong() : -1;
}

bool TListStore::changedByOthers()
{
    return dataVersion() != m_dataVersion;
}

void TListStore::readAll(qint64 keepId, int fallbackRow)
{
    // Taken before reading, so that a commit made meanwhile is seen at the next refresh.
    const qint64 version = dataVersion();
    // Read far enough for the row to keep (or the fallback) to be among them, into a
    // list of its own: a failure part way leaves the record set as it was.
    QList<qint64> ids = idsAfter(std::nullopt, FirstIds + 1, Wait::AsUsual);
    bool allRead = ids.size() <= FirstIds;
    while (!allRead && ((keepId > 0 && ids.last() <= keepId) || ids.size() <= fallbackRow + 1)) {
        const qsizetype count = ids.size();
        ids.append(idsAfter(ids.last(), count, Wait::AsUsual));
        allRead = ids.size() < 2 * count;
    }
    // The one more than wanted, read to tell whether there are more, waits for the grid.
    if (!allRead)
        ids.removeLast();
    m_dataVersion = version;
    m_model->restart(std::move(ids), allRead);
    const int kept = m_model->rowOfId(keepId);
    moveTo(kept >= 0 ? kept : fallbackRow);
}

// The edit or delete of the row found nothing to change: the record set is read
// afresh, to show what the file holds now.
void TListStore::rowGone(int row)
{
    m_model->cancelEdit();
    readAll(0, row);
    throw RowGoneError(namingPath(RowGoneMessage, m_filePath).toStdString());
}

void TListStore::moveTo(int row)
{
    m_currentRow = rowCount() == 0 ? -1 : qBound(0, row, rowCount() - 1);
    m_model->prefetch(m_currentRow);
    m_model->setIndicatorRow(m_currentRow);
    emit currentRowChanged(m_currentRow);
    emit stateChanged();
}
