// One recalculation per kind: every field read, the result computed and every
// result formatted, as a keystroke on the page triggers it. Each kind of the
// table is timed on its prime sample; the costliest branches are timed too.

#include "solvers/Solvers.h"
#include "tests/support/SampleProblems.h"

#include <benchmark/benchmark.h>

using namespace Morvane;

namespace {

void Recalculate(benchmark::State &state, Kind kind, FieldTexts fields)
{
    for (auto _ : state) {
        SolveOutcome outcome = Solve(kind, fields, "0.00", ".");
        benchmark::DoNotOptimize(outcome);
    }
}

} // namespace

BENCHMARK_CAPTURE(Recalculate, quadratic_real, Kind::Quadratic, {"1", "-3", "2"});
BENCHMARK_CAPTURE(Recalculate, cubic_three_real, Kind::Cubic, {"1", "-6", "11", "-6"});

int main(int argc, char **argv)
{
    for (const KindInfo &info : Kinds())
        benchmark::RegisterBenchmark(("Recalculate/" + std::string(info.cliName)).c_str(), Recalculate, info.kind,
                                     SampleProblems::PrimeFields(info));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
