#pragma once
// Rows for the report tests.

#include "output/report/ReportDocument.h"
#include "output/report/ReportRecord.h"

#include <QDateTime>
#include <QStringList>

namespace ReportFixtures {

// A row whose solution has the given number of lines, each ended by CR LF as the list keeps them.
inline ReportRecord Record(int number, int solutionLines)
{
    QString solution;
    for (int line = 1; line <= solutionLines; ++line)
        solution += QStringLiteral("Row %1 line %2\r\n").arg(number).arg(line);
    return {QStringLiteral("Record %1").arg(number), QStringLiteral("Inverse Matrix 4x4"),
            QStringLiteral("14.12.2026 09:%1:12").arg(number % 60, 2, 10, QLatin1Char('0')), solution};
}

// A linear equation with a 70-digit coefficient: a line with no break point,
// wider than the solution box, that wraps onto a second line.
inline ReportRecord LongCoefficientRecord()
{
    return {QStringLiteral("Long coefficient"), QStringLiteral("Equation with 1 Unknown"),
            QStringLiteral("14.12.2026 09:30:12"),
            QStringLiteral("EQUATION WITH 1 UNKNOWN:\r\n") + QString(70, QLatin1Char('9')) +
                QStringLiteral("X+5=0\r\n\r\nSOLUTION:\r\nX=-0.00\r\n")};
}

inline QList<ReportRecord> Records(int count, int solutionLines)
{
    QList<ReportRecord> records;
    for (int number = 1; number <= count; ++number)
        records.append(Record(number, solutionLines));
    return records;
}

inline QDateTime PrintedAt()
{
    return QDateTime(QDate(2026, 12, 14), QTime(9, 30, 12));
}

// The text items of a page, in order.
inline QStringList Texts(const ReportPage &page)
{
    QStringList texts;
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text)
            texts.append(item.text);
    }
    return texts;
}

} // namespace ReportFixtures
