#pragma once
// The controls of one page, as the main window works with them.

#include "solvers/KindTable.h"

#include <QList>

class CoefficientEdit;
class QLabel;
class QLineEdit;
class QWidget;

struct PageControls {
    Morvane::Kind kind;
    QWidget *page = nullptr;
    QList<CoefficientEdit *> inputs;     // in field number order
    QList<QLineEdit *> resultFields;     // inverse pages: the read-only result grid
    QList<QLabel *> labels;              // every label of the page, in number order
    QList<QWidget *> resultArea;         // inverse pages: result fields and the lower brackets
    QLabel *resultAreaCaption = nullptr; // inverse pages: the label beside the result grid
};
