#pragma once
// A field's text as the exact rational it stands for. Internal to the exact engine.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace Morvane {

/// The most digits a field's exact value may need, written as an integer times
/// a power of ten: its significant digits plus the size of the power. Every
/// extended value written with up to some sixty digits fits (the extended range
/// spans 10^-4951 to 10^4932); longer texts get no exact form, so that no text
/// can make the exact work grow without bound.
inline constexpr std::size_t MostExactDigits = 5000;

/// The exact value of a text that ReadNumber accepts, by the same scan; nothing
/// when ReadNumber refuses the text or the value needs more than MostExactDigits.
/// A negative zero reads as zero.
std::optional<mpq_class> ReadExact(std::string_view text, std::string_view separator);

} // namespace Morvane
