// The determinant pages: "D=?" while an entry is incomplete, else "D=" and the
// determinant of the page's order.

#include "solvers/Determinants.h"
#include "solvers/SolverBodies.h"
#include "solvers/SolverPage.h"

namespace Morvane {

void SolveDeterminant(SolverPage &page)
{
    if (page.hasIncompleteEntry()) {
        page.noteStep(SolveStep::Incomplete);
        page.setAllLabels(IncompleteDeterminantCaption);
        return;
    }
    page.noteStep(SolveStep::Solved);
    ExpansionParts parts;
    const Checked determinant = DeterminantOf(page.readMatrix(), &parts);
    page.note("added", parts.added);
    if (parts.subtracted)
        page.note("subtracted", *parts.subtracted);
    page.note("D", determinant);
    page.setLabel(0, std::string(DeterminantCaptionPrefix) + page.format(determinant));
}

} // namespace Morvane
