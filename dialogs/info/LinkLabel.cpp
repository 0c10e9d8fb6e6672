/*
 * Sets the link look and hint once in the constructor, then opens the target through the shell on
 * a left-button release.
 */
#include "dialogs/info/LinkLabel.h"
#include "dialogs/shared/ShellOpen.h"


#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, const QString &hint, const QString &target, QWidget *parent)
    : QLabel(parent), m_target(target)
{
    // The address is the build's setting, shown as written, never as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    setToolTip(hint);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A press dragged off the label and released outside opens nothing; the base class gets every
    // release.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ShellOpen(m_target);
    QLabel::mouseReleaseEvent(event);
}
