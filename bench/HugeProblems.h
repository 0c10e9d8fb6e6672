#pragma once
// The problems whose exact answers are the most work the fields allow: a
// cubic's coefficients of 1,640 digits (a³ must stay within the extended
// range), decimals down to 4,900 places (a field's exact value may need 5,000
// digits), a quadratic's of 2,466 digits. Shared by the benchmarks that time
// them on the command line and under the window.

#include <string>
#include <vector>

namespace Morvane::Bench {

struct HugeProblem {
    std::string name;
    std::string kind; // as morvane-cli names it
    std::vector<std::string> fields;
};

// `count` digits from a fixed pseudo-random sequence, the first not 0.
inline std::string Digits(std::size_t count, unsigned &seed)
{
    std::string digits;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        digits += static_cast<char>('0' + (seed >> 8) % (i == 0 ? 9 : 10) + (i == 0 ? 1 : 0));
    }
    return digits;
}

// 0.000…0d: `zeros` zeros after the point, then the digit.
inline std::string DeepDecimal(std::size_t zeros, char digit)
{
    return "0." + std::string(zeros, '0') + digit;
}

// A cubic of 1,640-digit coefficients, one with 4,900 decimals: twelve seconds
// of exact work before its rational roots were sought by lifting.
inline HugeProblem HugeCubic()
{
    return {"cubic, 1,640-digit coefficients and one of 4,900 decimals",
            "cubic",
            {"1" + std::string(1638, '0') + "7", "-" + DeepDecimal(4899, '3'), "-3" + std::string(1639, '0'),
             "1" + std::string(1639, '0')}};
}

inline std::vector<HugeProblem> HugeProblems()
{
    unsigned seed = 29;
    const auto digits = [&seed](std::size_t count) { return Digits(count, seed); };
    const std::string p = digits(1640), q = digits(1640);
    std::vector<std::string> inverse;
    for (int entry = 0; entry < 16; ++entry)
        inverse.push_back((entry % 3 == 0 ? "-" : "") + digits(1200));
    return {
        HugeCubic(),
        {"cubic, 1,640-digit coefficients",
         "cubic",
         {digits(1640), "-" + digits(1640), "-" + digits(1640), digits(1640)}},
        {"cubic, 1,640 digits and 4,900 decimals, by Cardano",
         "cubic",
         {digits(1640), "-" + digits(1640), "-" + DeepDecimal(4899, '1'), digits(1640)}},
        // (q·x - p)·(x² + 1): the rational root p/q of 1,640 digits over 1,640.
        {"cubic, a rational root of 1,640 digits over 1,640", "cubic", {q, "-" + p, q, "-" + p}},
        {"quadratic, 2,466-digit coefficients", "quadratic", {digits(2466), digits(2466), "-" + digits(2466)}},
        {"quadratic, 2,400 digits and 4,900 decimals",
         "quadratic",
         {digits(2400), "-" + DeepDecimal(4899, '3'), "-" + digits(2400)}},
        {"inverse 4x4, 1,200-digit entries", "inverse4", inverse},
    };
}

} // namespace Morvane::Bench
