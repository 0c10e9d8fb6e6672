/*
 * Breaks text into lines of a given width with ReportTextBreaker. Each line keeps its range in the
 * text and the QTextLayout line it came from, and is painted at the style's fixed line spacing.
 * Each style's spacing is measured once from its font. WholeLinesIn turns a box's height into the
 * number of whole lines that fit, which callers pass as maxLines.
 */
#include "output/report/ReportTextBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <cmath>

double LineSpacingUnits(ReportStyle style)
{
    // The lambda runs once, so each font's metrics are measured only on the first call.
    static const std::array<double, 4> spacings = [] {
        std::array<double, 4> result{};
        for (ReportStyle each : {ReportStyle::Title, ReportStyle::Header, ReportStyle::Data, ReportStyle::Footer})
            result[static_cast<size_t>(each)] = QFontMetricsF(StyleFont(each)).lineSpacing();
        return result;
    }();
    return spacings[static_cast<size_t>(style)];
}

ReportTextBox::ReportTextBox(const QString &text, ReportStyle style, double widthMm, Qt::Alignment alignment,
                             int maxLines, ReportTextCache *cache)
    : m_text(text), m_spacing(LineSpacingUnits(style))
{
    ReportTextBreaker breaker(text, style, MmToLayoutUnits(widthMm), alignment, 0, cache);
    // Gathers up to maxLines + 1 lines. The extra line tells callers that text remains beyond what
    // fits. With maxLines 3, it asks for 4 and stops once 4 are held.
    while (!breaker.atEnd() && int(m_lines.size()) <= maxLines) {
        ReportTextWindow window = breaker.next(maxLines + 1 - int(m_lines.size()));
        for (int index = 0; index < window.lines.size(); ++index)
            m_lines.push_back({window.lines[index], window.layout, index});
    }
}

// Takes lines that were already broken, so no breaking happens here.
ReportTextBox::ReportTextBox(QString text, ReportStyle style, std::vector<ReportLaidOutLine> lines)
    : m_text(std::move(text)), m_spacing(LineSpacingUnits(style)), m_lines(std::move(lines))
{
}

qsizetype ReportTextBox::lineStart(int line) const
{
    return m_lines[line].range.start;
}

qsizetype ReportTextBox::lineEnd(int line) const
{
    return m_lines[line].range.end;
}

QString ReportTextBox::linesText(int first, int end) const
{
    return m_text.mid(lineStart(first), lineEnd(end - 1) - lineStart(first));
}

void ReportTextBox::paint(QPainter &painter, const QPointF &topLeft, int lines) const
{
    for (int line = 0; line < qMin(lines, lineCount()); ++line) {
        // QTextLine keeps a line's place in 1/64 units: the box's lines go where
        // a layout of the box's text alone would place them.
        const double top = std::round(line * m_spacing * 64) / 64;
        const ReportLaidOutLine &each = m_lines[line];
        each.layout->lineAt(each.index).draw(&painter, topLeft + QPointF(0, top));
    }
}

double LineSpacingMm(ReportStyle style)
{
    return LayoutUnitsToMm(LineSpacingUnits(style));
}

// A 10 mm box with a spacing of 4 mm gives floor(2.5) = 2 lines.
int WholeLinesIn(double heightMm, ReportStyle style)
{
    // The tolerance keeps a box made exactly n lines high from losing its last line to rounding.
    return static_cast<int>(std::floor(heightMm / LineSpacingMm(style) + 1e-6));
}
