#pragma once
// Which exact root goes with which result label: the one nearest the decimal
// root that the label shows, so that an exact answer always stands beside its
// own caption. Internal to the exact engine.

#include "solvers/SolveTrace.h"
#include "solvers/exact/ExactAnswers.h"

#include <vector>

namespace Morvane {

/// Gives the exact roots of a polynomial (`roots`, under the result labels in
/// any order) to the labels by value: each to the label of the decimal root it
/// is nearest. Among the ways of pairing them, the one whose largest distance is
/// smallest wins, then the one whose next largest is, and so on, so that the
/// rounding of a large root cannot hide how the small ones pair; among equals
/// the roots stay where they are. Left alone unless `decimals` names the same
/// labels in the same order.
void PairWithDecimalRoots(std::vector<ExactResult> &roots, const std::vector<TracedResult> &decimals);

} // namespace Morvane
