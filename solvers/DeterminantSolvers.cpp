// The determinant pages: "D=?" while an entry is incomplete, else "D=" and the
// determinant of the page's order.

#include "solvers/Determinants.h"

namespace Morvane {

namespace {

void SolveDeterminant(SolverPage &page)
{
    if (page.hasIncompleteEntry()) {
        page.setAllLabels(IncompleteDeterminantCaption);
        return;
    }
    const Checked determinant = DeterminantOf(page.readMatrix());
    page.setLabel(0, std::string(DeterminantCaptionPrefix) + page.format(determinant));
}

} // namespace

SolveOutcome CalculateDeterminant2x2(const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    return RunSolver(Kind::Determinant2, fields, pattern, separator, SolveDeterminant);
}

SolveOutcome CalculateDeterminant3x3(const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    return RunSolver(Kind::Determinant3, fields, pattern, separator, SolveDeterminant);
}

SolveOutcome CalculateDeterminant4x4(const FieldTexts &fields, std::string_view pattern, std::string_view separator)
{
    return RunSolver(Kind::Determinant4, fields, pattern, separator, SolveDeterminant);
}

} // namespace Morvane
