#pragma once

#include <QPlainTextEdit>

class QMimeData;

// The memo under the grid: the current row's solution, shown and edited.
// Laying out a line takes time that grows with its length, and a block of text
// is laid out whole: a line longer than EditableLineLength is therefore shown
// in pieces of its own, and the memo is then read-only, so that the breaks
// between the pieces never reach the list. Copying joins the pieces again.
class TSolutionMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype EditableLineLength = 256 * 1024;

    explicit TSolutionMemo(QWidget *parent);

    // Shows a solution whose lines end in CR LF.
    void showSolution(const QString &solution);
    // The text as the list keeps it, each line ended by CR LF.
    QString solution() const;
    bool showsPieces() const { return m_pieces; }

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    void showInPieces(const QString &text);

    bool m_pieces = false;
};
