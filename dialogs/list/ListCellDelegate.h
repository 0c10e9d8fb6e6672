#pragma once

#include <QStyledItemDelegate>

// Grid cells whose typing reaches the record set at once, so the row counts as
// edited (and Post is possible) from the first keystroke, not only when the
// cell is left. The cell with the focus is framed in the row's text colour.
class TListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
