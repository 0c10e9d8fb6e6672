#pragma once
// The points of a curve for the range in view: the polyline that a painter
// draws, dense where the curve bends and sparse where it is straight, so that
// it stays smooth at any zoom.

#include "solvers/plot/PlotDescription.h"

namespace Morvane {

struct PlotPoint {
    double x = 0;
    double y = 0;
};

/// The value of the curve's polynomial at x (Horner's rule, extended precision).
Extended EvaluateCurve(const PlotCurve &curve, Extended x);

/// The polyline of the curve across `view` drawn `pixelsWide` by `pixelsHigh`:
/// no chord strays more than a quarter pixel from the curve. Values beyond the
/// view are held one view height above or below it, so every coordinate is
/// finite and a painter that clips to the view draws the true curve.
std::vector<PlotPoint> SampleCurve(const PlotCurve &curve, const PlotRange &view, double pixelsWide, double pixelsHigh);

} // namespace Morvane
