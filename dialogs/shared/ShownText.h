#pragma once
// The text a control shows, for whoever reads a window's controls by their
// names: the main window's pages, their result body and their insight.

#include <QString>

class QWidget;

// The text a label or a line edit shows; empty for any other control and for none.
QString ShownText(const QWidget *control);
