#pragma once
// Splits a fuzzer's bytes into the arguments of the number rules and solvers:
// single bytes that choose among the real decimal patterns and separators (or
// take arbitrary ones from the input), and the remaining text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size);

    /// The next byte, or 0 once the input is used up.
    std::uint8_t takeByte();
    /// Up to `count` bytes as text.
    std::string_view takeText(std::size_t count);
    /// Everything not taken yet.
    std::string_view rest();

    /// Picks "", "0", "0.0" ... "0.0000000000" (the selector's entries and the
    /// empty selector), or for a high byte an arbitrary text of up to 15 bytes.
    std::string_view takePattern();
    /// Picks one of the decimal separators that regional settings use, or for a
    /// high byte one arbitrary byte. The real ones never hold a digit or a sign.
    std::string_view takeSeparator();
    /// `count` field texts split from the rest at line feeds; missing ones are empty.
    std::vector<std::string> takeFields(int count);

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};
