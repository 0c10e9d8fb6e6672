/*
 * Closes the window on Escape; a null window or any other key does nothing.
 */
#include "dialogs/shared/CloseOnEscape.h"

#include <QWidget>

void CloseOnEscape(QWidget *window, int key)
{
    if (window && key == Qt::Key_Escape)
        window->close();
}
