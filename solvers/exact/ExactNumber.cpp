/*
 * Reads a field's text as an exact rational. ReadNumber screens the text first, then ScanNumber's
 * digits and exponent become an integer times a power of ten, with zeros trimmed so that the
 * MostExactDigits limit counts only significant digits.
 */
#include "solvers/exact/ExactNumber.h"

#include "rules/NumberRules.h"
#include "rules/NumberScanner.h"

#include <cstdlib>
#include <string>

namespace Morvane {

std::optional<mpq_class> ReadExact(std::string_view text, std::string_view separator)
{
    try {
        // The refusal here is what makes dereferencing the scan below valid.
        ReadNumber(text, separator); // refuses what is not a number or beyond the extended range
    } catch (const SolveFailure &) {
        return std::nullopt;
    }
    const std::optional<ScannedNumber> number = ScanNumber(text, separator);
    std::string digits(number->integerDigits);
    digits += number->fractionDigits;
    // Fraction digits lower the exponent: "12.5e3" gives digits "125" and exponent 3 - 1 = 2.
    long exponent = number->exponent - static_cast<long>(number->fractionDigits.size());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return mpq_class(0);
    const std::size_t last = digits.find_last_not_of('0');
    // Trailing zeros move into the exponent, "1200" → 12·10², and leading zeros are cut.
    exponent += static_cast<long>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);
    // The significant digits plus the size of the power must stay within MostExactDigits.
    if (digits.size() + static_cast<std::size_t>(std::labs(exponent)) > MostExactDigits)
        return std::nullopt;

    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    mpq_class value(mpz_class(digits, 10));
    if (exponent >= 0)
        value *= power;
    else
        value /= power;
    return number->negative ? mpq_class(-value) : value;
}

} // namespace Morvane
