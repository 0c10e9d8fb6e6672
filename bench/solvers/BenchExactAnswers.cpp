// The exact answers of one problem, from the field texts to the texts of every
// result control: the 4x4 inverse of 18-digit entries, and the quadratic and
// the cubic (Cardano's cube roots) of 18-digit coefficients.

#include "solvers/exact/ExactAnswers.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Morvane;

void ExactAnswersOf(benchmark::State &state, Kind kind, const FieldTexts &fields)
{
    for (auto _ : state) {
        std::vector<ExactAnswer> answers = ExactAnswers(kind, fields, ".");
        benchmark::DoNotOptimize(answers);
        if (answers.empty())
            state.SkipWithError("no exact answers");
    }
}

const FieldTexts Inverse4Entries = {
    "123456789.012345678",    "-987654321.098765432",    "456789012.345678901",  "-0.000123456789012345678",
    "314159265.358979323",    "271828182.845904523",     "-161803398.874989484", "141421356.237309504",
    "-173205080.756887729",   "223606797.749978969",     "264575131.106459059",  "-0.300000000000000001",
    "9.99999999999999999E20", "-1.23456789012345678E-7", "577215664.901532860",  "693147180.559945309",
};
const FieldTexts QuadraticCoefficients = {"3.14159265358979323", "-271828182.845904523", "-1.41421356237309504E-5"};
const FieldTexts CubicCoefficients = {"3.14159265358979323", "-271828182.845904523", "1.61803398874989484",
                                      "-1.41421356237309504E-5"};

} // namespace

BENCHMARK_CAPTURE(ExactAnswersOf, Inverse4_18Digits, Kind::Inverse4, Inverse4Entries)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExactAnswersOf, Quadratic_18Digits, Kind::Quadratic, QuadraticCoefficients)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExactAnswersOf, Cubic_18Digits, Kind::Cubic, CubicCoefficients)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
