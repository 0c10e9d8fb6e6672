#pragma once
// A graph as a picture: an image of a given size, its PNG file, a PDF page and
// an SVG drawing (where the build has Qt SVG), all painted by PaintGraph in
// one font.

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

/// One PDF page of vector paths and text, a picture pixel to 3/4 of a point
/// (96 pixels to the inch): `size` gives the page's size, to the nearest whole
/// point, and the picture fills it.
QByteArray RenderGraphPdf(const Morvane::PlotDescription &plot, const Morvane::PlotRange &view,
                          const GraphColours &colours, QSize size);

/// What a build without Qt SVG says of its SVG commands.
inline constexpr const char *SvgUnavailableText = "SVG export is not available in this build";

/// Whether this build writes SVG (it needs Qt SVG, which not every platform's Qt has).
bool CanRenderGraphSvg();
/// The SVG drawing; throws std::runtime_error with SvgUnavailableText where
/// CanRenderGraphSvg() is false.
QByteArray RenderGraphSvg(const Morvane::PlotDescription &plot, const Morvane::PlotRange &view,
                          const GraphColours &colours, QSize size);
