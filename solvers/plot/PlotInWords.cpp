// The graph told in words, for whoever cannot see it: what is plotted, where
// it meets the X axis or where the lines meet, its turning points (each from
// left to right), and the notes under the plot; the numbers as the page shows them.

#include "solvers/EquationRows.h"
#include "solvers/plot/PlotBuilding.h"
#include "solvers/plot/PlotSampling.h"

#include <algorithm>

namespace Morvane {

namespace {

std::string Joined(const std::vector<std::string> &parts, std::string_view between)
{
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : std::string(between)) + part;
    return text;
}

// A note under the plot as a sentence of its own.
std::string Sentence(std::string text)
{
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
        text.front() = char(text.front() - 'a' + 'A');
    if (!text.empty() && text.back() != '.')
        text += '.';
    return text;
}

// The labels of the marks of the kind, from left to right.
std::vector<std::string> LabelsOf(const PlotDescription &plot, MarkKind kind)
{
    std::vector<const PlotMark *> marks;
    for (const PlotMark &mark : plot.marks) {
        if (mark.kind == kind)
            marks.push_back(&mark);
    }
    std::stable_sort(marks.begin(), marks.end(), [](const PlotMark *a, const PlotMark *b) { return a->x < b->x; });
    std::vector<std::string> labels;
    for (const PlotMark *mark : marks)
        labels.push_back(mark->label);
    return labels;
}

std::string PolynomialInWords(const KindInfo &info, const std::string &row, const PlotDescription &plot,
                              std::string_view pattern, std::string_view separator)
{
    // The equation's row ends in "=0"; its left-hand side is what is plotted.
    const std::string polynomial = row.substr(0, row.rfind('='));
    std::string words = "Graph of P(X) = " + polynomial + ".";
    const std::vector<std::string> roots = LabelsOf(plot, MarkKind::Root);
    words += roots.empty() ? " It does not meet the X axis." : " It meets the X axis at " + Joined(roots, ", ") + ".";
    const PlotCurve &curve = plot.curves.front();
    std::vector<Extended> turning = info.turningPoints(curve.coefficients).stationary;
    std::sort(turning.begin(), turning.end());
    std::vector<std::string> points;
    for (Extended x : turning)
        points.push_back(ShownPoint(x, EvaluateCurve(curve, x), pattern, separator));
    if (!points.empty())
        words += (points.size() == 1 ? " Turning point " : " Turning points ") + Joined(points, " and ") + ".";
    return words;
}

std::string LinesInWords(const std::vector<std::string> &rows, const PlotDescription &plot)
{
    std::string words = "Graph of the lines " + Joined(rows, " and ") + ".";
    const std::vector<std::string> meet = LabelsOf(plot, MarkKind::Intersection);
    if (!meet.empty())
        words += " They meet at " + meet.front() + ".";
    return words;
}

} // namespace

std::string PlotInWords(Kind kind, const FieldTexts &fields, const PlotDescription &plot, std::string_view pattern,
                        std::string_view separator)
{
    if (plot.status != PlotStatus::Drawn)
        return plot.hint;
    const KindInfo &info = InfoOf(kind);
    const std::vector<std::string> rows =
        EquationRows(info, fields, EquationUnknowns(info, PowerNotation::Superscript));
    std::string words = info.graph == Graph::Lines ? LinesInWords(rows, plot)
                                                   : PolynomialInWords(info, rows.front(), plot, pattern, separator);
    for (const std::string &note : plot.notes)
        words += " " + Sentence(note);
    return words;
}

} // namespace Morvane
