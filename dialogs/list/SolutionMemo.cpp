#include "dialogs/list/SolutionMemo.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace {
// A longer line wraps anywhere: looking for a word boundary in a line that has
// none takes time that grows with the square of its length.
constexpr qsizetype WordWrapLineLength = 10'000;
// The length of the pieces of a line too long to edit.
constexpr qsizetype PieceLength = 4096;
// Marks a block that goes on with the line of the block before it.
constexpr int GoesOnWithLine = QTextFormat::UserProperty + 1;

const QString PiecesNote =
    QStringLiteral("This solution has a line too long to edit here: it is shown whole, but cannot be changed.");

qsizetype LongestLine(const QString &text)
{
    qsizetype longest = 0;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text.at(at) == u'\n' || text.at(at) == u'\r') {
            longest = std::max(longest, at - start);
            start = at + 1;
        }
    }
    return longest;
}
} // namespace

TSolutionMemo::TSolutionMemo(QWidget *parent) : QPlainTextEdit(parent) {}

void TSolutionMemo::showSolution(const QString &solution)
{
    QString text = solution;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const qsizetype longest = LongestLine(text);
    m_pieces = longest > EditableLineLength;
    setReadOnly(m_pieces);
    setToolTip(m_pieces ? PiecesNote : QString());
    setAccessibleDescription(m_pieces ? PiecesNote : QString());
    setWordWrapMode(longest > WordWrapLineLength ? QTextOption::WrapAnywhere
                                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (m_pieces)
        showInPieces(text);
    else
        setPlainText(text);
}

QString TSolutionMemo::solution() const
{
    // The memo shows line ends as breaks; the list keeps them as CR LF.
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// Each piece a block of its own, so that only the blocks on screen are laid out.
void TSolutionMemo::showInPieces(const QString &text)
{
    setPlainText(QString());
    document()->setUndoRedoEnabled(false);
    QTextBlockFormat goesOn;
    goesOn.setProperty(GoesOnWithLine, true);
    QTextCursor cursor(document());
    // One edit, laid out once at its end.
    cursor.beginEditBlock();
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0)
            cursor.insertBlock(QTextBlockFormat());
        const QString &whole = lines.at(line);
        for (qsizetype at = 0; at < whole.size();) {
            qsizetype length = std::min(PieceLength, whole.size() - at);
            // Never between the two halves of a character.
            if (at + length < whole.size() && whole.at(at + length - 1).isHighSurrogate())
                --length;
            if (at > 0)
                cursor.insertBlock(goesOn);
            cursor.insertText(whole.mid(at, length));
            at += length;
        }
    }
    cursor.endEditBlock();
    document()->setUndoRedoEnabled(true);
    moveCursor(QTextCursor::Start);
}

QMimeData *TSolutionMemo::createMimeDataFromSelection() const
{
    if (!m_pieces)
        return QPlainTextEdit::createMimeDataFromSelection();
    const QTextCursor selection = textCursor();
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    QString text;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        // The break before a block is in the selection unless the selection begins in that block.
        if (block.position() > start && !block.blockFormat().boolProperty(GoesOnWithLine))
            text += QLatin1Char('\n');
        const int from = std::max(start, block.position()) - block.position();
        const int to = std::min(end, block.position() + block.length() - 1) - block.position();
        text += block.text().mid(from, to - from);
    }
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}
