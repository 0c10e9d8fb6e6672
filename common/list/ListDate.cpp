/*
 * Makes a list row's Date text, removing the zone field from the locale's long time format by
 * scanning it one character at a time.
 */
#include "common/list/ListDate.h"

QString TimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    bool skipSpaces = false;
    for (const QChar ch : format) {
        // Quote marks stay in the result, and a t between them is literal text rather than a zone.
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && ch == QLatin1Char('t')) {
            // The zone goes with the space that separates it from the time.
            while (result.endsWith(QLatin1Char(' ')))
                result.chop(1);
            // A zone at the start also drops the spaces after it: "t HH:mm:ss" gives "HH:mm:ss".
            skipSpaces = result.isEmpty();
            continue;
        }
        if (skipSpaces && ch == QLatin1Char(' '))
            continue;
        skipSpaces = false;
        result += ch;
    }
    return result;
}

QString ListDateText(const QDateTime &moment, const QLocale &locale)
{
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), TimeFormatWithoutZone(locale));
}
