/*
 * Formats a moment as the locale's short date and its long time format, with the time-zone field
 * 't' taken out.
 */
#include "output/list/ListDate.h"

QString TimeFormatWithoutZone(const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    // A quote switches literal text on and off and is kept itself, so a 't' inside quotes
    // survives.
    for (const QChar ch : format) {
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || ch != QLatin1Char('t'))
            result += ch;
    }
    // The zone field leaves its separating space behind.
    return result.simplified();
}

QString ListDateText(const QDateTime &moment, const QLocale &locale)
{
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(moment.time(), TimeFormatWithoutZone(locale));
}
