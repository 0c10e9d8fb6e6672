/*
 * A full stop is added when the last code point is greater than '.': "Bad input" gets one, while
 * "Done!" and the empty text get none.
 */
#include "rules/FullStop.h"

#include "rules/Utf8.h"

namespace Morvane {

bool TakesFullStop(std::string_view message)
{
    char32_t last = 0;
    for (std::size_t at = 0; at < message.size();)
        last = NextCodePoint(message, at);
    return last > U'.';
}

std::string WithFullStop(std::string message)
{
    if (TakesFullStop(message))
        message += '.';
    return message;
}

} // namespace Morvane
