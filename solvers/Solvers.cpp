#include "solvers/Solvers.h"

#include "solvers/SolverBodies.h"

#include <array>

namespace Morvane {

namespace {

// In kind-index order.
constexpr std::array<SolverBody, KindCount> Bodies = {
    SolveQuadratic,   SolveCubic,       SolveLinear,   SolveSystem2, SolveSystem3,  SolveDeterminant,
    SolveDeterminant, SolveDeterminant, SolveInverse,  SolveInverse, SolveInverse,
};

// The code point that ends a UTF-8 text (a stray byte counts as itself).
char32_t LastCharacter(const std::string &text)
{
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && text.size() - start < 4)
        --start;
    const auto lead = static_cast<unsigned char>(text[start]);
    if (lead < 0xC0)
        return lead;
    char32_t code = lead & (lead >= 0xF0 ? 0x07 : lead >= 0xE0 ? 0x0F : 0x1F);
    for (std::size_t i = start + 1; i < text.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return code;
}

} // namespace

SolverBody SolverBodyOf(Kind kind)
{
    return Bodies[static_cast<std::size_t>(kind)];
}

SolveOutcome Solve(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    return RunSolver(kind, fields, pattern, separator, SolverBodyOf(kind));
}

SolveOutcome SolveTraced(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                         SolveTrace &trace)
{
    trace = {};
    return RunSolver(kind, fields, pattern, separator, SolverBodyOf(kind), &trace);
}

std::optional<Extended> SolveTrace::quantity(std::string_view name, int index) const
{
    for (const TracedQuantity &noted : quantities) {
        if (noted.name == name && noted.index == index)
            return noted.value;
    }
    return std::nullopt;
}

std::string WithFullStop(std::string message)
{
    if (!message.empty() && LastCharacter(message) > U'.')
        message += '.';
    return message;
}

} // namespace Morvane
