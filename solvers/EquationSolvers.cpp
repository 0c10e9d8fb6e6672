// The quadratic, cubic and linear equations in one unknown. Every formula keeps
// the grouping and order of its operations: they decide the last bits.

#include "solvers/SolverBodies.h"
#include "solvers/SolverPage.h"
#include "solvers/uPower2.h"

namespace Morvane {

namespace {

// The equation pages share their first steps: "=?" while a field is incomplete,
// and the division-by-zero caption when the leading coefficient reads as zero
// (the other fields are then not read at all). True when the page is settled.
bool SettledBeforeSolving(SolverPage &page)
{
    if (page.hasIncompleteEntry()) {
        page.noteStep(SolveStep::Incomplete);
        page.setAllLabels(IncompleteCaption);
        return true;
    }
    if (page.read(1) == 0) {
        page.noteStep(SolveStep::ZeroLeadingCoefficient);
        page.setAllLabels(DivisionByZeroCaption);
        return true;
    }
    return false;
}

// Square and cube roots of the cubic go through Power2, which takes doubles.
Checked SquareRoot(Checked x)
{
    return Power2(ToDouble(x), 0.5);
}

Checked CubeRoot(Checked x)
{
    return Power2(ToDouble(x), OneThird);
}

} // namespace

void SolveQuadratic(SolverPage &page)
{
    if (SettledBeforeSolving(page))
        return;
    const Checked a = page.read(1);
    const Checked b = page.read(2);
    const Checked c = page.read(3);
    const Checked p = b * b;
    const Checked q = (a * 4) * c;
    const Checked discriminant = p - q;
    page.note("D", discriminant);
    if (discriminant >= 0) {
        page.noteStep(discriminant == 0 ? SolveStep::DoubleRoot : SolveStep::TwoRealRoots);
        const Checked s = Sqrt(discriminant);
        page.note("sqrtD", s);
        const Checked x1 = (s + (-b)) / (a * 2);
        const Checked x2 = ((-b) - s) / (a * 2);
        page.setResult(0, x1);
        page.setResult(1, x2);
    } else {
        page.noteStep(SolveStep::ComplexPair);
        const Checked re = (-b) / (a * 2);
        const Checked im = Sqrt(-discriminant) / (a * 2);
        page.note("re", re);
        page.note("im", im);
        page.setConjugatePair(0, re, im);
    }
}

void SolveCubic(SolverPage &page)
{
    if (SettledBeforeSolving(page))
        return;
    const Checked a = page.read(1);
    const Checked b = page.read(2);
    const Checked c = page.read(3);
    const Checked d = page.read(4);
    const Checked f = ((c * 3) / a - (b * b) / (a * a)) / 3;
    const Checked g = ((((b * 2) * b) * b) / ((a * a) * a) - ((b * 9) * c) / (a * a) + (d * 27) / a) / 27;
    const Checked h = (g * g) / 4 + ((f * f) * f) / 27;
    page.note("f", f);
    page.note("g", g);
    page.note("h", h);

    if (f == 0 && g == 0 && h == 0) {
        page.noteStep(SolveStep::TripleRoot);
        const Checked root = CubeRoot(d / a) * -1;
        for (int index = 0; index < 3; ++index)
            page.setResult(index, root);
    } else if (h <= 0) {
        page.noteStep(SolveStep::ThreeRealRoots);
        const Checked i = SquareRoot((g * g) / 4 - h);
        const Checked j = CubeRoot(i);
        page.note("i", i);
        page.note("j", j);
        Checked q = -(g / (i * 2));
        if (q < -1)
            q = -1;
        if (q > 1)
            q = 1;
        const Checked k = Atan2(Sqrt((1 + q) * (1 - q)), q); // arccos q
        page.note("k", k);
        const Checked l = j * -1;
        const Checked m = Cos(k / 3); // X1 takes the same cos(k/3)
        const Checked n = Sin(k / 3) * Sqrt(3);
        const Checked p = (b / (a * 3)) * -1;
        const Checked x1 = m * (j * 2) - b / (a * 3);
        const Checked x2 = (m + n) * l + p;
        const Checked x3 = (m - n) * l + p;
        page.setResult(0, x1);
        page.setResult(1, x2);
        page.setResult(2, x3);
    } else {
        page.noteStep(SolveStep::OneRealRootAndPair);
        const Checked rootOfH = SquareRoot(h);
        const Checked r = rootOfH + (-(g / 2));
        const Checked s = CubeRoot(r);
        const Checked t = (-(g / 2)) - rootOfH;
        const Checked u = CubeRoot(t);
        page.note("S", s);
        page.note("U", u);
        const Checked x1 = (s + u) - b / (a * 3);
        const Checked re = (-(s + u)) / 2 - b / (a * 3);
        static const Checked rootOfThree = Power2(3, 0.5); // the same value every time
        const Checked im = (rootOfThree * (s - u)) / 2;
        page.setResult(0, x1);
        page.setConjugatePair(1, re, im);
    }
}

void SolveLinear(SolverPage &page)
{
    if (SettledBeforeSolving(page))
        return;
    page.noteStep(SolveStep::Solved);
    const Checked a = page.read(1);
    const Checked b = page.read(2);
    page.setResult(0, (-b) / a);
}

} // namespace Morvane
