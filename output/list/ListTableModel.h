#pragma once

#include "output/list/ListRow.h"

#include <QAbstractTableModel>
#include <QList>

// The record set of the equation list held in memory: the rows of TheList in
// the order they were read, and at most one row with an edit pending (an
// existing row or a new one). The grid and the memo show it; the store writes
// the edit to the file and then tells the model what the table holds.
// Its vertical header is the grid's row indicator: a triangle on the current
// row, a pencil while it has an edit pending, a star on a new row.
class TListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { IdColumn, NameColumn, TypeColumn, DateColumn, SolutionColumn, ColumnCount };
    static const QStringList &ColumnNames(); // as in TheList

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Edits the row with the pending edit, or starts one; another row cannot be edited meanwhile.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    ListRow values(int row) const; // with its pending edit

    void setRows(QList<ListRow> rows); // drops a pending edit
    void appendStoredRow(const ListRow &row);
    void removeStoredRow(int row);

    int editRow() const { return m_editRow; } // -1: no edit pending
    bool editIsNewRow() const { return m_editRow >= 0 && m_editIsNew; }
    bool editChanged() const { return m_changedColumns != 0; }
    bool columnChanged(int column) const { return m_changedColumns & (1u << column); }
    void appendNewRow();
    // The edit has been written; a new row now has the ID SQLite gave it.
    void editWritten(qint64 id);
    // Drops the pending edit; a new row goes with it.
    void cancelEdit();

    void setIndicatorRow(int row);

private:
    void updateIndicator(int row);

    QList<ListRow> m_rows;
    int m_editRow = -1;
    bool m_editIsNew = false;
    ListRow m_edit;
    unsigned m_changedColumns = 0;
    int m_indicatorRow = -1;
};
