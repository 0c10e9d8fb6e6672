#include "solvers/plot/PlotSampling.h"

#include <algorithm>
#include <cmath>

namespace Morvane {

namespace {

// A chord is close enough when the curve stays this near it, in pixels.
constexpr double Tolerance = 0.25;
// Enough first samples that no bend of a cubic falls between two of them unseen.
constexpr int FirstIntervals = 32;
constexpr int DeepestSplit = 24;

// |(x, y)| from the correctly rounded square root, so that every platform keeps the
// same points; the squares in extended precision cannot overflow.
double Length(double x, double y)
{
    return static_cast<double>(std::sqrt(static_cast<Extended>(x) * x + static_cast<Extended>(y) * y));
}

class Sampler {
public:
    Sampler(const PlotCurve &curve, const PlotRange &view, double pixelsWide, double pixelsHigh)
        : m_curve(curve), m_low(view.yMin - view.height()), m_high(view.yMax + view.height()),
          m_xScale(pixelsWide / view.width()), m_yScale(pixelsHigh / view.height())
    {
    }

    // The curve's value held within one view height of the view.
    double at(double x) const
    {
        const Extended y = EvaluateCurve(m_curve, x);
        return std::isnan(y) ? m_high : static_cast<double>(std::clamp<Extended>(y, m_low, m_high));
    }

    // Appends the points after (x0, y0) up to and including (x1, y1).
    void split(double x0, double y0, double x1, double y1, int depth)
    {
        const double middle = x0 + (x1 - x0) / 2;
        if (depth < DeepestSplit && middle > x0 && middle < x1) {
            const double quarter = x0 + (x1 - x0) / 4, threeQuarters = x1 - (x1 - x0) / 4;
            const double yMiddle = at(middle);
            if (offChord(x0, y0, x1, y1, middle, yMiddle) || offChord(x0, y0, x1, y1, quarter, at(quarter)) ||
                offChord(x0, y0, x1, y1, threeQuarters, at(threeQuarters))) {
                split(x0, y0, middle, yMiddle, depth + 1);
                split(middle, yMiddle, x1, y1, depth + 1);
                return;
            }
        }
        m_points.push_back({x1, y1});
    }

    std::vector<PlotPoint> take() { return std::move(m_points); }
    void start(double x, double y) { m_points.push_back({x, y}); }

private:
    // Whether (x, y) lies farther than the tolerance from the chord, in pixels.
    bool offChord(double x0, double y0, double x1, double y1, double x, double y) const
    {
        const double dx = (x1 - x0) * m_xScale, dy = (y1 - y0) * m_yScale;
        const double px = (x - x0) * m_xScale, py = (y - y0) * m_yScale;
        const double length = Length(dx, dy);
        const double distance = length > 0 ? std::fabs(dx * py - dy * px) / length : Length(px, py);
        return distance > Tolerance;
    }

    const PlotCurve &m_curve;
    Extended m_low, m_high;
    double m_xScale, m_yScale;
    std::vector<PlotPoint> m_points;
};

} // namespace

Extended EvaluateCurve(const PlotCurve &curve, Extended x)
{
    Extended value = 0;
    for (Extended coefficient : curve.coefficients)
        value = value * x + coefficient;
    return value;
}

std::vector<PlotPoint> SampleCurve(const PlotCurve &curve, const PlotRange &view, double pixelsWide, double pixelsHigh)
{
    if (curve.coefficients.empty()) {
        if (curve.verticalAt < view.xMin || curve.verticalAt > view.xMax)
            return {};
        return {{curve.verticalAt, view.yMin - view.height()}, {curve.verticalAt, view.yMax + view.height()}};
    }
    Sampler sampler(curve, view, pixelsWide, pixelsHigh);
    double x0 = view.xMin, y0 = sampler.at(x0);
    sampler.start(x0, y0);
    for (int interval = 1; interval <= FirstIntervals; ++interval) {
        const double x1 = interval == FirstIntervals ? view.xMax : view.xMin + view.width() * interval / FirstIntervals;
        const double y1 = sampler.at(x1);
        sampler.split(x0, y0, x1, y1, 0);
        x0 = x1;
        y0 = y1;
    }
    return sampler.take();
}

} // namespace Morvane
