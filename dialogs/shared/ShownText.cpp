/*
 * A QLabel's or QLineEdit's text, found by cast; a null control fails both casts, giving empty.
 */
#include "dialogs/shared/ShownText.h"

#include <QLabel>
#include <QLineEdit>

QString ShownText(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *field = qobject_cast<const QLineEdit *>(control))
        return field->text();
    return QString();
}
