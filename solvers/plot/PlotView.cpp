#include "solvers/plot/PlotView.h"

#include <algorithm>
#include <cmath>

namespace Morvane {

namespace {

// A span must stay wide enough for doubles at its place to tell apart a
// thousand points across it.
bool Holdable(double low, double high)
{
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    return std::isfinite(low) && std::isfinite(high) && magnitude <= MaxPlotMagnitude &&
           high - low >= std::max(MinPlotSpan, magnitude * 1e-12);
}

bool Holdable(const PlotRange &range)
{
    return Holdable(range.xMin, range.xMax) && Holdable(range.yMin, range.yMax);
}

} // namespace

PlotRange ZoomAbout(const PlotRange &view, double x, double y, double factor)
{
    const PlotRange zoomed{x + (view.xMin - x) * factor, x + (view.xMax - x) * factor, y + (view.yMin - y) * factor,
                           y + (view.yMax - y) * factor};
    return Holdable(zoomed) ? zoomed : view;
}

PlotRange Pan(const PlotRange &view, double dx, double dy)
{
    const PlotRange moved{view.xMin + dx, view.xMax + dx, view.yMin + dy, view.yMax + dy};
    return Holdable(moved) ? moved : view;
}

} // namespace Morvane
