/*
 * A cursor over the fuzzer's bytes: every take advances m_at, so the order of calls fixes which
 * bytes feed which argument. Once the bytes run out, takeByte gives 0 and texts are empty,
 * yielding the empty pattern and the first separator. The views point into the fuzzer's buffer.
 */
#include "FuzzInput.h"

#include "rules/NumberRules.h"

#include <algorithm>
#include <array>

namespace {

constexpr int PatternChoices = 12; // the empty pattern and 0 to 10 decimals
constexpr std::uint8_t FirstArbitraryChoice = 0xF0;
constexpr std::array<std::string_view, 4> RealSeparators = {".", ",", "\u066B", "\u00B7"};

} // namespace

FuzzInput::FuzzInput(const std::uint8_t *data, std::size_t size) : m_text(reinterpret_cast<const char *>(data), size) {}

std::uint8_t FuzzInput::takeByte()
{
    return m_at < m_text.size() ? static_cast<std::uint8_t>(m_text[m_at++]) : 0;
}

std::string_view FuzzInput::takeText(std::size_t count)
{
    const std::string_view text = m_text.substr(m_at, count);
    m_at += text.size();
    return text;
}

std::string_view FuzzInput::rest()
{
    return takeText(m_text.size());
}

std::string_view FuzzInput::takePattern()
{
    // Built once; entry 0 stays empty for the general form, and entries 1 to 11 hold 0 to 10
    // decimals.
    static const std::array<std::string, PatternChoices> patterns = [] {
        std::array<std::string, PatternChoices> all;
        for (int decimals = 0; decimals <= 10; ++decimals)
            all[static_cast<std::size_t>(decimals) + 1] = Morvane::PatternOfDecimals(decimals);
        return all;
    }();
    const std::uint8_t choice = takeByte();
    // Bytes 0xF0 to 0xFF take 0 to 15 bytes of text; lower bytes pick a pattern modulo 12.
    if (choice >= FirstArbitraryChoice)
        return takeText(choice - FirstArbitraryChoice);
    return patterns[choice % PatternChoices];
}

std::string_view FuzzInput::takeSeparator()
{
    const std::uint8_t choice = takeByte();
    if (choice >= FirstArbitraryChoice)
        return takeText(1);
    return RealSeparators[choice % RealSeparators.size()];
}

std::vector<std::string> FuzzInput::takeFields(int count)
{
    std::vector<std::string> fields(static_cast<std::size_t>(count));
    for (std::string &field : fields) {
        const std::string_view remaining = m_text.substr(m_at);
        // A field ends at the next line feed or at the end of the input; the line feed itself is
        // skipped.
        const std::size_t end = std::min(remaining.find('\n'), remaining.size());
        field = remaining.substr(0, end);
        m_at += std::min(end + 1, remaining.size());
    }
    return fields;
}
