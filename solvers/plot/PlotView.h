#pragma once
// Moving the range in view: zooming about a point and panning, kept within
// what a plot can hold.

#include "solvers/plot/PlotDescription.h"

namespace Morvane {

/// The range scaled by `factor` (below 1 zooms in) about the point (x, y),
/// which stays where it is. A range that would fall below MinPlotSpan or reach
/// beyond MaxPlotMagnitude is returned unchanged.
PlotRange ZoomAbout(const PlotRange &view, double x, double y, double factor);

/// The range moved by (dx, dy), unchanged when that would reach beyond
/// MaxPlotMagnitude.
PlotRange Pan(const PlotRange &view, double dx, double dy);

} // namespace Morvane
