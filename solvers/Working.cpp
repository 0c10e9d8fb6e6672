// The working of a result: the problem as entered, the program's intermediate
// values at the chosen decimals (and exactly, when asked), the branch taken and
// the results as shown, or the plain reason why there is no result.

#include "solvers/EquationRows.h"
#include "solvers/InsightRun.h"
#include "solvers/SolverBodies.h"

#include <cctype>

namespace Morvane {

// The lines of a working as they are added. Outside the file only by name, in
// the kind workings that the kind table lists.
class Working {
public:
    // Holds references to the run and the exact-step callback, so a Working must not outlive
    // either; WorkingLines builds and drains one within a single call.
    Working(const ExplainedRun &run, const ExactStepText &exactStep) : m_run(run), m_exactStep(exactStep) {}

    void add(std::string line) { m_lines.push_back(std::move(line)); }

    // Prefixes each line of a block with the indent, two spaces unless given, so rows and grids
    // sit under the line that introduces them.
    void add(const std::vector<std::string> &lines, std::string_view indent = "  ")
    {
        for (const std::string &line : lines)
            add(std::string(indent) + line);
    }

    // "label = value" when the run formed the quantity.
    void value(std::string_view label, std::string_view name, int index = 0)
    {
        // A quantity the run never noted is skipped without a line, so a branch the solver did not
        // reach adds nothing.
        if (const std::optional<Extended> quantity = m_run.quantity(name, index)) {
            add(std::string(label) + " = " + m_run.shown(*quantity));
            exact(name, index);
        }
    }

    // A value that decides the branch: its full precision too when the shown
    // text rounds it.
    void decisive(std::string_view label, std::string_view name)
    {
        const std::optional<Extended> quantity = m_run.quantity(name);
        if (!quantity)
            return;
        std::string line = std::string(label) + " = " + m_run.shown(*quantity);
        // Reads the shown text back through the number rules and compares it with the stored
        // value: if the pattern shows 0.33 for 0.3333…, the read-back 0.33 differs and the
        // full-precision text is appended; a value the pattern shows exactly gets no extra text.
        if (ReadNumber(m_run.shown(*quantity), m_run.separator()) != *quantity)
            line += " (full precision " + m_run.full(*quantity) + ")";
        add(std::move(line));
        exact(name);
    }

    // The step's exact value, "" when it has none or none was asked for.
    std::string exactText(std::string_view name, int index = 0) const
    {
        // An empty callback means no exact values were asked for.
        return m_exactStep ? m_exactStep(name, index) : std::string();
    }

    // "label = caption" for a result label the run wrote, without a failure.
    void result(std::string_view label, int labelIndex)
    {
        const std::string &control = m_run.info().resultLabels[static_cast<std::size_t>(labelIndex)];
        // After a failure the written captions are not results, so none is listed; NoResultReason
        // gives the failure instead.
        if (!m_run.failure())
            add(std::string(label) + " = " + m_run.written(control));
    }

    void note(const std::string &text)
    {
        if (!text.empty())
            add(text);
    }

    // Moves the lines out, so it is called once, at the end.
    std::vector<std::string> take() { return std::move(m_lines); }

private:
    // "  exact: 17/4" under the step's line.
    void exact(std::string_view name, int index = 0)
    {
        if (std::string text = exactText(name, index); !text.empty())
            add("  exact: " + text);
    }

    const ExplainedRun &m_run;
    const ExactStepText &m_exactStep;
    std::vector<std::string> m_lines;
};

namespace {

std::vector<std::string> EnteredTexts(const ExplainedRun &run)
{
    std::vector<std::string> texts;
    for (const std::string &text : run.fields())
        texts.push_back(text.empty() ? "?" : text);
    return texts;
}

std::string Lowercase(std::string_view text)
{
    std::string lower;
    // The cast to unsigned char keeps std::tolower defined for bytes above 127, such as those
    // inside UTF-8 sequences.
    for (const char c : text)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

void Header(const ExplainedRun &run, Working &working)
{
    const KindInfo &info = run.info();
    working.add(std::string(info.typeName) + ", as entered:");
    // Equations are shown as their rows plus a coefficient list; every other family is shown as a
    // grid of order columns.
    if (info.family == Family::Equation) {
        working.add(EquationRows(info, EnteredTexts(run), EquationUnknowns(info, PowerNotation::Superscript)));
        std::string names;
        for (int number = 1; number <= info.fieldCount; ++number)
            names += (number > 1 ? ", " : "") + CoefficientName(info, number) + " = " + EnteredTexts(run)[number - 1];
        working.add("Coefficients: " + names);
    } else {
        working.add(GridRows(EnteredTexts(run), info.order));
    }
}

} // namespace

void ExplainQuadratic(const ExplainedRun &run, Working &working)
{
    working.decisive("Discriminant D = b\u00B7b - (4\u00B7a)\u00B7c", "D");
    // With no step noted, value_or gives Solved, which falls into the default branch, the
    // complex-pair explanation.
    switch (run.step().value_or(SolveStep::Solved)) {
    case SolveStep::TwoRealRoots:
    case SolveStep::DoubleRoot:
        working.add(run.step() == SolveStep::DoubleRoot
                        ? "D = 0: one double root, X = -b / (2\u00B7a)."
                        : "D > 0: two real roots, X = (-b \u00B1 \u221AD) / (2\u00B7a).");
        working.value("\u221AD", "sqrtD");
        working.result("X1 = (-b + \u221AD) / (2\u00B7a)", 0);
        working.result("X2 = (-b - \u221AD) / (2\u00B7a)", 1);
        break;
    default:
        working.add("D < 0: a complex conjugate pair, X = -b / (2\u00B7a) \u00B1 i\u00B7\u221A(-D) / (2\u00B7a).");
        working.value("Real part -b / (2\u00B7a)", "re");
        working.value("Imaginary part \u221A(-D) / (2\u00B7a)", "im");
        working.result("X1", 0);
        working.result("X2", 1);
    }
}

void ExplainCubic(const ExplainedRun &run, Working &working)
{
    working.decisive("f = (3\u00B7c/a - b\u00B2/a\u00B2) / 3", "f");
    working.decisive("g = (2\u00B7b\u00B3/a\u00B3 - 9\u00B7b\u00B7c/a\u00B2 + 27\u00B7d/a) / 27", "g");
    working.decisive("h = g\u00B2/4 + f\u00B3/27", "h");
    // This sentence is added for every cubic, before the branch, since the threshold affects the
    // roots of every branch.
    working.add("Square and cube roots are taken as real powers, which count a base below 10^-15 as 0.");
    switch (run.step().value_or(SolveStep::Solved)) {
    case SolveStep::TripleRoot:
        working.add("f = g = h = 0: one triple root, X = -\u221B(d/a).");
        working.result("X1 = X2 = X3", 0);
        break;
    case SolveStep::ThreeRealRoots:
        working.add("h \u2264 0: three real roots, in trigonometric form.");
        working.value("i = \u221A(g\u00B2/4 - h)", "i");
        working.value("j = \u221Bi", "j");
        // The division by zero is named only when the run failed and noted i as exactly 0; the k
        // line that follows is then skipped by value() if k was never noted.
        if (run.failure() && run.quantity("i") == Extended(0))
            working.add("i is 0, so -g / (2\u00B7i) divides by zero.");
        working.value("k = arccos(-g / (2\u00B7i))", "k");
        working.result("X1 = 2\u00B7j\u00B7cos(k/3) - b/(3\u00B7a)", 0);
        working.result("X2 = -j\u00B7(cos(k/3) + \u221A3\u00B7sin(k/3)) - b/(3\u00B7a)", 1);
        working.result("X3 = -j\u00B7(cos(k/3) - \u221A3\u00B7sin(k/3)) - b/(3\u00B7a)", 2);
        break;
    default:
        working.add("h > 0: one real root and a complex conjugate pair, by Cardano's formula.");
        working.value("S = \u221B(-g/2 + \u221Ah)", "S");
        working.value("U = \u221B(-g/2 - \u221Ah)", "U");
        working.result("X1 = S + U - b/(3\u00B7a)", 0);
        working.result("X2 = -(S + U)/2 - b/(3\u00B7a) + i\u00B7\u221A3\u00B7(S - U)/2", 1);
        working.result("X3 = -(S + U)/2 - b/(3\u00B7a) - i\u00B7\u221A3\u00B7(S - U)/2", 2);
    }
}

void ExplainLinear(const ExplainedRun &, Working &working)
{
    // The linear working only lists the result; the header and the reason carry the rest.
    working.result("X = -b / a", 0);
}

namespace {

// X = Dx / D and so on for each unknown, unless D is zero.
void CramerResults(const ExplainedRun &run, Working &working)
{
    // Under a zero determinant no result lines are listed, and NoResultReason explains the stop.
    if (run.step() == SolveStep::ZeroDeterminant)
        return;
    const KindInfo &info = run.info();
    // Result line i pairs the unknown's name with cramerNames[i] and result label i: i = 1 gives
    // "Y = Dy / D" and the second label's caption.
    for (std::size_t i = 0; i < info.resultLines.size(); ++i)
        working.result(UnknownName(info, i) + " = " + info.cramerNames[i] + " / D", int(i));
    // note() drops the text when TinyDeterminantNote returns an empty one, so this line appears
    // only when that note has something to say.
    working.note(TinyDeterminantNote(run, run.quantity("D").value_or(0)));
}

} // namespace

void ExplainSystem2(const ExplainedRun &run, Working &working)
{
    working.add("Cramer's rule: X = Dx / D, Y = Dy / D.");
    working.decisive("D = a1\u00B7b2 - a2\u00B7b1", "D");
    working.value("Dx = c1\u00B7b2 - c2\u00B7b1", "Dx");
    working.value("Dy = a1\u00B7c2 - a2\u00B7c1", "Dy");
    CramerResults(run, working);
}

void ExplainSystem3(const ExplainedRun &run, Working &working)
{
    working.add("Cramer's rule: X = Dx / D, Y = Dy / D, Z = Dz / D.");
    working.decisive("D, the determinant of the coefficients of X, Y and Z (rule of Sarrus)", "D");
    working.value("Dx, the same with the column of X replaced by the right-hand sides", "Dx");
    working.value("Dy, the same with the column of Y replaced", "Dy");
    working.value("Dz, the same with the column of Z replaced", "Dz");
    CramerResults(run, working);
}

// The expansion each order uses, as the determinant and inverse pages take it.
constexpr std::string_view ExpansionText[] = {
    "Product difference: D = a11\u00B7a22 - a12\u00B7a21.",
    "Rule of Sarrus: D = (a11\u00B7a22\u00B7a33 + a12\u00B7a23\u00B7a31 + a13\u00B7a21\u00B7a32)"
    " - (a31\u00B7a22\u00B7a13 + a32\u00B7a23\u00B7a11 + a33\u00B7a21\u00B7a12).",
    "Permutation expansion: D sums the 24 products a(p,1)\u00B7a(q,2)\u00B7a(r,3)\u00B7a(s,4) over the orders"
    " (p, q, r, s) of the rows, the 12 even ones added, then the 12 odd ones subtracted one by one.",
};

void ExplainDeterminant(const ExplainedRun &run, Working &working)
{
    const int order = run.info().order;
    // Indexed by order - 2, so the order must be 2, 3 or 4; order 2 picks the product difference,
    // order 4 the permutation expansion.
    working.add(std::string(ExpansionText[order - 2]));
    const std::string_view partNames[][2] = {{"a11\u00B7a22", "a12\u00B7a21"},
                                             {"Descending products", "Ascending products"},
                                             {"Sum of the even products", ""}};
    // The quantities "added" and "subtracted" are the two parts of D that the run noted; for order
    // 2 they are a11·a22 and a12·a21.
    working.value(partNames[order - 2][0], "added");
    working.value(partNames[order - 2][1], "subtracted");
    working.decisive("D", "D");
    working.note(TinyDeterminantNote(run, run.quantity("D").value_or(0)));
}

void ExplainInverse(const ExplainedRun &run, Working &working)
{
    const KindInfo &info = run.info();
    working.add("Inverse by the adjugate: A\u207B\u00B9 = (1/D)\u00B7adj(A), adj(A) the transposed cofactors.");
    working.add(std::string(ExpansionText[info.order - 2]));
    working.decisive("D", "D");
    // A singular matrix has no adjugate or inverse to show, so the working stops after D;
    // NoResultReason adds why.
    if (run.step() == SolveStep::SingularMatrix)
        return;
    working.value("1/D", "R");
    std::vector<std::string> adjugate;
    // Collects adjugate entries b0, b1, … until the first index the run did not note, so a run
    // stopped partway collects only a prefix.
    for (int k = 0; run.quantity("b", k); ++k)
        adjugate.push_back(run.shown(*run.quantity("b", k)));
    // The grid is shown only when every result field has its adjugate entry, 9 for order 3, so a
    // partial adjugate shows nothing.
    if (adjugate.size() == info.resultFields.size()) {
        working.add("adj(A) =");
        working.add(GridRows(adjugate, info.order));
        std::vector<std::string> exact;
        for (int k = 0; k < int(info.resultFields.size()); ++k) {
            if (std::string text = working.exactText("b", k); !text.empty())
                exact.push_back(std::move(text));
        }
        // The exact grid is shown only when every entry has an exact text; a partial grid would
        // misplace entries.
        if (exact.size() == adjugate.size()) {
            working.add("  exact:");
            working.add(GridRows(exact, info.order), "    ");
        }
    }
    // The inverse is read back from the result fields the run wrote, only when no failure stopped
    // it.
    if (!run.failure()) {
        std::vector<std::string> inverse;
        for (const std::string &field : ResultFieldNames(info))
            inverse.push_back(run.written(field));
        working.add("A\u207B\u00B9 = (1/D)\u00B7adj(A) =");
        working.add(GridRows(inverse, info.order));
    }
    working.note(TinyDeterminantNote(run, run.quantity("D").value_or(0)));
}

std::string NoResultReason(const ExplainedRun &run)
{
    // A failure takes precedence over any step, since the step noted before it does not describe
    // the end of the run.
    if (run.failure())
        return "No result for these entries: " + WithFullStop(*run.failure());
    const KindInfo &info = run.info();
    switch (run.step().value_or(SolveStep::Solved)) {
    case SolveStep::Incomplete:
        // Names the first incomplete field by its coefficient name, e.g. "b" for field 2 of an
        // equation.
        return "No result yet: " + CoefficientName(info, run.firstIncompleteField()) +
               " is empty, \"-\" or the decimal separator alone.";
    case SolveStep::ZeroLeadingCoefficient:
        // For degree 1 the zero a leaves no single solution; for higher degrees the equation stops
        // being of its kind, named in lowercase from the type name.
        return info.degree == 1 ? "No result: a = 0, so X = -b / a would divide by zero (no single solution)."
                                : "No result: a = 0, so this is no " + Lowercase(info.typeName) +
                                      " and its formulas would divide by zero.";
    case SolveStep::ZeroDeterminant:
        return "No result: the determinant D of the coefficients is 0, so Cramer's rule would divide by zero "
               "(the system has no single solution).";
    case SolveStep::SingularMatrix:
        return "No inverse: the determinant D is 0, so the matrix is singular.";
    default:
        // Solved branches get no reason, and note() then adds no line.
        return {};
    }
}

std::vector<std::string> WorkingLines(const ExplainedRun &run, const ExactStepText &exactStep)
{
    Working working(run, exactStep);
    Header(run, working);
    const std::optional<SolveStep> step = run.step();
    // Incomplete and zero-leading-coefficient runs noted nothing worth explaining, so only the
    // header and the reason are shown; a run with no step noted at all also skips the kind's
    // working.
    if (step && step != SolveStep::Incomplete && step != SolveStep::ZeroLeadingCoefficient)
        run.info().working(run, working);
    working.note(NoResultReason(run));
    return working.take();
}

} // namespace Morvane
