#pragma once
// A graph as a picture: an image of a given size, its PNG file, and an SVG
// drawing (in builds with Qt SVG, MORVANE_GRAPH_SVG), all painted by
// PaintGraph in one font.

#include "output/graph/GraphPainter.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

/// The font every exported picture is drawn in: the application's, at a fixed
/// pixel size, so that a file looks the same whatever the screen.
QFont GraphExportFont();

QImage RenderGraphImage(const Morvane::PlotDescription &plot, const Morvane::PlotRange &view,
                        const GraphColours &colours, QSize size);
QByteArray RenderGraphPng(const Morvane::PlotDescription &plot, const Morvane::PlotRange &view,
                          const GraphColours &colours, QSize size);
#ifdef MORVANE_GRAPH_SVG
QByteArray RenderGraphSvg(const Morvane::PlotDescription &plot, const Morvane::PlotRange &view,
                          const GraphColours &colours, QSize size);
#endif
