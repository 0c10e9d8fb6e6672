#include "output/list/ListTableModel.h"

TListTableModel::TListTableModel(QObject *parent, const QSqlDatabase &database)
    : QSqlTableModel(parent, database)
{
    setEditStrategy(OnManualSubmit);
    setTable(QStringLiteral("TheList"));
}

void TListTableModel::setIndicatorRow(int row)
{
    const int previous = m_indicatorRow;
    m_indicatorRow = row;
    for (const int section : {previous, row})
        if (section >= 0 && section < rowCount())
            emit headerDataChanged(Qt::Vertical, section, section);
}

QVariant TListTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Vertical || role != Qt::DisplayRole)
        return QSqlTableModel::headerData(section, orientation, role);
    // QSqlTableModel marks new rows "*" and rows marked for deletion "!".
    const QString mark = QSqlTableModel::headerData(section, orientation, role).toString();
    if (mark == QLatin1String("*"))
        return mark;
    if (section != m_indicatorRow)
        return QString();
    // Only the current row can have an edit pending.
    return isDirty() ? QStringLiteral("\u270E") : QStringLiteral("\u25B6");
}

QString TListTableModel::selectStatement() const
{
    return QStringLiteral("select * from TheList");
}
