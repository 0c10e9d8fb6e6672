#include "output/graph/GraphExport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#ifdef MORVANE_GRAPH_SVG
#include <QSvgGenerator>
#endif

using namespace Morvane;

QFont GraphExportFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    return font;
}

QImage RenderGraphImage(const PlotDescription &plot, const PlotRange &view, const GraphColours &colours, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(GraphExportFont());
    PaintGraph(painter, QRectF(QPointF(0, 0), size), plot, view, colours);
    return image;
}

QByteArray RenderGraphPng(const PlotDescription &plot, const PlotRange &view, const GraphColours &colours, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    RenderGraphImage(plot, view, colours, size).save(&buffer, "PNG");
    return bytes;
}

#ifdef MORVANE_GRAPH_SVG
QByteArray RenderGraphSvg(const PlotDescription &plot, const PlotRange &view, const GraphColours &colours, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Morvane graph"));
    {
        QPainter painter(&generator);
        painter.setFont(GraphExportFont());
        PaintGraph(painter, QRectF(QPointF(0, 0), size), plot, view, colours);
    }
    return bytes;
}
#endif
