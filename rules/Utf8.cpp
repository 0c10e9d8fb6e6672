/*
 * Decodes one UTF-8 sequence at the cursor by checking its lead byte, length, continuation bytes
 * and value. Any failure steps one byte and gives U+FFFD, so the caller always advances. `at` must
 * be below the text's size, since the lead byte is read unchecked.
 */
#include "rules/Utf8.h"

namespace Morvane {

char32_t NextCodePoint(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto invalid = [&] {
        ++at;
        return ReplacementCharacter;
    };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t smallest = 0;
    // Lead bytes 0xC0, 0xC1 and those above 0xF4 fall to invalid.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        smallest = 0x10000;
    } else {
        return invalid();
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return invalid();
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            return invalid();
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Rejects overlong forms such as E0 80 80, which decodes to 0, below 0x800. Also rejects
    // values above U+10FFFF and surrogates.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return invalid();
    }
    at += static_cast<std::size_t>(length);
    return code;
}

} // namespace Morvane
