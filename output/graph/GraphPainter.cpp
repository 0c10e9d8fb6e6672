/*
 * Paints a plot description into an area with QPainter. PaintGraph fills the area and builds a
 * GraphGeometry, which takes the padding, the lines under the frame and the y tick labels' width
 * out of the area to leave the frame. It then chooses x ticks that fit the frame's width and
 * paints in order: the grid and axes clipped to the frame, the curves and marks with their labels,
 * the tick labels, the notes and the frame's border. A plot that is not drawn gets its hint
 * centred instead. PaintGraph saves the painter on entry and restores it before it returns, so the
 * caller's pen, brush and clip survive.
 */
#include "output/graph/GraphPainter.h"

#include "output/colors/uColors.h"
#include "output/graph/LabelLayout.h"
#include "solvers/plot/PlotTicks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

using namespace Morvane;

namespace {

// Marks in a colour of their own, picked from colours that people with the
// common colour-vision deficiencies still tell apart.
const std::array<QColor, 5> MarkCandidates = {QColor(255, 194, 10), QColor(12, 123, 220), QColor(230, 97, 0),
                                              QColor(26, 143, 60), QColor(211, 40, 130)};

// Straight-line distance between two colours in RGB, ignoring alpha; black to white is sqrt(3 ×
// 255²), about 441.7.
double Distance(const QColor &a, const QColor &b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// Takes the colour by value, so the caller's colour keeps its own alpha; alpha runs from 0 (clear)
// to 255 (opaque).
QColor WithAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// With a device, widths and heights are measured at that device's resolution, so the layout
// matches the text it draws (a PDF writer's or an image's as well as the screen's).
QFontMetricsF MetricsOf(const QFont &font, const QPaintDevice *device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// Six tenths of a line's height, rounded to a whole pixel: a 16-pixel line gives 9.6, so 10.
double Padding(const QFontMetricsF &metrics)
{
    return std::round(metrics.height() * 0.6);
}

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// Measures every tick's label as it will be printed, separator included; 0 when there are no
// ticks.
double WidestTickLabel(const PlotTicks &ticks, std::string_view separator, const QFontMetricsF &metrics)
{
    double widest = 0;
    for (double value : ticks.values)
        widest = std::max(widest, metrics.horizontalAdvance(Text(TickLabel(value, ticks, separator))));
    return widest;
}

// As many x ticks as their labels leave room for.
PlotTicks XTicks(const PlotDescription &plot, const PlotRange &view, double frameWidth, const QFontMetricsF &metrics)
{
    PlotTicks ticks = NiceTicks(view.xMin, view.xMax, std::max(2, int(frameWidth / 70)));
    const double room = WidestTickLabel(ticks, plot.separator, metrics) + metrics.height();
    if (double(ticks.values.size()) * room > frameWidth)
        ticks = NiceTicks(view.xMin, view.xMax, std::max(1, int(frameWidth / room)));
    return ticks;
}

// The largest mark's reach from its centre, with its outline: what a label keeps clear of.
constexpr double MarkRadius = 6.5;

// The outline in the background colour sets a mark off from the curve under it. A vertex is a
// diamond 5.5 from centre to tip, a root a circle of 4.5 and any other mark a circle of 5.5. With
// half of the 1.5 pen added, 5.5 reaches 6.25, inside MarkRadius.
void PaintMark(QPainter &painter, const PlotMark &mark, const QPointF &at, const GraphColours &colours)
{
    painter.setPen(QPen(colours.background, 1.5));
    painter.setBrush(colours.mark);
    if (mark.kind == MarkKind::Vertex) {
        const double r = 5.5;
        painter.drawPolygon(
            QPolygonF{at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)});
    } else {
        const double r = mark.kind == MarkKind::Root ? 4.5 : 5.5;
        painter.drawEllipse(at, r, r);
    }
}

// Faint grid lines (alpha 45) at every tick, then stronger axes (alpha 170), each drawn only when
// zero lies within the view's range. Only one coordinate of each toPixel call is used. The caller
// sets the clip to the frame.
void PaintAxes(QPainter &painter, const GraphGeometry &geometry, const PlotTicks &xTicks, const PlotTicks &yTicks,
               const GraphColours &colours)
{
    const QRectF &frame = geometry.frame();
    const PlotRange &view = geometry.view();
    painter.setPen(QPen(WithAlpha(colours.text, 45), 1));
    for (double x : xTicks.values)
        painter.drawLine(QPointF(geometry.toPixel(x, 0).x(), frame.top()),
                         QPointF(geometry.toPixel(x, 0).x(), frame.bottom()));
    for (double y : yTicks.values)
        painter.drawLine(QPointF(frame.left(), geometry.toPixel(0, y).y()),
                         QPointF(frame.right(), geometry.toPixel(0, y).y()));
    painter.setPen(QPen(WithAlpha(colours.text, 170), 1.2));
    if (view.xMin <= 0 && view.xMax >= 0)
        painter.drawLine(QPointF(geometry.toPixel(0, 0).x(), frame.top()),
                         QPointF(geometry.toPixel(0, 0).x(), frame.bottom()));
    if (view.yMin <= 0 && view.yMax >= 0)
        painter.drawLine(QPointF(frame.left(), geometry.toPixel(0, 0).y()),
                         QPointF(frame.right(), geometry.toPixel(0, 0).y()));
}

// Each x label whole within the area's padding: one at an edge moves in, and
// is left out where that would run it into its neighbour (long labels, zoomed
// far in).
void PaintTickLabels(QPainter &painter, const QRectF &area, const GraphGeometry &geometry, const PlotDescription &plot,
                     const PlotTicks &xTicks, const PlotTicks &yTicks, const GraphColours &colours)
{
    const QRectF &frame = geometry.frame();
    // Measured on the painter's own device, so label widths match the drawn text.
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.setPen(colours.text);
    const double left = area.left() + Padding(metrics), right = area.right() - Padding(metrics);
    // Starts a line's height before the left edge, so the first label always passes the overlap
    // test below.
    double previousEnd = left - metrics.height();
    for (double x : xTicks.values) {
        const QString label = Text(TickLabel(x, xTicks, plot.separator));
        const double width = metrics.horizontalAdvance(label);
        // Centred under its tick, then clamped into [left, right - width]: a tick at pixel 5 with
        // a 40-wide label and left at 10 puts the label at 10.
        const double at = std::max(left, std::min(geometry.toPixel(x, 0).x() - width / 2, right - width));
        // A label starting less than half a line's height after the previous one's end is skipped,
        // so earlier labels win.
        if (at < previousEnd + metrics.height() / 2)
            continue;
        previousEnd = at + width;
        painter.drawText(QPointF(at, frame.bottom() + 4 + metrics.ascent()), label);
    }
    for (double y : yTicks.values) {
        const QString label = Text(TickLabel(y, yTicks, plot.separator));
        const double width = metrics.horizontalAdvance(label);
        // Right-aligned 6 pixels left of the frame, the same 6 GraphGeometry reserves, and raised
        // half an ascent to sit level with its grid line.
        painter.drawText(QPointF(frame.left() - 6 - width, geometry.toPixel(0, y).y() + metrics.ascent() / 2 - 1),
                         label);
    }
}

// Clips to the frame. Each curve is sampled for the frame's pixel size and joined by straight
// segments, and a curve with no samples is skipped. All marks are painted before any label, so no
// later mark covers an earlier label. A label with an empty box is left out.
void PaintCurvesAndMarks(QPainter &painter, const GraphGeometry &geometry, const PlotDescription &plot,
                         const GraphColours &colours)
{
    const QRectF &frame = geometry.frame();
    painter.save();
    painter.setClipRect(frame);
    for (std::size_t i = 0; i < plot.curves.size(); ++i) {
        const std::vector<PlotPoint> points =
            SampleCurve(plot.curves[i], geometry.view(), frame.width(), frame.height());
        if (points.empty())
            continue;
        QPainterPath path(geometry.toPixel(points.front().x, points.front().y));
        for (std::size_t p = 1; p < points.size(); ++p)
            path.lineTo(geometry.toPixel(points[p].x, points[p].y));
        // The second line of a system is dashed, so that the two are told apart in any colours.
        painter.setPen(QPen(colours.text, 2, i == 0 ? Qt::SolidLine : Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }

    const std::vector<LaidOutMark> laidOut =
        LayOutMarks(plot, geometry, QFontMetricsF(painter.font(), painter.device()));
    for (const LaidOutMark &mark : laidOut)
        PaintMark(painter, *mark.mark, mark.at, colours);
    for (const LaidOutMark &mark : laidOut) {
        if (!mark.label.isEmpty())
            PaintLabelBox(painter, mark.label, mark.text, colours, 200);
    }
    painter.restore();
}

} // namespace

// Keeps only marks whose pixel lies within 8 pixels of the frame. Each label box is the text's
// width plus 6 by the line's height plus 2, and a root's label is tried below it first.
// LayOutLabels returns one box per label in order, so index i pairs a mark with its box. Each
// result points into plot.marks, so it is valid only while that vector is alive and unchanged.
std::vector<LaidOutMark> LayOutMarks(const PlotDescription &plot, const GraphGeometry &geometry,
                                     const QFontMetricsF &metrics)
{
    const QRectF &frame = geometry.frame();
    std::vector<LaidOutMark> marks;
    std::vector<MarkLabel> labels;
    for (const PlotMark &mark : plot.marks) {
        const QPointF at = geometry.toPixel(mark.x, mark.y);
        if (!frame.adjusted(-8, -8, 8, 8).contains(at))
            continue;
        const QString text = Text(mark.label);
        marks.push_back({&mark, at, {}, text});
        labels.push_back(
            {at, QSizeF(metrics.horizontalAdvance(text) + 6, metrics.height() + 2), mark.kind == MarkKind::Root});
    }
    const std::vector<QRectF> boxes = LayOutLabels(frame, labels, MarkRadius);
    for (std::size_t i = 0; i < marks.size(); ++i)
        marks[i].label = boxes[i];
    return marks;
}

GraphColours GraphColours::OfPage(ColorValue background, ColorValue text)
{
    // Starts with the first candidate; the loop then keeps whichever candidate is farthest from
    // the nearer of the two page colours. The best score starts at -1, so the first candidate
    // always scores higher. Ties keep the earlier one because the comparison is strict.
    GraphColours colours{ColorFromValue(background), ColorFromValue(text), MarkCandidates.front()};
    double best = -1;
    for (const QColor &candidate : MarkCandidates) {
        const double distance = std::min(Distance(candidate, colours.background), Distance(candidate, colours.text));
        if (distance > best) {
            best = distance;
            colours.mark = candidate;
        }
    }
    return colours;
}

// The frame is the area less the padding on every side. When the plot is drawn, the bottom also
// loses 4 pixels plus one line for the x labels, and then half a padding plus the notes when there
// are any. With 16-pixel lines, a padding of 10 and two notes, that is 4 + 16 + 5 + 32 = 57. A
// plot that is not drawn keeps the padded frame, no y ticks and notesTop 0.
GraphGeometry::GraphGeometry(const QRectF &area, const PlotDescription &plot, const PlotRange &view, const QFont &font,
                             const QPaintDevice *device)
    : m_view(view)
{
    const QFontMetricsF metrics = MetricsOf(font, device);
    const double pad = Padding(metrics);
    const bool drawn = plot.status == PlotStatus::Drawn;
    const double notes = drawn ? double(plot.notes.size()) * metrics.height() : 0;
    const double below = drawn ? 4 + metrics.height() + (notes > 0 ? pad / 2 + notes : 0) : 0;
    m_frame = QRectF(area.left() + pad, area.top() + pad, area.width() - 2 * pad, area.height() - 2 * pad - below);
    if (!drawn)
        return;
    // Under the frame: the x tick labels' line, then the notes after half a padding.
    m_notesTop = m_frame.bottom() + 4 + metrics.height() + pad / 2;
    // The y tick labels stand left of the frame, so the frame's height sets
    // the ticks and their widest label sets its left edge.
    m_yTicks = NiceTicks(view.yMin, view.yMax, std::max(2, int(m_frame.height() / (metrics.height() * 2.2))));
    m_frame.setLeft(m_frame.left() + WidestTickLabel(m_yTicks, plot.separator, metrics) + 6);
    // Keeps one line's height clear at the right.
    m_frame.setRight(m_frame.right() - metrics.height());
}

// Linear map from the view to the frame, with y turned over because pixel rows grow downwards. For
// a view with x from 0 to 10 and a frame 200 wide starting at 50, x = 5 maps to 150.
QPointF GraphGeometry::toPixel(double x, double y) const
{
    return {m_frame.left() + (x - m_view.xMin) / m_view.width() * m_frame.width(),
            m_frame.bottom() - (y - m_view.yMin) / m_view.height() * m_frame.height()};
}

// Inverse of toPixel: a pixel from toPixel maps back to its point, up to rounding.
PlotPoint GraphGeometry::toPlot(const QPointF &pixel) const
{
    return {m_view.xMin + (pixel.x() - m_frame.left()) / m_frame.width() * m_view.width(),
            m_view.yMin + (m_frame.bottom() - pixel.y()) / m_frame.height() * m_view.height()};
}

// Saves and restores the painter, so the antialiasing, pen and brush it sets stay inside. The box
// has no outline and corners of radius 3.
void PaintLabelBox(QPainter &painter, const QRectF &box, const QString &text, const GraphColours &colours, int opacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WithAlpha(colours.background, opacity));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(colours.text);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

GraphGeometry PaintGraph(QPainter &painter, const QRectF &area, const PlotDescription &plot, const PlotRange &view,
                         const GraphColours &colours)
{
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, colours.background);
    const GraphGeometry geometry(area, plot, view, painter.font(), painter.device());
    const QRectF &frame = geometry.frame();
    const QFontMetricsF metrics(painter.font(), painter.device());

    // A frame of 1 pixel or less in either direction shows the hint, as an undrawn plot does.
    if (plot.status == PlotStatus::Drawn && frame.width() > 1 && frame.height() > 1) {
        const PlotTicks xTicks = XTicks(plot, view, frame.width(), metrics);
        painter.save();
        painter.setClipRect(frame);
        // Only the grid and axes are clipped here, so the tick labels painted later may stand
        // outside the frame but stay inside the area's clip.
        PaintAxes(painter, geometry, xTicks, geometry.yTicks(), colours);
        painter.restore();
        PaintCurvesAndMarks(painter, geometry, plot, colours);
        PaintTickLabels(painter, area, geometry, plot, xTicks, geometry.yTicks(), colours);
        double line = geometry.notesTop() + metrics.ascent();
        painter.setPen(colours.text);
        for (const std::string &note : plot.notes) {
            painter.drawText(QPointF(frame.left(), line), Text(note));
            line += metrics.height();
        }
    } else {
        painter.setPen(colours.text);
        painter.drawText(frame.adjusted(metrics.height(), 0, -metrics.height(), 0), Qt::AlignCenter | Qt::TextWordWrap,
                         Text(plot.hint));
    }
    // The border is drawn last, so it lies over the curves' ends at the frame's edge.
    painter.setPen(QPen(WithAlpha(colours.text, 170), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.restore();
    return geometry;
}
