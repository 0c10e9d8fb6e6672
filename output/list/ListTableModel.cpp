#include "output/list/ListTableModel.h"

namespace {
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
    return *textField(const_cast<ListRow &>(row), column);
}
} // namespace

const QStringList &TListTableModel::ColumnNames()
{
    static const QStringList names = {"ID", "Name", "Type", "Date", "Solution"};
    return names;
}

int TListTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TListTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TListTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return field(index.row() == m_editRow ? m_edit : m_rows.at(index.row()), index.column());
}

bool TListTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.column() == IdColumn)
        return false;
    if (m_editRow >= 0 && m_editRow != index.row())
        return false;
    const QString text = value.toString();
    if (data(index).toString() == text)
        return true;
    if (m_editRow < 0) {
        m_editRow = index.row();
        m_edit = m_rows.at(m_editRow);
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

ListRow TListTableModel::values(int row) const
{
    return row == m_editRow ? m_edit : m_rows.at(row);
}

void TListTableModel::setRows(QList<ListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_editRow = -1;
    m_changedColumns = 0;
    endResetModel();
}

void TListTableModel::appendStoredRow(const ListRow &row)
{
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_rows.append(row);
    endInsertRows();
}

void TListTableModel::removeStoredRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void TListTableModel::appendNewRow()
{
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    m_rows.append(ListRow());
    m_editRow = rowCount() - 1;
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
    if (m_editIsNew)
        m_edit.id = id;
    m_rows[row] = m_edit;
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
    m_editRow = -1;
    m_editIsNew = false;
    m_changedColumns = 0;
    if (wasNew) {
        removeStoredRow(row);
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

void TListTableModel::updateIndicator(int row)
{
    if (row >= 0 && row < rowCount())
        emit headerDataChanged(Qt::Vertical, row, row);
}
