#pragma once
// Line breaking of the report's text boxes, in time linear in the text. The
// text is laid out in windows from a line start: each window's lines are kept
// except its last, which the window's end may have cut short, and the next
// window starts there. A text that fits one window is laid out in one piece;
// a longer one breaks in the same places, since a line's break depends only on
// the text from its start to just past its end.

#include "output/report/ReportStyle.h"

#include <QHash>
#include <QList>
#include <QTextLayout>
#include <memory>

// One line, as positions in the text.
struct ReportTextLine {
    qsizetype start = 0;
    qsizetype end = 0;  // before the line's '\n', if it has one
    qsizetype next = 0; // where the following line starts
};

// Lines laid out in one window: line i of the layout is lines[i].
struct ReportTextWindow {
    std::shared_ptr<const QTextLayout> layout;
    QList<ReportTextLine> lines;
};

// One line with the layout that draws it.
struct ReportLaidOutLine {
    ReportTextLine range;
    std::shared_ptr<const QTextLayout> layout;
    int index = 0; // the layout's line
};

class ReportTextBox;

// Short texts laid out whole before, for whoever lays out many boxes (the
// pager, a writer, the page view): a report repeats its labels and footer on
// every page, and many types, dates and solutions. Used from one thread.
class ReportTextCache {
public:
    // Every line of a text no longer than a first window.
    const ReportTextWindow &window(const QString &text, ReportStyle style, double widthUnits, Qt::Alignment alignment);

private:
    struct Key {
        QString text;
        ReportStyle style;
        double widthUnits;
        int alignment;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed)
        {
            return qHashMulti(seed, key.text, int(key.style), key.widthUnits, key.alignment);
        }
    };
    QHash<Key, ReportTextWindow> m_windows;
};

// Breaks a text (lines separated by '\n') into windows of lines, front to back.
class ReportTextBreaker {
public:
    // from: a line start (0, or a position of a line broken before on the same
    // text); widthUnits: the box's width in layout units.
    ReportTextBreaker(QString text, ReportStyle style, double widthUnits, Qt::Alignment alignment = Qt::AlignLeft,
                      qsizetype from = 0, ReportTextCache *cache = nullptr);

    const QString &text() const { return m_text; }
    ReportStyle style() const { return m_style; }
    // No line is left to break.
    bool atEnd() const { return m_atEnd; }
    // Where the next line starts.
    qsizetype position() const { return m_from; }
    // The next lines, at least one and at most maxLines; only before atEnd().
    ReportTextWindow next(int maxLines);

private:
    ReportTextWindow keep(ReportTextWindow window, qsizetype lineCount);

    QString m_text;
    ReportStyle m_style;
    double m_widthUnits;
    Qt::Alignment m_alignment;
    ReportTextCache *m_cache;
    qsizetype m_origin;
    qsizetype m_from;
    qsizetype m_lineCount = 0; // broken so far
    bool m_atEnd = false;
};

// Reads a text's lines from front to back, breaking a window more whenever it
// runs out; it holds only the lines broken and not yet taken, so it serves
// texts of any length.
class ReportLineCursor {
public:
    ReportLineCursor(QString text, ReportStyle style, double widthMm, qsizetype from = 0,
                     ReportTextCache *cache = nullptr);

    // Breaks lines until count of them lie ahead, or the text ends; returns
    // how many lie ahead, at most count.
    int available(int count);
    // The next count lines as a box of their own (its text: theirs, without
    // the line end after the last), which paints them as laid out here;
    // moves past them.
    std::shared_ptr<const ReportTextBox> take(int count);
    // Where the next line starts.
    qsizetype position() const;

private:
    ReportTextBreaker m_breaker;
    QList<ReportLaidOutLine> m_lines; // broken; those from m_first on are not taken yet
    qsizetype m_first = 0;
};
