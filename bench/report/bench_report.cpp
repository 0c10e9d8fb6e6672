// Prepares the report of 10,000 rows and exports it to PDF, printing the time
// each step takes and the peak memory of the process. Targets: preparing under
// 2 s, the PDF under 10 s, peak memory under 400 MB. The processor time is
// printed beside the elapsed time, which other load on the machine inflates.

#include "output/report/ReportExport.h"
#include "output/report/ReportLayout.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

namespace {

QList<ReportRecord> ManyRecords(int count)
{
    // Two of three rows hold a quadratic equation (6 lines), one an inverse 4x4 (11 lines).
    const QString quadratic = QStringLiteral("QUADRATIC EQUATION:\r\n1X²-3X+2=0\r\n\r\nSOLUTIONS:\r\n"
                                             "X1=2.00\r\nX2=1.00\r\n");
    const QString inverse = QStringLiteral("MATRIX 4x4:\r\n") + QStringLiteral("|2|1|0|0|\r\n").repeated(4) +
                            QStringLiteral("\r\nINVERSE MATRIX:\r\n") +
                            QStringLiteral("|0.57|-0.14|0.00|0.00|\r\n").repeated(4);
    QList<ReportRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const bool matrix = i % 3 == 0;
        records.append({QStringLiteral("Problem %1").arg(i + 1),
                        matrix ? QStringLiteral("Inverse Matrix 4x4") : QStringLiteral("Quadratic Equation"),
                        QStringLiteral("14.12.2026 09:30:12"), matrix ? inverse : quadratic});
    }
    return records;
}

// Peak resident memory in MB, from the kernel's record of the process.
double PeakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rowCount = 10000;
    const QList<ReportRecord> records = ManyRecords(rowCount);

    QElapsedTimer timer;
    timer.start();
    std::clock_t cpu = std::clock();
    const ReportDocument document = LayoutReport(records, QDateTime::currentDateTime());
    const double prepareSeconds = timer.nsecsElapsed() / 1e9;
    const double prepareCpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    timer.restart();
    cpu = std::clock();
    ExportReportDocument(document, ReportFormat::Pdf, path);
    const double pdfSeconds = timer.nsecsElapsed() / 1e9;
    const double pdfCpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;

    std::printf("rows: %d, pages: %lld\n", rowCount, static_cast<long long>(document.pages.size()));
    std::printf("prepare: %.3f s elapsed, %.3f s processor (target < 2 s)\n", prepareSeconds, prepareCpu);
    std::printf("PDF export: %.3f s elapsed, %.3f s processor, %.1f MB (target < 10 s)\n", pdfSeconds, pdfCpu,
                QFile(path).size() / 1048576.0);
    std::printf("peak memory: %.1f MB (target < 400 MB)\n", PeakMemoryMb());
    return 0;
}
