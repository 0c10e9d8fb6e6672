#pragma once

#include <QSqlTableModel>

// The record set over TheList: every row and column of the table, edits held
// until the store writes them. Its vertical header is the grid's row
// indicator: a triangle on the current row, a pencil while it has an edit
// pending, a star on a new row.
class TListTableModel : public QSqlTableModel {
    Q_OBJECT
public:
    TListTableModel(QObject *parent, const QSqlDatabase &database);

    void setIndicatorRow(int row);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    QString selectStatement() const override;

private:
    int m_indicatorRow = -1;
};
