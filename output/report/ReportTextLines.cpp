#include "output/report/ReportTextLines.h"

#include "output/report/ReportTextBox.h"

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
// A text with a space is taken to have a break point without asking: a
// wrong guess only keeps the usual wrap mode, which breaks the same way.
bool HasNoBreakPoint(const QString &text)
{
    if (text.contains(QLatin1Char(' ')))
        return false;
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

// The lines of text[from, end), at most maxLines and one more if there are
// more; the layout holds at least those.
ReportTextWindow LayOutWindow(const QString &text, qsizetype from, qsizetype end, ReportStyle style, double widthUnits,
                              Qt::Alignment alignment, int maxLines)
{
    auto layout = std::make_shared<QTextLayout>();
    SetUp(*layout, text.mid(from, end - from), style, alignment);
    // Kept shaped after endLayout(): the lines are drawn from this layout.
    layout->setCacheEnabled(true);
    int created = 0;
    layout->beginLayout();
    while (created <= maxLines) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(widthUnits);
        line.setPosition(QPointF(0, 0)); // the box that shows the line places it
        ++created;
    }
    layout->endLayout();

    ReportTextWindow window{layout, {}};
    window.lines.reserve(created);
    for (int index = 0; index < created; ++index) {
        const QTextLine line = layout->lineAt(index);
        const qsizetype start = from + line.textStart();
        const qsizetype next = start + line.textLength();
        const bool endsWithBreak = next > start && text[next - 1] == QLatin1Char('\n');
        window.lines.append({start, endsWithBreak ? next - 1 : next, next});
    }
    return window;
}

} // namespace

const ReportTextWindow &ReportTextCache::window(const QString &text, ReportStyle style, double widthUnits,
                                                Qt::Alignment alignment)
{
    // Emptied when full: the texts a report repeats come back at once.
    constexpr qsizetype MostWindows = 256;
    Key key{text, style, widthUnits, int(alignment)};
    const auto found = m_windows.constFind(key);
    if (found != m_windows.constEnd())
        return *found;
    if (m_windows.size() >= MostWindows)
        m_windows.clear();
    return *m_windows.insert(key, LayOutWindow(text, 0, text.size(), style, widthUnits, alignment, INT_MAX - 1));
}

ReportTextBreaker::ReportTextBreaker(QString text, ReportStyle style, double widthUnits, Qt::Alignment alignment,
                                     qsizetype from, ReportTextCache *cache)
    : m_text(std::move(text)), m_style(style), m_widthUnits(widthUnits), m_alignment(alignment), m_cache(cache),
      m_origin(from), m_from(from)
{
}

ReportTextWindow ReportTextBreaker::next(int maxLines)
{
    if (m_cache && m_from == 0 && m_text.size() <= FirstWindowLength) {
        const ReportTextWindow &whole = m_cache->window(m_text, m_style, m_widthUnits, m_alignment);
        return keep({whole.layout, whole.lines.first(qMin<qsizetype>(maxLines, whole.lines.size()))},
                    whole.lines.size());
    }
    const qsizetype length = m_lineCount == 0 ? FirstWindowLength
                                              : std::clamp(LinesPerWindow * (m_from - m_origin) / m_lineCount,
                                                           ShortestWindow, FirstWindowLength);
    for (qsizetype window = length;; window *= 2) {
        qsizetype end = std::min(m_text.size(), m_from + window);
        if (end < m_text.size() && end > m_from + 1 && m_text[end - 1].isHighSurrogate())
            --end;
        ReportTextWindow result = LayOutWindow(m_text, m_from, end, m_style, m_widthUnits, m_alignment, maxLines);
        // The window's last line may end where the window does, not where the
        // text would break it; a line more than maxLines was only laid out to
        // tell that there are more.
        const qsizetype count = result.lines.size();
        const bool windowAtEnd = end == m_text.size();
        qsizetype kept = count > maxLines ? maxLines : (windowAtEnd ? count : count - 1);
        if (kept == 0 && window < LongestWindow)
            continue;
        kept = std::max<qsizetype>(kept, 1);
        const qsizetype laidOut = windowAtEnd && count <= maxLines ? count : count + 1;
        result.lines.resize(kept);
        return keep(std::move(result), laidOut);
    }
}

// Moves past the window's lines; lineCount: the lines of the window's text
// from its first line on, more than it keeps when the text goes on.
ReportTextWindow ReportTextBreaker::keep(ReportTextWindow window, qsizetype lineCount)
{
    m_atEnd = window.lines.size() == lineCount;
    m_from = window.lines.last().next;
    m_lineCount += window.lines.size();
    return window;
}

ReportLineCursor::ReportLineCursor(QString text, ReportStyle style, double widthMm, qsizetype from,
                                   ReportTextCache *cache)
    : m_breaker(std::move(text), style, MmToLayoutUnits(widthMm), Qt::AlignLeft, from, cache)
{
}

int ReportLineCursor::available(int count)
{
    while (m_lines.size() - m_first < count && !m_breaker.atEnd()) {
        // Taken lines are let go of before more are broken.
        m_lines.remove(0, m_first);
        m_first = 0;
        const ReportTextWindow window = m_breaker.next(count - int(m_lines.size()));
        for (int index = 0; index < window.lines.size(); ++index)
            m_lines.append({window.lines[index], window.layout, index});
    }
    return int(std::min<qsizetype>(count, m_lines.size() - m_first));
}

std::shared_ptr<const ReportTextBox> ReportLineCursor::take(int count)
{
    const qsizetype start = m_lines[m_first].range.start;
    const qsizetype end = m_lines[m_first + count - 1].range.end;
    std::vector<ReportLaidOutLine> lines;
    lines.reserve(count);
    for (; count > 0; --count) {
        ReportLaidOutLine line = m_lines[m_first++];
        line.range = {line.range.start - start, line.range.end - start, line.range.next - start};
        lines.push_back(std::move(line));
    }
    return std::make_shared<const ReportTextBox>(m_breaker.text().mid(start, end - start), m_breaker.style(),
                                                 std::move(lines));
}

qsizetype ReportLineCursor::position() const
{
    return m_first < m_lines.size() ? m_lines[m_first].range.start : m_breaker.position();
}
