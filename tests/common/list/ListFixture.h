/*
 * OtherConnection opens the list file through its own QSQLITE connection, separate from any
 * TListStore. A test can then read what actually reached the file, and change or lock it behind
 * the store's back. CreateListFile uses one to build the TheList table with numbered rows.
 */
#pragma once
// Helpers for the list tests: a second connection to the list file, as another
// program would open it, and files prepared with rows.

#include "FileBytes.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>
#include <QtTest/QtTest>

class OtherConnection {
public:
    // A fresh UUID for each instance keeps connection names apart, so several connections can be
    // open on one file at once. A file that cannot be opened stops the whole test run.
    explicit OtherConnection(const QString &path) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        if (!database.open())
            qFatal("cannot open %s", qPrintable(path));
    }
    ~OtherConnection()
    {
        // The temporary handle from database() is gone by the end of this statement, so
        // removeDatabase finds no handle still in use.
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    bool exec(const QString &statement, const QVariantList &values = {}) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
        // Failures are logged rather than fatal; tests that need the statement to succeed wrap the
        // call in QVERIFY.
        return query.isActive();
    }

    // Each row as ID, Name, Type, Date, Solution, in ID order.
    QList<QStringList> rows() const
    {
        return select(QStringLiteral("select ID, Name, Type, Date, Solution from TheList order by ID"));
    }

    QList<QStringList> select(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        QList<QStringList> result;
        // A failed query gives the same empty list as a table with no rows.
        if (!query.exec(statement))
            return result;
        while (query.next()) {
            QStringList row;
            for (int column = 0; column < query.record().count(); ++column)
                row.append(query.value(column).toString());
            result.append(row);
        }
        return result;
    }

    QStringList names() const
    {
        QStringList result;
        for (const QStringList &row : rows())
            result.append(row.at(1));
        return result;
    }

private:
    QString m_name;
};

// A list file with the table and rows named "Row 1" ... "Row n".
inline void CreateListFile(const QString &path, int rowCount)
{
    OtherConnection connection(path);
    connection.exec(QStringLiteral(
        "create table TheList (ID Integer Primary Key, Name varchar(35), Type varchar(35), Date varchar(35), Solution Text)"));
    // One transaction around the inserts means a large list, such as 20000 rows, is written in a
    // single commit.
    connection.exec(QStringLiteral("begin"));
    for (int row = 1; row <= rowCount; ++row)
        connection.exec(QStringLiteral("insert into TheList (Name, Type, Date, Solution) values (?, ?, ?, ?)"),
                        {QStringLiteral("Row %1").arg(row), QStringLiteral("Quadratic Equation"),
                         QStringLiteral("14.12.2026 09:30:12"), QStringLiteral("Solution %1\r\n").arg(row)});
    connection.exec(QStringLiteral("commit"));
}
