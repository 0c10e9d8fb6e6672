#include "output/graph/GraphExport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

#ifdef MORVANE_HAVE_SVG
#include <QSvgGenerator>
#endif

using namespace Morvane;

namespace {

// A PDF page is measured in points, 72 to the inch; a picture pixel is a screen's at 96.
constexpr double PointsPerPixel = 72.0 / 96.0;

// The picture of `size` pixels over the whole device, scaled to it (unscaled on
// a device of that size).
void PaintPicture(QPaintDevice &device, const PlotDescription &plot, const PlotRange &view, const GraphColours &colours,
                  QSize size)
{
    QPainter painter(&device);
    painter.scale(double(device.width()) / size.width(), double(device.height()) / size.height());
    painter.setFont(GraphExportFont());
    PaintGraph(painter, QRectF(QPointF(0, 0), size), plot, view, colours);
}

} // namespace

QFont GraphExportFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    return font;
}

QImage RenderGraphImage(const PlotDescription &plot, const PlotRange &view, const GraphColours &colours, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    PaintPicture(image, plot, view, colours, size);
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

QByteArray RenderGraphPdf(const PlotDescription &plot, const PlotRange &view, const GraphColours &colours, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // Qt gives a page whole points, so the picture is stretched the fraction
        // of a point that takes to fill it; the writer's fine resolution (1200
        // to the inch) keeps that stretch exact.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(size) * PointsPerPixel, QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(QStringLiteral("Morvane - Graph"));
        writer.setCreator(QStringLiteral("Morvane"));
        PaintPicture(writer, plot, view, colours, size);
    }
    return bytes;
}

#ifdef MORVANE_HAVE_SVG

bool CanRenderGraphSvg()
{
    return true;
}

QByteArray RenderGraphSvg(const PlotDescription &plot, const PlotRange &view, const GraphColours &colours, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Morvane graph"));
    PaintPicture(generator, plot, view, colours, size);
    return bytes;
}

#else

bool CanRenderGraphSvg()
{
    return false;
}

QByteArray RenderGraphSvg(const PlotDescription &, const PlotRange &, const GraphColours &, QSize)
{
    throw std::runtime_error(SvgUnavailableText);
}

#endif
