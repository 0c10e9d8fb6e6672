#pragma once
// A list file as the list store makes it, filled in one transaction with the
// rows a benchmark makes. Shared by the list and report benchmarks.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace Morvane::Bench {

/// Rows 0 to count - 1 from `rowAt`, anything with a name, type, date and
/// solution, numbered from 1 in the file.
template <typename RowAt>
void WriteGeneratedList(const QString &path, int count, RowAt rowAt)
{
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query(database);
        query.exec(QStringLiteral("create table TheList (ID Integer Primary Key, Name varchar(35), Type varchar(35), "
                                  "Date varchar(35), Solution Text)"));
        database.transaction();
        query.prepare(QStringLiteral("insert into TheList (Name, Type, Date, Solution) values (?, ?, ?, ?)"));
        for (int index = 0; index < count; ++index) {
            const auto row = rowAt(index);
            query.addBindValue(row.name);
            query.addBindValue(row.type);
            query.addBindValue(row.date);
            query.addBindValue(row.solution);
            query.exec();
        }
        database.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

} // namespace Morvane::Bench
