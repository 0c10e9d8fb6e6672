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
const QString InsertStatement =
    QStringLiteral("insert into TheList (Name, Type, Date, Solution) values (?, ?, ?, ?)");

[[noreturn]] void failWith(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}
} // namespace

TListStore::TListStore(QObject *parent)
    : QObject(parent)
    , m_connectionName(QStringLiteral("TheList-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

TListStore::~TListStore()
{
    delete m_model;
    m_model = nullptr;
    m_database = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void TListStore::open(const QString &filePath, Access access)
{
    const QFileInfo file(filePath);
    const bool creating = !file.exists();
    // Only the list's own folder is created, not the folders above it.
    if (creating && !file.dir().exists() && !QDir().mkdir(file.path()))
        failWith(QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(file.path())));

    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(filePath);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (access == Access::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_database.setConnectOptions(options);
    if (!m_database.open())
        fail(m_database.lastError());

    // The lock is held only during each transaction, so other programs can use the file between them.
    exec(QStringLiteral("pragma locking_mode = normal"));
    if (creating) {
        exec(QStringLiteral("pragma encoding = 'UTF-8'"));
        exec(CreateTableStatement);
    }

    auto *model = new TListTableModel(this, m_database);
    if (!model->select()) {
        const QSqlError error = model->lastError();
        delete model;
        fail(error);
    }
    m_model = model;
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        m_model->setIndicatorRow(m_currentRow);
        emit stateChanged();
    });
    readAll(-1, 0);
}

bool TListStore::isOpen() const { return m_model != nullptr; }

TListTableModel *TListStore::model() const { return m_model; }

int TListStore::rowCount() const { return m_model ? m_model->rowCount() : 0; }

int TListStore::columnOf(const QString &columnName) const
{
    return m_model ? m_model->fieldIndex(columnName) : -1;
}

int TListStore::currentRow() const { return m_currentRow; }

ListRow TListStore::currentValues() const
{
    return m_currentRow < 0 ? ListRow() : valuesAt(m_currentRow);
}

void TListStore::setCurrentRow(int row)
{
    requireOpen();
    // Views follow the rows the store itself adds and removes; their echoes are not moves.
    if (m_changing)
        return;
    const QScopedValueRollback<bool> changing(m_changing, true);
    // Leaving an unchanged new row (always the last one) drops it.
    if (m_currentRow == m_newRow)
        dropUnchangedNewRow();
    row = qMin(row, rowCount() - 1);
    if (row < 0 || row == m_currentRow)
        return;
    if (hasPendingEdit()) {
        const qint64 targetId = idAt(row);
        post();
        const int target = rowOfId(targetId);
        if (target >= 0)
            moveTo(target);
        return;
    }
    moveTo(row);
}

void TListStore::first() { setCurrentRow(0); }
void TListStore::prior() { setCurrentRow(m_currentRow - 1); }
void TListStore::next() { setCurrentRow(m_currentRow + 1); }
void TListStore::last() { setCurrentRow(rowCount() - 1); }

bool TListStore::hasPendingEdit() const { return m_model && m_model->isDirty(); }

void TListStore::setSolution(const QString &solution)
{
    if (m_currentRow < 0)
        return;
    const QModelIndex cell = m_model->index(m_currentRow, columnOf(QStringLiteral("Solution")));
    if (cell.data().toString() != solution)
        m_model->setData(cell, solution);
}

void TListStore::post()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    dropUnchangedNewRow();
    if (!hasPendingEdit())
        return;
    const qint64 id = idAt(m_currentRow);
    const int row = m_currentRow;
    // On failure the model keeps the edit pending and the rows as they were.
    if (!m_model->submitAll())
        fail(m_model->lastError());
    m_newRow = -1;
    // A new row gets its ID only now; it is the largest one, so the last row.
    readAll(id, id == 0 ? rowCount() : row);
}

void TListStore::deleteCurrentRow()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    const int row = m_currentRow;
    if (row < 0)
        return;
    // A pending edit goes with the row; a new row was never written at all.
    m_model->revertAll();
    if (row == m_newRow) {
        m_newRow = -1;
        moveTo(row - 1);
        return;
    }
    m_model->removeRow(row);
    if (!m_model->submitAll()) {
        const QSqlError error = m_model->lastError();
        m_model->revertAll();
        fail(error);
    }
    readAll(-1, row);
}

void TListStore::refresh()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    post();
    selectAll(idAt(m_currentRow), m_currentRow);
}

void TListStore::appendBlankRow()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    if (m_newRow >= 0)
        return;
    post();
    const int row = rowCount();
    m_model->insertRow(row);
    m_newRow = row;
    moveTo(row);
}

qint64 TListStore::addRow(const ListRow &values)
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    post();
    QSqlQuery insert(m_database);
    insert.prepare(InsertStatement);
    for (const QString &value : {values.name, values.type, values.date, values.solution})
        insert.addBindValue(value);
    if (!insert.exec())
        fail(insert.lastError());
    const qint64 id = insert.lastInsertId().toLongLong();
    insert.finish();
    selectAll(id, rowCount());
    return id;
}

QList<ListRow> TListStore::rows()
{
    requireOpen();
    const QScopedValueRollback<bool> changing(m_changing, true);
    post();
    QList<ListRow> result;
    result.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        result.append(valuesAt(row));
    moveTo(rowCount() - 1);
    return result;
}

void TListStore::close()
{
    if (!isOpen())
        return;
    post();
    delete m_model;
    m_model = nullptr;
    m_currentRow = -1;
    m_database.close();
}

void TListStore::requireOpen() const
{
    if (!isOpen())
        failWith(QStringLiteral("The equation list is not open"));
}

void TListStore::fail(const QSqlError &error) const
{
    failWith(error.text().trimmed());
}

void TListStore::exec(const QString &statement)
{
    QSqlQuery query(m_database);
    if (!query.exec(statement))
        fail(query.lastError());
}

void TListStore::selectAll(qint64 keepId, int fallbackRow)
{
    if (!m_model->select())
        fail(m_model->lastError());
    readAll(keepId, fallbackRow);
}

void TListStore::readAll(qint64 keepId, int fallbackRow)
{
    // Reading every row finishes the statement, so no read lock stays on the
    // file between our own transactions.
    while (m_model->canFetchMore())
        m_model->fetchMore();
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

void TListStore::dropUnchangedNewRow()
{
    if (m_newRow < 0)
        return;
    const QSqlRecord record = m_model->record(m_newRow);
    for (int column = 0; column < record.count(); ++column)
        if (record.isGenerated(column))
            return;
    const QScopedValueRollback<bool> changing(m_changing, true);
    m_model->revertRow(m_newRow);
    m_newRow = -1;
    if (m_currentRow >= rowCount())
        moveTo(rowCount() - 1);
}

qint64 TListStore::idAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    return m_model->index(row, columnOf(QStringLiteral("ID"))).data().toLongLong();
}

int TListStore::rowOfId(qint64 id) const
{
    if (id <= 0)
        return -1;
    // Rows come in ascending ID order; new rows sit at the end, so search from there.
    for (int row = rowCount() - 1; row >= 0; --row)
        if (idAt(row) == id)
            return row;
    return -1;
}

ListRow TListStore::valuesAt(int row) const
{
    const QSqlRecord record = m_model->record(row);
    return {record.value(QStringLiteral("ID")).toLongLong(), record.value(QStringLiteral("Name")).toString(),
            record.value(QStringLiteral("Type")).toString(), record.value(QStringLiteral("Date")).toString(),
            record.value(QStringLiteral("Solution")).toString()};
}
