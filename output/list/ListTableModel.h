#pragma once

#include "output/list/ListRow.h"
#include "output/list/ListRowSource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <optional>

// The record set of the equation list: the IDs of the rows of TheList in
// ascending order, and at most one row with an edit pending (an existing row or
// a new one). Only the IDs are held: they are read from the first on, as far as
// the grid or the store needs them, and each row's fields are read when they
// are shown, a block at a time, into a small cache. The grid and the memo show
// it; the store writes the edit to the file and then tells the model what the
// table holds.
// Its vertical header is the grid's row indicator: a triangle on the current
// row, a pencil while it has an edit pending, a star on a new row.
class TListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { IdColumn, NameColumn, TypeColumn, DateColumn, SolutionColumn, ColumnCount };
    static const QStringList &ColumnNames(); // as in TheList
    // A cell shows at most this many characters of its text, then an ellipsis.
    static constexpr qsizetype ShownCharacters = 200;
    static QString textOf(const ListRow &row, int column); // not for IdColumn

    TListTableModel(TListRowSource &source, QObject *parent);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // DisplayRole gives a cell's text cut to ShownCharacters; EditRole the whole text.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Edits the row with the pending edit, or starts one; another row cannot be edited meanwhile.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // The grid reads more IDs as it scrolls to the end of those read.
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The whole row with its pending edit; a row another program deleted has
    // empty fields. Throws when the file cannot be read.
    ListRow values(int row) const;
    // Reads the whole row now, if the file can be read, so that values() has
    // it at hand later (the store's current row).
    void prefetch(int row) const;
    qint64 idAt(int row) const;   // 0 for a new row
    int rowOfId(qint64 id) const; // -1 when the record set does not hold it

    bool allIdsRead() const { return m_allIdsRead; }
    // These read more IDs from the file; each throws on a failure.
    void readMoreIds(qsizetype count, TListRowSource::Wait wait = TListRowSource::Wait::AsUsual);
    void readIdsThrough(int row); // until the row exists or every ID is read
    void readAllIds();
    // The record set read afresh: these IDs, all there are when allRead. Drops a pending edit.
    void restart(QList<qint64> ids, bool allRead);
    void appendStoredRow(const ListRow &row); // once every ID is read
    void removeStoredRow(int row);

    int editRow() const { return m_editRow; } // -1: no edit pending
    bool editIsNewRow() const { return m_editRow >= 0 && m_editIsNew; }
    bool editChanged() const { return m_changedColumns != 0; }
    bool columnChanged(int column) const { return m_changedColumns & (1u << column); }
    void appendNewRow(); // once every ID is read
    // The edit has been written; a new row now has the ID SQLite gave it.
    void editWritten(qint64 id);
    // Drops the pending edit; a new row goes with it.
    void cancelEdit();

    void setIndicatorRow(int row);

private:
    const ListRow *gridRow(int row) const;
    void remember(const ListRow &row);
    void updateIndicator(int row);

    TListRowSource &m_source;
    QList<qint64> m_ids;
    bool m_allIdsRead = true;
    // Name, Type and Date of rows shown lately, by ID, and the last whole row read.
    mutable QHash<qint64, ListRow> m_gridRows;
    mutable std::optional<ListRow> m_wholeRow;
    int m_editRow = -1;
    bool m_editIsNew = false;
    ListRow m_edit;
    unsigned m_changedColumns = 0;
    int m_indicatorRow = -1;
};
