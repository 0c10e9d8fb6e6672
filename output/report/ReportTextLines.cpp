#include "output/report/ReportTextLines.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// A solution as the list stores it fits the first window whole. Later windows
// hold a few lines of the length seen so far: QTextLayout measures a run with
// no break point to the window's end for every line it breaks there, so a
// window of a few lines keeps a long run of digits linear.
constexpr qsizetype FirstWindowLength = 1024;
constexpr qsizetype LinesPerWindow = 12;
constexpr qsizetype ShortestWindow = 256;
// A window that holds less than one line grows up to this length; a longer
// line (thousands of spaces, a run of zero-width characters) breaks there.
constexpr qsizetype LongestWindow = qsizetype(1) << 16;

// Tab stops every half inch, as word processors place them by default.
constexpr double TabStopDistance = LayoutDpi / 2;

// Whether the text may break only at its line ends, as a run of digits may.
bool HasNoBreakPoint(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
        if (!(finder.boundaryReasons() & QTextBoundaryFinder::MandatoryBreak))
            return false;
    }
    return true;
}

void SetUp(QTextLayout &layout, QString text, ReportStyle style, Qt::Alignment alignment)
{
    // The layout breaks lines at line separators; each one stands in for a '\n'.
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    // Without a break point, breaking at word boundaries or anywhere breaks
    // anywhere; said at once, QTextLayout no longer measures each line up to
    // the next break point, which may be the window's end.
    const bool anywhere = HasNoBreakPoint(text);
    layout.setText(text);
    layout.setFont(StyleFont(style));
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(TabStopDistance);
    layout.setTextOption(option);
}

} // namespace

ReportTextBreaker::ReportTextBreaker(QString text, ReportStyle style, double widthUnits, Qt::Alignment alignment,
                                     qsizetype from)
    : m_text(std::move(text)), m_style(style), m_widthUnits(widthUnits), m_alignment(alignment), m_origin(from),
      m_from(from)
{
}

ReportTextWindow ReportTextBreaker::next(int maxLines)
{
    const qsizetype length = m_lineCount == 0 ? FirstWindowLength
                                              : std::clamp(LinesPerWindow * (m_from - m_origin) / m_lineCount,
                                                           ShortestWindow, FirstWindowLength);
    for (qsizetype window = length;; window *= 2) {
        qsizetype end = std::min(m_text.size(), m_from + window);
        if (end < m_text.size() && end > m_from + 1 && m_text[end - 1].isHighSurrogate())
            --end;
        const bool windowAtEnd = end == m_text.size();

        ReportTextWindow result;
        result.layout = std::make_unique<QTextLayout>();
        result.offset = m_from;
        SetUp(*result.layout, m_text.mid(m_from, end - m_from), m_style, m_alignment);
        // One line more than is kept tells that the kept ones are whole.
        int created = 0;
        result.layout->beginLayout();
        while (created <= maxLines) {
            QTextLine line = result.layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(m_widthUnits);
            ++created;
        }
        result.layout->endLayout();

        // The window's last line may end where the window does, not where the text would break it.
        const int count = result.layout->lineCount();
        int kept = created > maxLines ? maxLines : (windowAtEnd ? count : count - 1);
        if (kept == 0 && window < LongestWindow)
            continue;
        kept = std::max(kept, 1);
        m_atEnd = windowAtEnd && kept == count;
        result.lines.reserve(kept);
        for (int index = 0; index < kept; ++index) {
            const QTextLine line = result.layout->lineAt(index);
            const qsizetype start = m_from + line.textStart();
            const qsizetype next = start + line.textLength();
            const bool endsWithBreak = next > start && m_text[next - 1] == QLatin1Char('\n');
            result.lines.append({start, endsWithBreak ? next - 1 : next, next});
        }
        m_from = result.lines.last().next;
        m_lineCount += kept;
        return result;
    }
}

ReportLineCursor::ReportLineCursor(QString text, ReportStyle style, double widthMm, qsizetype from)
    : m_breaker(std::move(text), style, MmToLayoutUnits(widthMm), Qt::AlignLeft, from)
{
}

int ReportLineCursor::available(int count)
{
    while (m_lines.size() - m_first < count && !m_breaker.atEnd()) {
        // Taken lines are let go of before more are broken.
        m_lines.remove(0, m_first);
        m_first = 0;
        m_lines.append(m_breaker.next(count - int(m_lines.size())).lines);
    }
    return int(std::min<qsizetype>(count, m_lines.size() - m_first));
}

QString ReportLineCursor::take(int count)
{
    const ReportTextLine &first = m_lines[m_first];
    const ReportTextLine &last = m_lines[m_first + count - 1];
    m_first += count;
    return m_breaker.text().mid(first.start, last.end - first.start);
}

qsizetype ReportLineCursor::position() const
{
    return m_first < m_lines.size() ? m_lines[m_first].start : m_breaker.position();
}
