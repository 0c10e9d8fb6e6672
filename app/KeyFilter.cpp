/*
 * Backspace and digits always pass, while minus and the separator pass at most once in the text.
 */
#include "app/KeyFilter.h"

bool AdmitsTypedCharacter(QChar typed, const QString &text, int caret, QChar separator)
{
    constexpr QChar backspace(8);
    constexpr QChar minus(u'-');
    if (typed == backspace || (typed >= u'0' && typed <= u'9'))
        return true;
    if (typed != minus && typed != separator)
        return false;
    // The whole text counts, the selected part included.
    if (text.contains(typed))
        return false;
    // For example, "-" typed into "12" passes at caret 0 but is refused at caret 1.
    return typed != minus || caret == 0;
}
