#pragma once
// All roots of a real polynomial of low degree in extended precision: found
// together by the Aberth-Ehrlich iteration, then each refined by Newton steps on
// the polynomial evaluated in twice extended precision, and a multiple root as
// the simple root of the derivative it is a root of. Plain C++.

#include <complex>
#include <vector>

namespace Morvane {

/// The roots of the polynomial with these real coefficients, highest power first
/// (the first one not zero, every one finite), a multiple root as often as its
/// multiplicity.
/// Order: the real roots first, from the largest down; then the complex pairs by
/// their real parts from the largest down (a larger imaginary part first among
/// equals), each pair as re + i·im then re - i·im with im > 0. An exact zero
/// constant term gives the root 0 exactly. Non-finite values only where the
/// roots lie beyond the extended range.
std::vector<std::complex<long double>> PolynomialRoots(const std::vector<long double> &coefficients);

} // namespace Morvane
