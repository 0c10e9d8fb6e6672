#include "app/ChromeBand.h"

#include <QApplication>
#include <QEvent>

ChromeBand::ChromeBand(QWidget *window) : QWidget(window)
{
    // The colour behind text fields: white under a light theme, dark under a dark one.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    TakeDesktopColours();
}

bool ChromeBand::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A new desktop palette reaches a band as a change of the colours it
    // inherits; taking the same window colour again changes nothing, so this ends.
    if (event->type() == QEvent::PaletteChange)
        TakeDesktopColours();
    return handled;
}

// The main window holds the page colour in its window colour, which the band
// and its controls would inherit: they take the desktop's instead, and every
// other colour as inherited, which is the desktop's.
void ChromeBand::TakeDesktopColours()
{
    const QPalette desktop = QApplication::palette(this);
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setBrush(group, QPalette::Window, desktop.brush(group, QPalette::Window));
    setPalette(colours);
}
