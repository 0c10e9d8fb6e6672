// The graph window's redraw after a keystroke: the page's plot described
// anew and painted into an 800x600 image (target: under 8 ms, half a frame
// at 60 Hz).

#include "output/graph/GraphExport.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace Morvane;

namespace {

// Each iteration describes the plot anew from the field texts and paints it into the same 800x600
// image, so the time covers describing and painting but not allocating the image; DoNotOptimize on
// the pixels keeps the painting from being dropped as unused.
void Redraw(benchmark::State &state, Kind kind, FieldTexts fields)
{
    const GraphColours colours = GraphColours::OfPage(clMaroon, clWhite);
    QImage image(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        const PlotDescription plot = DescribePlot(kind, fields, "0.00", ".");
        QPainter painter(&image);
        painter.setFont(GraphExportFont());
        PaintGraph(painter, QRectF(0, 0, 800, 600), plot, plot.home, colours);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(Redraw, quadratic, Kind::Quadratic, {"1", "-3", "2"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, cubic_three_roots, Kind::Cubic, {"1", "-6", "11", "-6"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, system2, Kind::System2, {"1", "1", "3", "1", "-1", "1"})->Unit(benchmark::kMicrosecond);
// Coefficients near the top of the double range, to time a plot whose values are extreme.
BENCHMARK_CAPTURE(Redraw, cubic_huge, Kind::Cubic, {"1e300", "0", "-1e300", "0"})->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    // The offscreen platform is set only when none is chosen, and before QGuiApplication exists,
    // since the platform is picked when it is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
