#pragma once
// How a text box of the report breaks its text into lines, the same for the
// layout's measurement and for every output: at the text's line ends, and
// where a line is wider than the box, after the last word that fits or, when
// the line has no break point there, between any two characters. Lines follow
// each other at the style's line spacing; a box shows only the whole lines
// that fit its height. See ReportTextLines.h for how the lines are broken.

#include "output/report/ReportStyle.h"
#include "output/report/ReportTextLines.h"

#include <climits>
#include <vector>

class QPainter;

class ReportTextBox {
public:
    // text: lines separated by '\n'; widthMm: the box's width. The box keeps
    // the layout of its lines for painting; maxLines stops it after the lines
    // a box of fixed height can show, and one more to tell whether any are cut.
    // A cache lends the layouts of short texts laid out before.
    ReportTextBox(const QString &text, ReportStyle style, double widthMm, Qt::Alignment alignment = Qt::AlignLeft,
                  int maxLines = INT_MAX - 1, ReportTextCache *cache = nullptr);
    // Lines laid out before (their places in text).
    ReportTextBox(QString text, ReportStyle style, std::vector<ReportLaidOutLine> lines);
    ReportTextBox(const ReportTextBox &) = delete;
    ReportTextBox &operator=(const ReportTextBox &) = delete;

    const QString &text() const { return m_text; }
    int lineCount() const { return int(m_lines.size()); }
    // Where line i starts in the text, and where it ends before its line end.
    qsizetype lineStart(int line) const;
    qsizetype lineEnd(int line) const;
    // Line i without its line end.
    QString lineText(int line) const { return linesText(line, line + 1); }
    // The text of lines [first, end) without the line end after the last of them.
    QString linesText(int first, int end) const;

    // Paints the first lines, the first one's top at topLeft (layout units).
    void paint(QPainter &painter, const QPointF &topLeft, int lines) const;

private:
    QString m_text;
    double m_spacing; // layout units
    std::vector<ReportLaidOutLine> m_lines;
};

// The distance from one line's top to the next one's, in millimetres and in layout units.
double LineSpacingMm(ReportStyle style);
double LineSpacingUnits(ReportStyle style);

// How many whole lines of the style fit a box of the given height.
int WholeLinesIn(double heightMm, ReportStyle style);
