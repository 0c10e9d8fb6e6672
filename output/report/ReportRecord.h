#pragma once
// One row of the equation list as the report prints it. The report takes its
// rows as plain data, so it depends on no store or window.

#include <QString>

struct ReportRecord {
    QString name;
    QString type;
    QString date;
    QString solution; // lines ended by CR LF, as the list keeps them
};
