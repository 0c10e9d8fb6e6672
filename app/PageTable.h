#pragma once
// How each of the eleven pages shows its problem, one row per kind. The page
// builder lays the controls out from these rows and numbers the labels in the
// order they appear here, row by row, as the control names run.

#include "solvers/KindTable.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class PageShape { Equations, Determinant, Inverse };

// One result line of an equation page: the unknown, its subscript ("" for none)
// and then the result label.
struct ResultLine {
    QString unknown;
    QString subscript;
};

struct PageLayout {
    Morvane::Kind kind;
    PageShape shape;
    int equationRows;           // equation pages: rows of fields, the fields split evenly over them
    QStringList captions;       // equation pages: the caption after each field of a row;
                                // matrix pages: the caption beside the (input) matrix
    std::vector<ResultLine> resultLines; // equation pages
    QString resultCaption;      // designed caption of the result labels
};

const std::vector<PageLayout> &PageLayouts(); // in kind-index order
const PageLayout &PageLayoutOf(Morvane::Kind kind);
