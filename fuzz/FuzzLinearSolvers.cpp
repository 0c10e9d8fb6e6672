// The linear equation and the systems of two and three equations on small
// integer coefficients (-128 to 127), where every determinant is exact: the
// page shows the division-by-zero caption exactly when the determinant is zero,
// and otherwise the shown unknowns satisfy every equation to within
//   sum_j |a_ij| * e_j + 1e-17 * (sum_j |a_ij x_j| + |b_i|),
// e_j being the rounding of the shown x_j: half a unit of the pattern's last
// decimal, plus 5.01e-15 |x_j| for the 15 significant digits of the general form.

#include "CaptionChecks.h"
#include "FuzzInput.h"
#include "solvers/NumberRules.h"
#include "solvers/Solvers.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

using Morvane::Extended;
using Morvane::Kind;

namespace {

constexpr std::array<Kind, 3> LinearKinds = {Kind::Linear, Kind::System2, Kind::System3};

// a_ij x_j = b_i with n unknowns; the linear equation a X + b = 0 is a X = -b.
struct LinearSystem {
    int unknowns = 0;
    std::array<std::array<long long, 3>, 3> a{};
    std::array<long long, 3> b{};
};

LinearSystem SystemOf(Kind kind, const std::vector<int> &coefficients)
{
    LinearSystem system;
    if (kind == Kind::Linear) {
        system.unknowns = 1;
        system.a[0][0] = coefficients[0];
        system.b[0] = -coefficients[1];
        return system;
    }
    system.unknowns = kind == Kind::System2 ? 2 : 3;
    const int rowLength = system.unknowns + 1;
    for (int row = 0; row < system.unknowns; ++row) {
        for (int column = 0; column < system.unknowns; ++column)
            system.a[row][column] = coefficients[row * rowLength + column];
        system.b[row] = coefficients[row * rowLength + system.unknowns];
    }
    return system;
}

long long Determinant(const LinearSystem &s)
{
    const auto &a = s.a;
    switch (s.unknowns) {
    case 1:
        return a[0][0];
    case 2:
        return a[0][0] * a[1][1] - a[1][0] * a[0][1];
    default:
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    }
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
    const Kind kind = LinearKinds[input.takeByte() % LinearKinds.size()];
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

    const bool singular = Determinant(system) == 0;
    std::array<Extended, 3> x{};
    std::array<Extended, 3> rounding{};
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
