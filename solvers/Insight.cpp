/*
 * Runs the problem once as an ExplainedRun and takes the no-result reason, result details and
 * working lines from that same run.
 */
#include "solvers/Insight.h"

#include "solvers/InsightRun.h"

namespace Morvane {

ProblemInsight ExplainProblem(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                              const ExactStepText &exactStep)
{
    const ExplainedRun run(kind, fields, pattern, separator);
    return {NoResultReason(run), ResultDetails(run), WorkingLines(run, exactStep)};
}

} // namespace Morvane
