#include "dialogs/list/ListCellDelegate.h"

#include <QLineEdit>
#include <QPainter>
#include <limits>

QWidget *TListCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editor)) {
        // A text longer than an edit field takes by default (another program's) is not cut short.
        lineEdit->setMaxLength(std::numeric_limits<int>::max());
        auto *self = const_cast<TListCellDelegate *>(this);
        connect(lineEdit, &QLineEdit::textEdited, self, [self, lineEdit] { emit self->commitData(lineEdit); });
    }
    return editor;
}

// The style frames the focused cell only after a key moved the focus, and
// faintly on the row's highlight; this frame shows from the start, in the
// colour of the row's text.
void TListCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell(option);
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);
    if (!(option.state & QStyle::State_HasFocus))
        return;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}
