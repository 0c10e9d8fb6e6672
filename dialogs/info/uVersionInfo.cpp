/*
 * Reads one value from INI-style text and compares two version numbers written as decimal floating
 * point. ReadIniString finds a key within a named section. ReadVersionNumber strictly parses a
 * number that may have a sign, a point, an exponent and surrounding spaces, and gives a long
 * double. IsNewerVersion runs both of its texts through that parser and throws std::runtime_error
 * when either one is not a number.
 */
#include "dialogs/info/uVersionInfo.h"

#include <QList>
#include <QStringView>
#include <cmath>
#include <stdexcept>

// Section and key names match without regard to case, and only the first match counts. For
// example, the text "[Ver]\r\nNumber = 2.5\r\n" with section "ver" and key "number" gives "2.5".
// The split is on '\n' only, and trimmed() then removes the '\r' from each line.
QString ReadIniString(const QByteArray &content, const QString &section, const QString &key,
                      const QString &defaultValue)
{
    QString text = QString::fromUtf8(content);
    // A leading byte order mark would otherwise stay in front of the first section header, and
    // that header would never match.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    bool inSection = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Each header sets the flag again, so a section ends at the next header of any name,
            // and a section that appears twice is searched both times.
            inSection = line.sliced(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        // Because the test needs equals > 0, a line that starts with '=' has an empty key and is
        // skipped. The value is everything after the first '=', so it may contain further '='
        // signs.
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && line.first(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.sliced(equals + 1).trimmed().toString();
    }
    return defaultValue;
}

namespace {

// The bounds check makes a position at the end of the text read as no digit, so the parser's loops
// stop there instead of indexing past the end.
bool isDigit(QStringView text, qsizetype at)
{
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

bool isChar(QStringView text, qsizetype at, char16_t wanted)
{
    return at < text.size() && text[at] == wanted;
}

} // namespace

// For example, "1.25e1" builds the digits 125, with fractionDigits 2 and exponent 1. The shift is
// then 1 - 2 = -1, and 125 / 10 gives 12.5. Only ASCII spaces are skipped, not tabs.
std::optional<long double> ReadVersionNumber(const QString &text)
{
    qsizetype at = 0;
    const auto skipSpaces = [&] {
        while (at < text.size() && text[at] == u' ')
            ++at;
    };

    skipSpaces();
    const bool negative = isChar(text, at, u'-');
    if (negative || isChar(text, at, u'+'))
        ++at;

    // All mantissa digits form one integer; the point only shifts the exponent.
    long double value = 0;
    int fractionDigits = 0;
    bool taken = false;
    for (; isDigit(text, at); ++at, taken = true)
        value = value * 10 + (text[at].unicode() - u'0');
    if (isChar(text, at, u'.')) {
        taken = true;
        for (++at; isDigit(text, at); ++at, ++fractionDigits)
            value = value * 10 + (text[at].unicode() - u'0');
    }
    // The text must contain at least one digit or a point before any exponent. A lone sign
    // therefore fails here.
    if (!taken)
        return std::nullopt;

    int exponent = 0;
    if (isChar(text, at, u'e') || isChar(text, at, u'E')) {
        ++at;
        const bool negativeExponent = isChar(text, at, u'-');
        if (negativeExponent || isChar(text, at, u'+'))
            ++at;
        if (!isDigit(text, at))
            return std::nullopt;
        // Digits beyond an exponent of 500 are left over and reject the text below.
        for (; isDigit(text, at) && exponent < 500; ++at)
            exponent = exponent * 10 + (text[at].unicode() - u'0');
        if (negativeExponent)
            exponent = -exponent;
    }

    skipSpaces();
    if (at != text.size())
        return std::nullopt;

    // A result that overflows to infinity, from many digits or a large shift, is rejected below. A
    // result that underflows to zero passes the finiteness test and is returned.
    const int shift = exponent - fractionDigits;
    value = shift >= 0 ? value * std::pow(10.0L, shift) : value / std::pow(10.0L, -shift);
    if (!std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

// Returns true only when the published number is strictly greater, so equal versions give false.
bool IsNewerVersion(const QString &published, const QString &own)
{
    const auto read = [](const QString &text) {
        const std::optional<long double> number = ReadVersionNumber(text);
        // The message travels as a C string, which would end at a NUL: those are left out.
        if (!number)
            throw std::runtime_error(QStringLiteral("'%1' is not a valid floating point value")
                                         .arg(QString(text).remove(QChar(u'\0')))
                                         .toStdString());
        return *number;
    };
    // The published text is read in its own statement so that it is always parsed first. An
    // invalid published text is therefore the one reported even when both texts are invalid,
    // because the order in which the operands of '>' are evaluated is not fixed.
    const long double publishedNumber = read(published);
    return publishedNumber > read(own);
}
