// One recalculation per kind: every field read, the result computed and every
// result formatted, as a keystroke on the page triggers it.

#include "solvers/Solvers.h"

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

const FieldTexts Matrix4 = {"1", "2", "3", "4", "5", "6", "7", "8", "2", "6", "4", "8", "3", "1", "1", "2.5"};

} // namespace

BENCHMARK_CAPTURE(Recalculate, quadratic_real, Kind::Quadratic, {"1", "-3", "2"});
BENCHMARK_CAPTURE(Recalculate, quadratic_complex, Kind::Quadratic, {"1", "1", "1"});
BENCHMARK_CAPTURE(Recalculate, cubic_three_real, Kind::Cubic, {"1", "-6", "11", "-6"});
BENCHMARK_CAPTURE(Recalculate, cubic_complex_pair, Kind::Cubic, {"1", "0", "0", "1"});
BENCHMARK_CAPTURE(Recalculate, linear, Kind::Linear, {"3", "1"});
BENCHMARK_CAPTURE(Recalculate, system2, Kind::System2, {"3", "2", "1", "1", "-1", "0"});
BENCHMARK_CAPTURE(Recalculate, system3, Kind::System3,
                  {"2", "1", "-1", "8", "-3", "-1", "2", "-11", "-2", "1", "2", "-3"});
BENCHMARK_CAPTURE(Recalculate, determinant2, Kind::Determinant2, {"1.5", "2", "3", "4"});
BENCHMARK_CAPTURE(Recalculate, determinant3, Kind::Determinant3,
                  {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"});
BENCHMARK_CAPTURE(Recalculate, determinant4, Kind::Determinant4, Matrix4);
BENCHMARK_CAPTURE(Recalculate, inverse2, Kind::Inverse2, {"1", "2", "3", "4"});
BENCHMARK_CAPTURE(Recalculate, inverse3, Kind::Inverse3, {"2", "1", "0", "1", "3", "1", "0", "1", "4"});
BENCHMARK_CAPTURE(Recalculate, inverse4, Kind::Inverse4, Matrix4);

BENCHMARK_MAIN();
