/*
 * Pairs exact roots with the result labels by trying every permutation and keeping the one whose
 * label-by-label distances, sorted largest first, compare least. The search uses only the roots'
 * approximate values; the exact values are moved into their chosen places at the end.
 */
#include "solvers/exact/RootPairing.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numeric>

namespace Morvane {

namespace {

// |Δre| + |Δim|, with no squares that could overflow; infinite when the
// difference has no value (two infinities of one sign).
long double Distance(std::complex<long double> exact, const TracedResult &decimal)
{
    // A decimal root with no imaginary part counts as real, so the imaginary term is the exact
    // root's |im|.
    const long double distance =
        std::fabs(exact.real() - decimal.real) + std::fabs(exact.imag() - decimal.imaginary.value_or(0));
    return std::isnan(distance) ? std::numeric_limits<long double>::infinity() : distance;
}

bool SameLabels(const std::vector<ExactResult> &roots, const std::vector<TracedResult> &decimals)
{
    // The four-iterator std::equal also requires equal lengths, so differing counts leave the
    // roots untouched.
    return std::equal(
        roots.begin(), roots.end(), decimals.begin(), decimals.end(),
        [](const ExactResult &root, const TracedResult &decimal) { return root.control == decimal.control; });
}

} // namespace

void PairWithDecimalRoots(std::vector<ExactResult> &roots, const std::vector<TracedResult> &decimals)
{
    if (!SameLabels(roots, decimals))
        return;
    std::vector<std::complex<long double>> values;
    for (const ExactResult &root : roots)
        values.push_back(Approximate(root.value));
    // A pairing (pairing[label] = the root it gets) by its distances, largest first.
    const auto distances = [&](const std::vector<std::size_t> &pairing) {
        std::vector<long double> found;
        for (std::size_t label = 0; label < pairing.size(); ++label)
            found.push_back(Distance(values[pairing[label]], decimals[label]));
        std::sort(found.begin(), found.end(), std::greater<>());
        return found;
    };
    std::vector<std::size_t> pairing(roots.size());
    // The identity ordering is the first in sorted order, so next_permutation visits all n!
    // pairings from it.
    std::iota(pairing.begin(), pairing.end(), 0);
    std::vector<std::size_t> best = pairing;
    std::vector<long double> bestDistances = distances(pairing);
    while (std::next_permutation(pairing.begin(), pairing.end())) {
        std::vector<long double> found = distances(pairing);
        // Vectors compare lexicographically, so {0.3, 0.1} beats {0.3, 0.2}. The strict < keeps
        // the earlier pairing on ties.
        if (found < bestDistances) {
            bestDistances = std::move(found);
            best = pairing;
        }
    }
    // Values are gathered apart first, because writing straight into roots would overwrite entries
    // that later indices in best still read.
    std::vector<ExactValue> paired;
    for (const std::size_t root : best)
        paired.push_back(roots[root].value);
    for (std::size_t label = 0; label < roots.size(); ++label)
        roots[label].value = std::move(paired[label]);
}

} // namespace Morvane
