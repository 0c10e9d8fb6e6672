#include "output/report/ReportTextBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>
#include <cmath>

namespace {

// Tab stops every half inch, as word processors place them by default.
constexpr double TabStopDistance = LayoutDpi / 2;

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

ReportTextBox::ReportTextBox(const QString &text, ReportStyle style, double widthMm, Qt::Alignment alignment)
    : m_text(text)
{
    // The layout breaks lines at line separators; each one stands in for a '\n'.
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    m_layout.setText(laidOut);
    m_layout.setFont(StyleFont(style));
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(TabStopDistance);
    m_layout.setTextOption(option);

    const double width = MmToLayoutUnits(widthMm);
    const double spacing = LineSpacing(style);
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, line.lineNumber() * spacing));
    }
    m_layout.endLayout();
}

qsizetype ReportTextBox::lineStart(int line) const
{
    return m_layout.lineAt(line).textStart();
}

qsizetype ReportTextBox::lineEnd(int line) const
{
    const QTextLine laidOut = m_layout.lineAt(line);
    const qsizetype end = laidOut.textStart() + laidOut.textLength();
    return laidOut.textLength() > 0 && m_text[end - 1] == QLatin1Char('\n') ? end - 1 : end;
}

QString ReportTextBox::linesText(int first, int end) const
{
    return m_text.mid(lineStart(first), lineEnd(end - 1) - lineStart(first));
}

void ReportTextBox::paint(QPainter &painter, const QPointF &topLeft, int lines) const
{
    for (int line = 0; line < qMin(lines, lineCount()); ++line)
        m_layout.lineAt(line).draw(&painter, topLeft);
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
