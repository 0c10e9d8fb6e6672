// The report's files on a full disk: every export and the prepared report
// fail with the file's message, the file saved there before keeps its
// contents, and no partial file is left beside it.

#include "FileSizeLimit.h"
#include "ReportFixtures.h"
#include "TestMain.h"
#include "output/report/PreparedReportFile.h"
#include "output/report/ReportExport.h"
#include "output/report/ReportLayout.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

using namespace ReportFixtures;

using WriteReport = std::function<void(const ReportDocument &, const QString &)>;
Q_DECLARE_METATYPE(WriteReport)

class TestReportExportFault : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsTheSavedFile_data()
    {
        QTest::addColumn<WriteReport>("write");
        for (const ReportFormatInfo &info : ReportFormats()) {
            const ReportFormat format = info.format;
            QTest::addRow("%s", info.name)
                << WriteReport([format](const ReportDocument &document, const QString &path) {
                       ExportReportDocument(document, format, path);
                   });
        }
        QTest::addRow("prepared report") << WriteReport(&SaveReportFile);
    }

    void fullDiskKeepsTheSavedFile()
    {
        QFETCH(WriteReport, write);
        const ReportDocument document = LayoutReport(Records(30, 6), PrintedAt());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.out"));
        write(document, path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        QVERIFY(before.size() > 2048);

        QString message;
        {
            const FileSizeLimit fullDisk(1024); // far less than the report needs
            try {
                write(document, path);
            } catch (const std::runtime_error &error) {
                message = QString::fromUtf8(error.what());
            }
        }
        // The PDF is painted into a temporary file first, whose name the message may give.
        QVERIFY2(message.startsWith(QStringLiteral("Cannot create file \"")), qPrintable(message));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("report.out")});
    }

    // The PDF is painted into a temporary file before it is handed on: a
    // write there that the limit refuses outright or cuts short fails with
    // the system's reason: Qt tells a short last write as "Unknown error".
    void pdfPaintedFileGivesTheSystemsReason_data()
    {
        QTest::addColumn<double>("partWritten");
        QTest::addRow("no byte written") << 0.0;
        QTest::addRow("cut short") << 0.5;
        QTest::addRow("cut short in the last write") << 0.98;
    }

    void pdfPaintedFileGivesTheSystemsReason()
    {
        QFETCH(double, partWritten);
        const ReportDocument document = LayoutReport(Records(300, 6), PrintedAt());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        ExportReportDocument(document, ReportFormat::Pdf, path);
        const rlim_t limit = rlim_t(QFileInfo(path).size() * partWritten);
        QVERIFY(QFile::remove(path));

        QString message;
        {
            const FileSizeLimit fullDisk(limit);
            try {
                ExportReportDocument(document, ReportFormat::Pdf, path);
            } catch (const std::runtime_error &error) {
                message = QString::fromUtf8(error.what());
            }
        }
        QVERIFY2(message.startsWith(QStringLiteral("Cannot create file \"")), qPrintable(message));
        QVERIFY2(message.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(message));
        QVERIFY(!QFileInfo::exists(path));
    }
};

MORVANE_TEST_MAIN_WITH(TestReportExportFault, QGuiApplication)
#include "TestReportExportFault.moc"
