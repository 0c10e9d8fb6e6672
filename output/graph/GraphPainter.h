#pragma once
// Draws a plot description with QPainter: the frame, the axes and their ticks,
// the curves, the marks with their labels and the notes, and the boxes of text
// laid over a graph. The graph window, the PNG and the SVG all paint through
// here, so they show the same picture.

#include "common/uColorValue.h"
#include "solvers/plot/PlotDescription.h"
#include "solvers/plot/PlotSampling.h"
#include "solvers/plot/PlotTicks.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPaintDevice;

/// The colours of a graph: the page's background and text colours, and a mark
/// colour that stands out from both.
struct GraphColours {
    QColor background;
    QColor text;
    QColor mark;

    static GraphColours OfPage(ColorValue background, ColorValue text);
};

/// Where the plot lies in an area, and the map between the plane and pixels.
class GraphGeometry {
public:
    /// The frame within `area` for text in `font` on `device` (nullptr: the screen).
    GraphGeometry(const QRectF &area, const Morvane::PlotDescription &plot, const Morvane::PlotRange &view,
                  const QFont &font, const QPaintDevice *device = nullptr);

    const QRectF &frame() const { return m_frame; }
    const Morvane::PlotRange &view() const { return m_view; }
    /// The ticks of the y axis; none when the plot is not drawn.
    const Morvane::PlotTicks &yTicks() const { return m_yTicks; }
    /// The top of the notes' first line, under the x tick labels; 0 when the plot is not drawn.
    double notesTop() const { return m_notesTop; }
    QPointF toPixel(double x, double y) const;
    Morvane::PlotPoint toPlot(const QPointF &pixel) const;

private:
    QRectF m_frame;
    Morvane::PlotRange m_view;
    Morvane::PlotTicks m_yTicks;
    double m_notesTop = 0;
};

/// A mark in view, where it lies and where its label goes (an empty box: nowhere).
struct LaidOutMark {
    const Morvane::PlotMark *mark;
    QPointF at;
    QRectF label;
    QString text;
};

/// The marks of the plot in view with their labels laid out for text of
/// `metrics`, as PaintGraph draws them.
std::vector<LaidOutMark> LayOutMarks(const Morvane::PlotDescription &plot, const GraphGeometry &geometry,
                                     const QFontMetricsF &metrics);

/// Paints `text` centred in a rounded box over the graph, on the background
/// colour at `opacity` (0 to 255), so the graph shows faintly through it.
void PaintLabelBox(QPainter &painter, const QRectF &box, const QString &text, const GraphColours &colours, int opacity);

/// Paints the plot over `area`, with `view` as the range in view, in the
/// painter's font. Nothing is drawn outside the area, and nothing of the
/// curves and marks outside the frame. Returns the geometry it painted by, for
/// what is laid over the graph.
GraphGeometry PaintGraph(QPainter &painter, const QRectF &area, const Morvane::PlotDescription &plot,
                         const Morvane::PlotRange &view, const GraphColours &colours);
