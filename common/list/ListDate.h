#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The Date text of a new list row: the locale's short date, one space, and the
// locale's long time (with seconds) without its time-zone part.
QString ListDateText(const QDateTime &moment, const QLocale &locale);

// The locale's long time format with every time-zone field (t) removed.
QString TimeFormatWithoutZone(const QLocale &locale);
