/*
 * Turns UTF-8 lines into the bytes of a saved text file. Each line gets CR LF and is read code
 * point by code point with NextCodePoint. Every code point is then written either as UTF-16LE
 * units after an FF FE mark or as one Windows-1252 byte.
 */
#include "output/text/TextFile.h"

#include "rules/Utf8.h"

#include <array>

namespace Morvane {

namespace {

// The characters of bytes 80 to 9F in Windows-1252; 0 where the byte is unused.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char Windows1252Byte(char32_t code)
{
    // Below 0x80, and from 0xA0 to 0xFF, the code point equals its Windows-1252 byte; any other
    // code point is looked up in the table, and one that is not found becomes '?'.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < Windows1252High.size(); ++i) {
        if (Windows1252High[i] != 0 && Windows1252High[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

void AppendUtf16(std::string &bytes, char32_t code)
{
    const auto unit = [&](char32_t value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    };
    if (code < 0x10000) {
        unit(code);
    } else {
        // Above U+FFFF a code point becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
        // which gives D83D and then DE00.
        code -= 0x10000;
        unit(0xD800 + (code >> 10));
        unit(0xDC00 + (code & 0x3FF));
    }
}

} // namespace

std::string EncodeTextFile(Kind kind, const std::vector<std::string> &lines)
{
    const bool unicode = InfoOf(kind).encoding == TextEncoding::Utf16;
    std::string bytes = unicode ? "\xFF\xFE" : "";
    for (const std::string &line : lines) {
        const std::string text = line + "\r\n";
        for (std::size_t at = 0; at < text.size();) {
            const char32_t code = NextCodePoint(text, at);
            if (unicode)
                AppendUtf16(bytes, code);
            else
                bytes += Windows1252Byte(code);
        }
    }
    return bytes;
}

} // namespace Morvane
