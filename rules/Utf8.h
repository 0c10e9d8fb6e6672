#pragma once
// Reading UTF-8 text one code point at a time: the one decoder of the solvers,
// the text file and morvane-cli.

#include <string_view>

namespace Morvane {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// The code point that starts at `at` in the text, advancing `at` past it. A byte
/// that does not start a well-formed sequence gives U+FFFD and is skipped alone.
char32_t NextCodePoint(std::string_view text, std::size_t &at);

} // namespace Morvane
