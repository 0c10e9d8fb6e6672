#pragma once
// What a solver run did besides its writes: the branch it took, the named
// intermediate values it formed and the extended value of every result it wrote.
// The insight functions explain a result from it, so their numbers are the very
// values the captions were formatted from.

#include "solvers/Checked.h"
#include "solvers/Solvers.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane {

/// The way a solver run ended (or was going when a failure stopped it).
enum class SolveStep {
    Incomplete,             // a field is empty, "-" or the separator alone
    ZeroLeadingCoefficient, // an equation whose leading coefficient reads as zero
    TwoRealRoots,
    DoubleRoot,
    ComplexPair,
    TripleRoot,
    ThreeRealRoots,     // cubic, trigonometric form
    OneRealRootAndPair, // cubic, Cardano's cube roots
    ZeroDeterminant,    // a system whose determinant is exactly zero
    SingularMatrix,     // an inverse page whose determinant is exactly zero
    Solved,             // every other complete run: linear, systems, determinants, inverses
};

/// An intermediate value; `index` tells apart the entries of a family such as
/// the adjugate (counted from 0 in result-field order).
struct TracedQuantity {
    std::string_view name;
    int index = 0;
    Extended value = 0;
};

/// A value written to a result control: a real result, or one root of a pair.
struct TracedResult {
    std::string control;
    Extended real = 0;
    std::optional<Extended> imaginary;
};

struct SolveTrace {
    std::optional<SolveStep> step;
    std::vector<TracedQuantity> quantities; // in the order they were formed
    std::vector<TracedResult> results;      // in the order they were written

    /// The quantity of that name and index, if the run formed it.
    std::optional<Extended> quantity(std::string_view name, int index = 0) const;
};

/// Solve, noting the run in `trace` (which is cleared first).
SolveOutcome SolveTraced(Kind kind, const FieldTexts &fields, std::string_view pattern, std::string_view separator,
                         SolveTrace &trace);

/// Whether the run wrote results: no failure, and it ended neither incomplete
/// nor at a zero leading coefficient, a zero determinant or a singular matrix.
bool GaveResults(const SolveOutcome &outcome, const SolveTrace &trace);

} // namespace Morvane
