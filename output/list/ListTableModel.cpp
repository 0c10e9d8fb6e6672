#include "output/list/ListTableModel.h"

#include <algorithm>
#include <exception>

namespace {
// Rows read for the grid at a time, and how many it keeps before it forgets them all.
constexpr int GridBlock = 128;
constexpr qsizetype GridRowsKept = 4096;
// IDs read each time the grid scrolls to the end of those read.
constexpr qsizetype IdsPerFetch = 4096;

QString *textField(ListRow &row, int column)
{
    switch (column) {
    case TListTableModel::NameColumn:
        return &row.name;
    case TListTableModel::TypeColumn:
        return &row.type;
    case TListTableModel::DateColumn:
        return &row.date;
    case TListTableModel::SolutionColumn:
        return &row.solution;
    }
    return nullptr;
}

QVariant field(const ListRow &row, int column)
{
    if (column == TListTableModel::IdColumn)
        return row.id == 0 ? QVariant() : QVariant(row.id);
    return TListTableModel::textOf(row, column);
}

// Laying out a cell's whole text would take as long as the text is long; the
// grid shows no more than its first characters anyway.
QVariant shown(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    if (text.size() <= TListTableModel::ShownCharacters)
        return value;
    return QString(text.first(TListTableModel::ShownCharacters) + QChar(u'\u2026'));
}
} // namespace

const QStringList &TListTableModel::ColumnNames()
{
    static const QStringList names = {"ID", "Name", "Type", "Date", "Solution"};
    return names;
}

QString TListTableModel::textOf(const ListRow &row, int column)
{
    return *textField(const_cast<ListRow &>(row), column);
}

TListTableModel::TListTableModel(TListRowSource &source, QObject *parent)
    : QAbstractTableModel(parent), m_source(source)
{
}

int TListTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size()) + (m_editIsNew ? 1 : 0);
}

int TListTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TListTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const int row = index.row();
    const int column = index.column();
    QVariant value;
    if (row == m_editRow) {
        value = field(m_edit, column);
    } else if (column == IdColumn) {
        value = m_ids.at(row);
    } else if (column == SolutionColumn) {
        // The grid does not show it; read only for whoever asks.
        try {
            value = values(row).solution;
        } catch (const std::exception &) {
            return QVariant();
        }
    } else if (const ListRow *cached = gridRow(row)) {
        value = field(*cached, column);
    } else {
        return QVariant();
    }
    return role == Qt::DisplayRole ? shown(value) : value;
}

bool TListTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == IdColumn)
        return false;
    if (m_editRow >= 0 && m_editRow != index.row())
        return false;
    const QString text = value.toString();
    if (m_editRow < 0) {
        // The edit starts from the whole row as the file holds it; one that cannot be read is not edited.
        ListRow whole;
        try {
            whole = values(index.row());
        } catch (const std::exception &) {
            return false;
        }
        if (textOf(whole, index.column()) == text)
            return true;
        m_editRow = index.row();
        m_edit = whole;
    } else if (textOf(m_edit, index.column()) == text) {
        return true;
    }
    *textField(m_edit, index.column()) = text;
    m_changedColumns |= 1u << index.column();
    emit dataChanged(index, index);
    updateIndicator(m_editRow);
    return true;
}

Qt::ItemFlags TListTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != IdColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant TListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < ColumnCount ? ColumnNames().at(section) : QVariant();
    if (section == m_editRow && m_editIsNew)
        return QStringLiteral("*");
    if (section != m_indicatorRow)
        return QString();
    return section == m_editRow && editChanged() ? QStringLiteral("\u270E") : QStringLiteral("\u25B6");
}

bool TListTableModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_allIdsRead && !m_editIsNew;
}

void TListTableModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The grid asks while it scrolls; a file that cannot be read now leaves the rows as they are.
    try {
        readMoreIds(IdsPerFetch, TListRowSource::Wait::Briefly);
    } catch (const std::exception &) {
    }
}

ListRow TListTableModel::values(int row) const
{
    if (row == m_editRow)
        return m_edit;
    const qint64 id = m_ids.at(row);
    if (!m_wholeRow || m_wholeRow->id != id) {
        const std::optional<ListRow> read = m_source.wholeRow(id);
        m_wholeRow = read ? *read : ListRow{id, {}, {}, {}, {}};
    }
    return *m_wholeRow;
}

void TListTableModel::prefetch(int row) const
{
    if (row < 0 || row >= rowCount())
        return;
    try {
        values(row);
    } catch (const std::exception &) {
        // Read again, and the failure reported, when the row is wanted.
    }
}

qint64 TListTableModel::idAt(int row) const
{
    return row >= 0 && row < m_ids.size() ? m_ids.at(row) : 0;
}

int TListTableModel::rowOfId(qint64 id) const
{
    if (id <= 0)
        return -1;
    const auto found = std::lower_bound(m_ids.cbegin(), m_ids.cend(), id);
    return found != m_ids.cend() && *found == id ? int(found - m_ids.cbegin()) : -1;
}

void TListTableModel::readMoreIds(qsizetype count, TListRowSource::Wait wait)
{
    if (m_allIdsRead)
        return;
    Q_ASSERT(!m_editIsNew);
    const std::optional<qint64> after = m_ids.isEmpty() ? std::nullopt : std::optional<qint64>(m_ids.last());
    // One more than wanted tells whether there are more, so that the last rows
    // and the news that they are the last come together.
    QList<qint64> ids = m_source.idsAfter(after, count < 0 ? count : count + 1, wait);
    const bool more = count >= 0 && ids.size() > count;
    if (more)
        ids.removeLast();
    if (ids.isEmpty()) {
        m_allIdsRead = true;
        return;
    }
    beginInsertRows(QModelIndex(), int(m_ids.size()), int(m_ids.size() + ids.size() - 1));
    m_ids.append(ids);
    m_allIdsRead = !more;
    endInsertRows();
}

void TListTableModel::readIdsThrough(int row)
{
    while (!m_allIdsRead && row >= m_ids.size())
        readMoreIds(std::max<qsizetype>(IdsPerFetch, row + 1 - m_ids.size()));
}

void TListTableModel::readAllIds()
{
    readMoreIds(-1);
}

void TListTableModel::restart(QList<qint64> ids, bool allRead)
{
    beginResetModel();
    m_ids = std::move(ids);
    m_allIdsRead = allRead;
    m_gridRows.clear();
    m_wholeRow.reset();
    m_editRow = -1;
    m_editIsNew = false;
    m_changedColumns = 0;
    endResetModel();
}

void TListTableModel::appendStoredRow(const ListRow &row)
{
    Q_ASSERT(m_allIdsRead && !m_editIsNew);
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_ids.append(row.id);
    remember(row);
    endInsertRows();
}

void TListTableModel::removeStoredRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    const qint64 id = m_ids.takeAt(row);
    m_gridRows.remove(id);
    if (m_wholeRow && m_wholeRow->id == id)
        m_wholeRow.reset();
    endRemoveRows();
}

void TListTableModel::appendNewRow()
{
    Q_ASSERT(m_allIdsRead);
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_editRow = int(m_ids.size());
    m_editIsNew = true;
    m_edit = ListRow();
    m_changedColumns = 0;
    endInsertRows();
}

void TListTableModel::editWritten(qint64 id)
{
    const int row = m_editRow;
    if (row < 0)
        return;
    if (m_editIsNew) {
        // The new row becomes a stored one in the same place.
        m_edit.id = id;
        m_ids.append(id);
    }
    remember(m_edit);
    m_editRow = -1;
    m_editIsNew = false;
    m_changedColumns = 0;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    updateIndicator(row);
}

void TListTableModel::cancelEdit()
{
    const int row = m_editRow;
    if (row < 0)
        return;
    const bool wasNew = m_editIsNew;
    if (wasNew)
        beginRemoveRows(QModelIndex(), row, row);
    m_editRow = -1;
    m_editIsNew = false;
    m_changedColumns = 0;
    if (wasNew) {
        endRemoveRows();
        return;
    }
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    updateIndicator(row);
}

void TListTableModel::setIndicatorRow(int row)
{
    const int previous = m_indicatorRow;
    m_indicatorRow = row;
    updateIndicator(previous);
    updateIndicator(row);
}

const ListRow *TListTableModel::gridRow(int row) const
{
    const qint64 id = m_ids.at(row);
    if (const auto found = m_gridRows.constFind(id); found != m_gridRows.cend())
        return &*found;
    const int first = row - row % GridBlock;
    const int last = int(std::min<qsizetype>(first + GridBlock, m_ids.size())) - 1;
    QList<ListRow> read;
    try {
        read = m_source.gridRowsBetween(m_ids.at(first), m_ids.at(last));
    } catch (const std::exception &) {
        // Shown blank for now, and read again when next painted.
        return nullptr;
    }
    if (m_gridRows.size() + GridBlock > GridRowsKept)
        m_gridRows.clear();
    // Both in ascending ID order; a row another program deleted shows blank until the next refresh.
    auto next = read.cbegin();
    for (int at = first; at <= last; ++at) {
        const qint64 wanted = m_ids.at(at);
        while (next != read.cend() && next->id < wanted)
            ++next;
        m_gridRows.insert(wanted, next != read.cend() && next->id == wanted ? *next : ListRow{wanted, {}, {}, {}, {}});
    }
    return &*m_gridRows.constFind(id);
}

// The grid's fields of a row this program wrote, and the row whole, so that neither is read again.
void TListTableModel::remember(const ListRow &row)
{
    m_wholeRow = row;
    ListRow gridFields = row;
    gridFields.solution.clear();
    m_gridRows.insert(row.id, gridFields);
}

void TListTableModel::updateIndicator(int row)
{
    if (row >= 0 && row < rowCount())
        emit headerDataChanged(Qt::Vertical, row, row);
}
