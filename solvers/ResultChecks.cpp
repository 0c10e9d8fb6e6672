// The full-precision value of every result and the check of it: the residual
// of an equation at its root, of each equation of a system, of A·A⁻¹ against
// the identity, and how a determinant compares with its rounding error.

#include "solvers/InsightRun.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace Morvane {

namespace {

using Complex = std::complex<Extended>;

// a·z^n + b·z^(n-1) + ... by Horner's scheme, coefficients in field order.
Complex Polynomial(const std::vector<Extended> &coefficients, Complex z)
{
    // Each step multiplies the running value by z and adds the next coefficient, so {1, -3, 2} at
    // z = 2 goes 0 → 1 → 2 - 3 = -1 → -2 + 2 = 0, the value of z² - 3z + 2.
    Complex value = 0;
    for (const Extended coefficient : coefficients)
        value = value * z + coefficient;
    return value;
}

// The real part comes first, in full precision. A negative imaginary part is written as "-i"
// followed by its magnitude, so the sign appears only once.
std::string ValueText(const ExplainedRun &run, const TracedResult &result)
{
    std::string text = run.full(result.real);
    if (result.imaginary)
        text += (*result.imaginary < 0 ? "-i" : "+i") + run.full(std::fabs(*result.imaginary));
    return text;
}

// Returns one line for any root.
std::vector<std::string> EquationChecks(const ExplainedRun &run, const TracedResult &result, const std::string &unknown)
{
    // A linear equation reads a and b straight from inputs 1 and 2 and checks a·X + b at the real
    // result alone.
    if (run.info().degree == 1)
        return {"Check: a\u00B7X + b = " + run.brief(run.input(1) * result.real + run.input(2))};
    // All inputs are taken as the polynomial's coefficients, highest power first. A root with no
    // imaginary part is evaluated at z = real + 0i.
    const Complex residual = Polynomial(run.inputs(), Complex(result.real, result.imaginary.value_or(0)));
    // For a complex root both parts of the residual matter, so its modulus is shown. For a real
    // root with real coefficients the imaginary part of P is zero, so only the real part is shown.
    if (result.imaginary)
        return {"Check: |P(" + unknown + ")| = " + run.brief(std::abs(residual)) + ", P the left-hand side"};
    return {"Check: P(" + unknown + ") = " + run.brief(residual.real()) + ", P the left-hand side"};
}

// Left side minus right side of each equation at the written X, Y (and Z).
std::vector<std::string> SystemChecks(const ExplainedRun &run)
{
    // The number of unknowns is the number of results. The inputs form an augmented matrix in row
    // order, with unknowns + 1 entries per row and the right side last. With 2 unknowns, equation
    // 2 has its coefficients at inputs 3 and 4 and its right side at 5.
    const std::size_t unknowns = run.results().size();
    std::vector<std::string> checks;
    for (std::size_t row = 0; row < unknowns; ++row) {
        Extended residual = 0;
        for (std::size_t column = 0; column < unknowns; ++column)
            residual += run.inputs()[row * (unknowns + 1) + column] * run.results()[column].real;
        // The right side is subtracted last, so the shown value is left minus right.
        residual -= run.inputs()[row * (unknowns + 1) + unknowns];
        checks.push_back("Check: equation " + std::to_string(row + 1) +
                         ", left side - right side = " + run.brief(residual));
    }
    return checks;
}

// A non-empty note from TinyDeterminantNote replaces the comparison line. Otherwise |D| is set
// against the limit from DeterminantRoundingLimit.
std::string DeterminantCheck(const ExplainedRun &run, Extended determinant)
{
    const std::string note = TinyDeterminantNote(run, determinant);
    if (!note.empty())
        return note;
    return "Check: |D| is above " + RoundingLimitText(run, DeterminantRoundingLimit(run)) +
           ", the rounding error of the expansion for entries of this size";
}

// The largest magnitude among the entries of A·A⁻¹ − I.
Extended InverseResidual(const ExplainedRun &run)
{
    const std::size_t n = static_cast<std::size_t>(run.info().order);
    Extended largest = 0;
    for (std::size_t row = 0; row < n; ++row) {
        for (std::size_t column = 0; column < n; ++column) {
            Extended entry = row == column ? -1 : 0;
            for (std::size_t k = 0; k < n; ++k)
                entry += run.inputs()[row * n + k] * run.results()[k * n + column].real;
            largest = std::max(largest, std::fabs(entry));
        }
    }
    return largest;
}

// The unknown's name comes from the position of the result's control among the result labels.
std::vector<ResultDetail> EquationDetails(const ExplainedRun &run)
{
    const std::vector<std::string> &labels = run.info().resultLabels;
    const bool system = IsSystem(run.info());
    // A system's checks cover every equation at once, so each result gets the same list. A single
    // equation gets a check for each root.
    const std::vector<std::string> systemChecks = system ? SystemChecks(run) : std::vector<std::string>{};
    std::vector<ResultDetail> details;
    for (const TracedResult &result : run.results()) {
        const auto labelIndex =
            static_cast<std::size_t>(std::find(labels.begin(), labels.end(), result.control) - labels.begin());
        const std::string unknown = UnknownName(run.info(), labelIndex);
        details.push_back({result.control, unknown + " = " + ValueText(run, result),
                           system ? systemChecks : EquationChecks(run, result, unknown)});
    }
    return details;
}

std::vector<ResultDetail> InverseDetails(const ExplainedRun &run)
{
    // D and 1/D are read from the traced quantities "D" and "R". The first result label holds
    // them, and every detail shares the same checks.
    const Extended determinant = *run.quantity("D");
    const std::vector<std::string> checks = [&] {
        std::vector<std::string> lines{"Check: the largest entry of A\u00B7A\u207B\u00B9 - I is " +
                                       run.brief(InverseResidual(run))};
        if (const std::string note = TinyDeterminantNote(run, determinant); !note.empty())
            lines.push_back(note);
        return lines;
    }();
    std::vector<ResultDetail> details{{run.info().resultLabels.front(),
                                       "D = " + run.full(determinant) + ", 1/D = " + run.full(*run.quantity("R")),
                                       checks}};
    const int n = run.info().order;
    for (std::size_t k = 0; k < run.results().size(); ++k) {
        const TracedResult &result = run.results()[k];
        // Results are in row order. With n = 3, k = 5 gives row 5/3 + 1 = 2 and column 5%3 + 1 =
        // 3.
        const int row = static_cast<int>(k) / n + 1;
        const int column = static_cast<int>(k) % n + 1;
        details.push_back({result.control,
                           "A\u207B\u00B9 row " + std::to_string(row) + ", column " + std::to_string(column) + " = " +
                               run.full(result.real),
                           checks});
    }
    return details;
}

} // namespace

std::vector<ResultDetail> ResultDetails(const ExplainedRun &run)
{
    // A run that wrote no results gets no details.
    if (!run.solved())
        return {};
    switch (run.info().family) {
    case Family::Equation:
        return EquationDetails(run);
    case Family::Determinant: {
        const Extended determinant = *run.quantity("D");
        return {
            {run.info().resultLabels.front(), "D = " + run.full(determinant), {DeterminantCheck(run, determinant)}}};
    }
    case Family::Matrix:
        return InverseDetails(run);
    }
    // Reached only for a family value outside the three cases.
    return {};
}

} // namespace Morvane
