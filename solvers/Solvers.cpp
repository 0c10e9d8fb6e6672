#include "solvers/Solvers.h"

#include <array>

namespace Morvane {

namespace {

using Calculation = SolveOutcome (*)(const FieldTexts &, std::string_view, std::string_view);

// In kind-index order.
constexpr std::array<Calculation, KindCount> Calculations = {
    CalculateQuadraticEquation, CalculateCubicEquation,   CalculateLinearEquation,   CalculateSystem2x2,
    CalculateSystem3x3,         CalculateDeterminant2x2,  CalculateDeterminant3x3,   CalculateDeterminant4x4,
    CalculateInverseMatrix2x2,  CalculateInverseMatrix3x3, CalculateInverseMatrix4x4,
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

SolveOutcome Solve(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    return Calculations[static_cast<std::size_t>(kind)](fields, pattern, separator);
}

std::string WithFullStop(std::string message)
{
    if (!message.empty() && LastCharacter(message) > U'.')
        message += '.';
    return message;
}

} // namespace Morvane
