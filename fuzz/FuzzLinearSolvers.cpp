// The linear equation and the systems of equations on small integer
// coefficients (-128 to 127), where every determinant is exact: the page shows
// the division-by-zero caption exactly when the determinant is zero, and
// otherwise the shown unknowns satisfy every equation to within
//   sum_j |a_ij| * e_j + 1e-17 * (sum_j |a_ij x_j| + |b_i|),
// e_j being the rounding of the shown x_j: half a unit of the pattern's last
// decimal, plus 5.01e-15 |x_j| for the 15 significant digits of the general form.

#include "CaptionChecks.h"
#include "FuzzInput.h"
#include "solvers/NumberRules.h"
#include "solvers/Solvers.h"

#include <cmath>
#include <string>
#include <vector>

using Morvane::Extended;
using Morvane::Kind;

namespace {

// The kinds whose equations are linear: the equation in one unknown of degree 1
// and the systems.
const std::vector<Kind> &LinearKinds()
{
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> linear;
        for (const Morvane::KindInfo &info : Morvane::Kinds()) {
            if (Morvane::IsSystem(info) || info.degree == 1)
                linear.push_back(info.kind);
        }
        return linear;
    }();
    return kinds;
}

using Matrix = std::vector<std::vector<long long>>;

// a_ij x_j = b_i with n unknowns; the linear equation a X + b = 0 is a X = -b.
struct LinearSystem {
    int unknowns = 0;
    Matrix a;
    std::vector<long long> b;
};

LinearSystem SystemOf(Kind kind, const std::vector<int> &coefficients)
{
    const Morvane::KindInfo &info = Morvane::InfoOf(kind);
    LinearSystem system;
    system.unknowns = static_cast<int>(info.resultLines.size());
    system.a.assign(std::size_t(system.unknowns), std::vector<long long>(std::size_t(system.unknowns)));
    system.b.resize(std::size_t(system.unknowns));
    if (!Morvane::IsSystem(info)) {
        system.a[0][0] = coefficients[0];
        system.b[0] = -coefficients[1];
        return system;
    }
    const int rowLength = system.unknowns + 1;
    for (int row = 0; row < system.unknowns; ++row) {
        for (int column = 0; column < system.unknowns; ++column)
            system.a[row][column] = coefficients[row * rowLength + column];
        system.b[row] = coefficients[row * rowLength + system.unknowns];
    }
    return system;
}

// Exact for these small entries: by expansion along the first row.
long long Determinant(const Matrix &a)
{
    if (a.size() == 1)
        return a[0][0];
    long long sum = 0;
    for (std::size_t column = 0; column < a.size(); ++column) {
        Matrix minor;
        for (std::size_t row = 1; row < a.size(); ++row) {
            std::vector<long long> entries = a[row];
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(column));
            minor.push_back(std::move(entries));
        }
        const long long term = a[0][column] * Determinant(minor);
        sum += column % 2 == 0 ? term : -term;
    }
    return sum;
}

std::string Describe(const std::vector<std::string> &fields, const Morvane::SolveOutcome &outcome)
{
    std::string text = "fields";
    for (const std::string &field : fields)
        text += " " + field;
    text += " captions";
    for (const Morvane::Write &write : outcome.writes)
        text += " " + write.text;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const Kind kind = LinearKinds()[input.takeByte() % LinearKinds().size()];
    const std::string_view pattern = input.takePattern();
    const std::string_view separator = input.takeSeparator();
    if (!IsPlainSeparator(separator))
        return 0;
    const Morvane::KindInfo &info = Morvane::InfoOf(kind);
    std::vector<int> coefficients;
    Morvane::FieldTexts fields;
    for (int field = 0; field < info.fieldCount; ++field) {
        coefficients.push_back(static_cast<std::int8_t>(input.takeByte()));
        fields.push_back(std::to_string(coefficients.back()));
    }

    const Morvane::SolveOutcome outcome = Morvane::Solve(kind, fields, pattern, separator);
    const LinearSystem system = SystemOf(kind, coefficients);
    if (outcome.failure || outcome.writes.size() != static_cast<std::size_t>(system.unknowns))
        PropertyFailed("small integer systems are solved", Describe(fields, outcome));

    const bool singular = Determinant(system.a) == 0;
    std::vector<Extended> x(std::size_t(system.unknowns));
    std::vector<Extended> rounding(std::size_t(system.unknowns));
    const int decimals = Morvane::ShownDecimals(pattern);
    for (int j = 0; j < system.unknowns; ++j) {
        const std::string &caption = outcome.writes[static_cast<std::size_t>(j)].text;
        if ((caption == Morvane::DivisionByZeroCaption) != singular)
            PropertyFailed("the division-by-zero caption shows exactly for a zero determinant",
                           Describe(fields, outcome));
        if (singular)
            continue;
        if (!caption.starts_with('='))
            PropertyFailed("a result caption starts with =", caption);
        try {
            x[j] = Morvane::ReadNumber(std::string_view(caption).substr(1), separator);
        } catch (const Morvane::SolveFailure &) {
            PropertyFailed("a result caption holds one number", caption);
        }
        const bool plain = decimals >= 0 && caption.find('E') == std::string::npos;
        rounding[j] = (plain ? 0.5L * std::pow(10.0L, -decimals) : 0) + 5.01e-15L * std::fabs(x[j]);
    }
    if (singular)
        return 0;

    for (int i = 0; i < system.unknowns; ++i) {
        Extended residual = -static_cast<Extended>(system.b[i]);
        Extended allowed = 1e-17L * std::fabs(static_cast<Extended>(system.b[i]));
        for (int j = 0; j < system.unknowns; ++j) {
            const Extended coefficient = static_cast<Extended>(system.a[i][j]);
            residual += coefficient * x[j];
            allowed += std::fabs(coefficient) * (rounding[j] + 1e-17L * std::fabs(x[j]));
        }
        if (std::fabs(residual) > allowed)
            PropertyFailed("the shown unknowns satisfy every equation", Describe(fields, outcome));
    }
    return 0;
}
