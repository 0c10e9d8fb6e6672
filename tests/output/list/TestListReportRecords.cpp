// The list's rows as the report reads them: a slice at a time from the file,
// as they are there, without moving the list's current row.

#include "TestMain.h"

#include "ListFixture.h"
#include "output/list/ListReportRecords.h"
#include "common/list/uListStore.h"

namespace {

QStringList Names(const QList<ReportRecord> &records)
{
    QStringList names;
    for (const ReportRecord &record : records)
        names.append(record.name);
    return names;
}

QStringList RowNames(int first, int last)
{
    QStringList names;
    for (int row = first; row <= last; ++row)
        names.append(QStringLiteral("Row %1").arg(row));
    return names;
}

} // namespace

class TestListReportRecords : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // More rows than the record set reads at open: the source counts them
    // all and reads any slice, the last one short.
    void readsAnySliceOfTheFile_data()
    {
        QTest::addColumn<qsizetype>("first");
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("the first rows") << qsizetype(0) << qsizetype(3) << RowNames(1, 3);
        QTest::addRow("past the rows read at open") << qsizetype(4094) << qsizetype(5) << RowNames(4095, 4099);
        QTest::addRow("running past the end") << qsizetype(4998) << qsizetype(10) << RowNames(4999, 5000);
        QTest::addRow("after the end") << qsizetype(5000) << qsizetype(1) << QStringList();
    }

    void readsAnySliceOfTheFile()
    {
        QFETCH(qsizetype, first);
        QFETCH(qsizetype, count);
        QFETCH(QStringList, names);
        const QString path = m_dir.filePath(QStringLiteral("slices.sdb"));
        if (!QFile::exists(path))
            CreateListFile(path, 5000);
        TListStore store;
        store.open(path, TListStore::Access::ReadOnly);
        ListStoreRecords records(store);
        QCOMPARE(records.size(), 5000);
        const QList<ReportRecord> slice = records.read(first, count);
        QCOMPARE(Names(slice), names);
        if (!slice.isEmpty()) {
            QCOMPARE(slice[0].type, QStringLiteral("Quadratic Equation"));
            QCOMPARE(slice[0].date, QStringLiteral("14.12.2026 09:30:12"));
            QCOMPARE(slice[0].solution, QStringLiteral("Solution %1\r\n").arg(first + 1));
        }
    }

    // The pending edit is in the report, the current row stays where it
    // was, and rows another program deletes or adds meanwhile are left out.
    void readsTheListAsItIsWithoutMovingTheCurrentRow()
    {
        const QString path = m_dir.filePath(QStringLiteral("edited.sdb"));
        CreateListFile(path, 6);
        TListStore store;
        store.open(path);
        store.setCurrentRow(1);
        store.setSolution(QStringLiteral("Edited\r\n"));
        ListStoreRecords records(store);
        QCOMPARE(store.currentRow(), 1);
        QVERIFY(!store.hasPendingEdit());

        OtherConnection other(path);
        QVERIFY(other.exec(QStringLiteral("delete from TheList where Name = 'Row 3'")));
        QVERIFY(other.exec(QStringLiteral("insert into TheList (Name) values ('Theirs')")));
        QCOMPARE(records.size(), 6);
        const QList<ReportRecord> slice = records.read(0, 6);
        QCOMPARE(Names(slice), (QStringList{"Row 1", "Row 2", "Row 4", "Row 5", "Row 6"}));
        QCOMPARE(slice[1].solution, QStringLiteral("Edited\r\n"));
        QCOMPARE(store.currentRow(), 1);
    }
};

MORVANE_CORE_TEST_MAIN(TestListReportRecords)
#include "TestListReportRecords.moc"
