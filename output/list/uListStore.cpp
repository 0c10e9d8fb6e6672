#include "output/list/uListStore.h"

#include "output/list/ListTableModel.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <stdexcept>

namespace {
const QString CreateTableStatement = QStringLiteral(
    "create table TheList (ID Integer Primary Key, Name varchar(35), Type varchar(35), Date varchar(35), Solution Text)");
const QString SelectStatement = QStringLiteral("select * from TheList");
const QString InsertStatement = QStringLiteral("insert into TheList (Name, Type, Date, Solution) values (?, ?, ?, ?)");
const QString DeleteStatement = QStringLiteral("delete from TheList where ID = ?");

[[noreturn]] void failWith(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

// The message, then the path on a line of its own. The quotes end the text, so the
// full stop that the error report adds to a sentence does not join the file's name.
[[noreturn]] void failWith(const QString &message, const QString &path)
{
    failWith(message + QStringLiteral("\n\"") + QDir::toNativeSeparators(path) + QLatin1Char('"'));
}
} // namespace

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
    const bool creating = !file.exists();
    if (creating && access == Access::ReadOnly)
        failWith(QStringLiteral("The equation list does not exist"), filePath);
    // A fresh account may lack the Documents folder too, so every missing level is made.
    if (creating && !QDir().mkpath(file.path()))
        failWith(QStringLiteral("Cannot create the folder"), file.path());
    try {
        connectTo(access, creating);
    } catch (...) {
        // Closed again, so that a later open() starts afresh.
        dropConnection();
        throw;
    }
    connect(m_model, &QAbstractItemModel::dataChanged, this, &TListStore::stateChanged);
}

void TListStore::connectTo(Access access, bool creating)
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
    if (creating) {
        exec(QStringLiteral("pragma encoding = 'UTF-8'"));
        exec(CreateTableStatement);
    }
    m_model = new TListTableModel(this);
    readAll(0, 0);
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
    if (row == m_currentRow || row < 0 || row >= rowCount())
        return;
    // Leaving an unchanged new row (always the last one) drops it.
    dropUnchangedNewRow();
    row = qMin(row, rowCount() - 1);
    post();
    moveTo(row);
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
            bound.append(m_model->data(m_model->index(row, column)));
        }
        bound.append(id);
        QSqlQuery update(m_database);
        run(update, QStringLiteral("update TheList set %1 where ID = ?").arg(assignments.join(QStringLiteral(", "))),
            bound);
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
        run(remove, DeleteStatement, {m_model->values(row).id});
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
        readAll(currentValues().id, m_currentRow);
}

void TListStore::appendBlankRow()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    if (m_model->editIsNewRow())
        return;
    post();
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
    post();
    const bool othersWrote = changedByOthers();
    ListRow stored = values;
    stored.id = insert(values);
    if (othersWrote) {
        readAll(stored.id, rowCount());
    } else {
        // The new ID is the largest, so a re-read would show the row last.
        m_model->appendStoredRow(stored);
        moveTo(rowCount() - 1);
    }
    return stored.id;
}

QList<ListRow> TListStore::rows()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    post();
    QList<ListRow> result;
    result.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        result.append(m_model->values(row));
    moveTo(rowCount() - 1);
    return result;
}

void TListStore::close()
{
    if (!isOpen())
        return;
    post();
    dropConnection();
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
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    run(query, SelectStatement, {});
    const QSqlRecord record = query.record();
    QList<int> fields;
    QStringList missing;
    for (const QString &name : TListTableModel::ColumnNames()) {
        fields.append(record.indexOf(name));
        if (fields.last() < 0)
            missing.append(name);
    }
    // Another program's table of the same name would show as blank rows.
    if (!missing.isEmpty())
        failWith(QStringLiteral("The table TheList lacks these columns: %1").arg(missing.join(QStringLiteral(", "))),
                 m_filePath);
    QList<ListRow> rows;
    while (query.next())
        rows.append({query.value(fields[0]).toLongLong(), query.value(fields[1]).toString(),
                     query.value(fields[2]).toString(), query.value(fields[3]).toString(),
                     query.value(fields[4]).toString()});
    // A failure part way leaves the record set as it was.
    if (query.lastError().isValid())
        fail(query.lastError());
    query.finish();
    m_dataVersion = version;
    m_model->setRows(std::move(rows));
    const int kept = rowOfId(keepId);
    moveTo(kept >= 0 ? kept : fallbackRow);
}

void TListStore::moveTo(int row)
{
    m_currentRow = rowCount() == 0 ? -1 : qBound(0, row, rowCount() - 1);
    m_model->setIndicatorRow(m_currentRow);
    emit currentRowChanged(m_currentRow);
    emit stateChanged();
}

int TListStore::rowOfId(qint64 id) const
{
    if (id <= 0)
        return -1;
    // Rows come in ascending ID order; new rows sit at the end, so search from there.
    for (int row = rowCount() - 1; row >= 0; --row)
        if (m_model->values(row).id == id)
            return row;
    return -1;
}
