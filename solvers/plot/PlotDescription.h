#pragma once
// What a graph of a page shows, without any toolkit: the curves (the
// polynomial, or the two lines of a system), the range chosen so that the
// answers are in view, the marked points with their labels, and notes. The
// painter draws from this; the curve's points come from SampleCurve for
// whatever range is in view.

#include "solvers/Checked.h"
#include "solvers/Solvers.h"

#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

/// A rectangle of the plane, in the problem's own units.
struct PlotRange {
    double xMin = -1;
    double xMax = 1;
    double yMin = -1;
    double yMax = 1;

    double width() const { return xMax - xMin; }
    double height() const { return yMax - yMin; }
    bool operator==(const PlotRange &) const = default;
};

/// y = P(x) for the coefficients (highest power first), or, without
/// coefficients, the vertical line x = verticalAt.
struct PlotCurve {
    std::vector<Extended> coefficients;
    double verticalAt = 0;
};

enum class MarkKind { Root, Vertex, Intersection };

struct PlotMark {
    MarkKind kind = MarkKind::Root;
    double x = 0;
    double y = 0;
    std::string label; // UTF-8, numbers as the page shows them
};

enum class PlotStatus {
    Drawn, // curves, marks and notes over the home range
    Empty, // an empty frame with the hint: incomplete input, no result, or beyond what can be drawn
    None,  // the kind has no graph; the hint says so
};

struct PlotDescription {
    PlotStatus status = PlotStatus::Empty;
    std::string hint; // why nothing is drawn (Empty, None)
    PlotRange home;   // every root, turning point and the y-intercept inside, with a margin
    std::vector<PlotCurve> curves;
    std::vector<PlotMark> marks;
    std::vector<std::string> notes; // shown under the plot
    std::string separator = ".";    // the page's decimal separator, for the axes' labels
    std::string pattern = "0.00";   // the page's decimal pattern, for the pointer's readout
    std::string inWords;            // the graph told in words, for whoever cannot see it
};

/// The values a plot may hold: ranges narrower than MinPlotSpan are widened,
/// and a problem that needs coordinates beyond MaxPlotMagnitude is not drawn
/// (that leaves a double's range room for the painter's arithmetic).
inline constexpr double MinPlotSpan = 1e-300;
inline constexpr double MaxPlotMagnitude = 1e306;

/// The graph of the page with these field texts, decimal pattern and separator.
PlotDescription DescribePlot(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator);

/// Whether the kind has a graph at all (its row's graph column).
bool HasGraph(Kind kind);

} // namespace Morvane
