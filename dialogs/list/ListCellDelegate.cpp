#include "dialogs/list/ListCellDelegate.h"

#include <QLineEdit>

QWidget *TListCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editor)) {
        auto *self = const_cast<TListCellDelegate *>(this);
        connect(lineEdit, &QLineEdit::textEdited, self, [self, lineEdit] { emit self->commitData(lineEdit); });
    }
    return editor;
}
