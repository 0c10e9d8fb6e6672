#include "output/report/ReportTextBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <cmath>

namespace {

// In layout units.
double LineSpacing(ReportStyle style)
{
    static const std::array<double, 4> spacings = [] {
        std::array<double, 4> result{};
        for (ReportStyle each : {ReportStyle::Title, ReportStyle::Header, ReportStyle::Data, ReportStyle::Footer})
            result[static_cast<size_t>(each)] = QFontMetricsF(StyleFont(each)).lineSpacing();
        return result;
    }();
    return spacings[static_cast<size_t>(style)];
}

} // namespace

ReportTextBox::ReportTextBox(const QString &text, ReportStyle style, double widthMm, Qt::Alignment alignment,
                             int maxLines)
    : m_text(text)
{
    const double spacing = LineSpacing(style);
    ReportTextBreaker breaker(text, style, MmToLayoutUnits(widthMm), alignment);
    while (!breaker.atEnd() && int(m_lines.size()) <= maxLines) {
        ReportTextWindow window = breaker.next(maxLines + 1 - int(m_lines.size()));
        for (int index = 0; index < window.lines.size(); ++index) {
            window.layout->lineAt(index).setPosition(QPointF(0, double(m_lines.size()) * spacing));
            m_lines.push_back({window.lines[index], window.layout.get(), index});
        }
        m_layouts.push_back(std::move(window.layout));
    }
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
    for (int line = 0; line < qMin(lines, lineCount()); ++line)
        m_lines[line].layout->lineAt(m_lines[line].index).draw(&painter, topLeft);
}

double LineSpacingMm(ReportStyle style)
{
    return LayoutUnitsToMm(LineSpacing(style));
}

int WholeLinesIn(double heightMm, ReportStyle style)
{
    // The tolerance keeps a box made exactly n lines high from losing its last line to rounding.
    return static_cast<int>(std::floor(heightMm / LineSpacingMm(style) + 1e-6));
}
