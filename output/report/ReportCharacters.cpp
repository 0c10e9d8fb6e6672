/*
 * Copies text with control characters other than tab and line ends replaced by U+FFFD.
 */
#include "output/report/ReportCharacters.h"

namespace {

bool isReplacedControl(char16_t c)
{
    const bool kept = c == u'\t' || c == u'\n' || c == u'\r';
    // For example, 0x1B and 0x85 are replaced, while 0xA0 is kept.
    return !kept && (c < 0x20 || (c >= 0x7F && c <= 0x9F));
}

} // namespace

QString WithControlsReplaced(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (isReplacedControl(c.unicode()))
            c = QChar(QChar::ReplacementCharacter);
    }
    return result;
}
