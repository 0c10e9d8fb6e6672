// Times the report on large lists and prints each figure beside its target.
// Every case runs in a process of its own, so that the peak memory printed is
// that case's alone (the kernel's account of the ended process); the lists
// are generated with SQLite in a temporary folder, in processes of their own
// too, since a spawned process starts with its parent's peak.
//
//   10,000 rows in memory: preparing < 2 s, the PDF < 10 s, peak < 400 MB.
//   One solution of one line: morvane-cli report --pdf on 1 MB < 2 s; on
//   50 MB < 60 s and peak < 500 MB.
//   1,000,000 rows, read through the list store a slice at a time: the
//   preview shows its first page < 1 s and stays under 500 MB while it lays
//   out the rest; morvane-cli report --html and --rtf stay under 300 MB; the
//   PDF export shows its progress and stops at once when it is cancelled
//   (here after 5 s), leaving the file it would replace as it was.
//
// The processor time is printed beside the elapsed time, which other load on
// the machine inflates. "bench_report --quick" leaves out the 50 MB line and
// the million rows.

#include "GeneratedList.h"
#include "common/list/uListStore.h"
#include "dialogs/report/ReportPreview.h"
#include "output/list/ListReportRecords.h"
#include "output/report/ReportExport.h"
#include "output/report/ReportLayout.h"
#include "output/report/ReportPageJob.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

const QString Quadratic =
    QStringLiteral("QUADRATIC EQUATION:\r\n1X²-3X+2=0\r\n\r\nSOLUTIONS:\r\nX1=2.00\r\nX2=1.00\r\n");
const QString Inverse = QStringLiteral("MATRIX 4x4:\r\n") + QStringLiteral("|2|1|0|0|\r\n").repeated(4) +
                        QStringLiteral("\r\nINVERSE MATRIX:\r\n") +
                        QStringLiteral("|0.57|-0.14|0.00|0.00|\r\n").repeated(4);

// Two of three rows hold a quadratic equation (6 lines), one an inverse 4x4
// (11 lines); every solution differs from the others, as in a real list.
ReportRecord Row(int index)
{
    const bool matrix = index % 3 == 0;
    const QString number = QString::number(index + 1);
    return {QStringLiteral("Problem %1").arg(number),
            matrix ? QStringLiteral("Inverse Matrix 4x4") : QStringLiteral("Quadratic Equation"),
            QStringLiteral("14.12.2026 09:30:12"),
            (matrix ? Inverse : Quadratic) + QStringLiteral("ROW %1\r\n").arg(number)};
}

// A generated list opened as the program opens it, its rows read through the
// list store a slice at a time as the report reaches them.
struct ListFile {
    explicit ListFile(const QString &path)
    {
        store.open(path, TListStore::Access::ReadOnly);
        records = std::make_shared<ListStoreRecords>(store);
    }
    TListStore store;
    std::shared_ptr<ListStoreRecords> records;
};

double Seconds(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e9;
}

double ProcessorSeconds(std::clock_t since)
{
    return double(std::clock() - since) / CLOCKS_PER_SEC;
}

// --- The cases, each run in a process of its own -------------------------

int LayOutAndPaint()
{
    QList<ReportRecord> records;
    for (int index = 0; index < 10000; ++index)
        records.append(Row(index));
    QElapsedTimer timer;
    timer.start();
    std::clock_t cpu = std::clock();
    const ReportDocument document = LayoutReport(records, QDateTime::currentDateTime());
    std::printf("10,000 rows, preparing: %.3f s elapsed, %.3f s processor, %lld pages (target < 2 s)\n", Seconds(timer),
                ProcessorSeconds(cpu), static_cast<long long>(document.pages.size()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    timer.restart();
    cpu = std::clock();
    ExportReportDocument(document, ReportFormat::Pdf, path);
    std::printf("10,000 rows, PDF export: %.3f s elapsed, %.3f s processor, a file of %.1f MB (target < 10 s)\n",
                Seconds(timer), ProcessorSeconds(cpu), QFile(path).size() / 1048576.0);
    return 0;
}

// The preview of the list: the time until its first page is painted, then
// until every page is laid out, while the window goes on with its events.
int Preview(const QString &listPath)
{
    QElapsedTimer timer;
    timer.start();
    ListFile list(listPath);
    ReportPreview preview(list.records, QDateTime::currentDateTime());
    QWidget *page = preview.findChild<QWidget *>(QStringLiteral("pageView"));
    double firstPage = -1;
    struct PaintWatch : QObject {
        std::function<void()> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (firstPage < 0)
            firstPage = Seconds(timer);
    };
    page->installEventFilter(&watch);
    preview.show();
    while (firstPage < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    std::printf("1,000,000 rows, preview, first page shown: %.3f s (target < 1 s)\n", firstPage);
    const std::clock_t cpu = std::clock();
    while (!preview.layoutComplete())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("1,000,000 rows, preview, every page laid out: %.1f s elapsed, %.1f s processor, %d pages "
                "(target none)\n",
                Seconds(timer), ProcessorSeconds(cpu), preview.pageCount());
    return 0;
}

// The PDF export as the preview runs it, a page at a time, cancelled after
// five seconds: how far it came, the longest wait between two chances to
// cancel, and whether the file it would replace is as it was.
int CancelledPdf(const QString &listPath, const QString &outPath)
{
    const QByteArray before = "the report saved before";
    {
        QFile old(outPath);
        old.open(QIODevice::WriteOnly);
        old.write(before);
    }
    QElapsedTimer timer;
    timer.start();
    double longestStep = 0;
    ReportProgressCount progress;
    {
        ListFile list(listPath);
        ReportPageJob job(std::make_unique<ReportPager>(list.records, PrintDateText(QDateTime::currentDateTime())),
                          ReportFileWriter(ReportFormat::Pdf, outPath));
        while (timer.elapsed() < 5000) {
            QElapsedTimer step;
            step.start();
            job.step();
            longestStep = qMax(longestStep, Seconds(step));
        }
        progress = job.progress();
    }
    QFile kept(outPath);
    kept.open(QIODevice::ReadOnly);
    const bool keptAsItWas = kept.readAll() == before;
    std::printf("1,000,000 rows, PDF export cancelled: the longest wait for Cancel %.1f ms, at row %lld of %lld "
                "after %.1f s, the old file %s (target < 100 ms)\n",
                longestStep * 1000, static_cast<long long>(progress.done), static_cast<long long>(progress.total),
                Seconds(timer), keptAsItWas ? "kept" : "CHANGED");
    return keptAsItWas ? 0 : 1;
}

ReportRecord OneLine(int length)
{
    return {QStringLiteral("Pasted digits"), QStringLiteral("Equation with 1 Unknown"),
            QStringLiteral("14.12.2026 09:30:12"),
            QStringLiteral("EQUATION WITH 1 UNKNOWN:\r\n") + QString(length, QLatin1Char('9')) +
                QStringLiteral("X+5=0\r\n\r\nSOLUTION:\r\nX=-0.00\r\n")};
}

int RunCase(const QStringList &arguments)
{
    const QString name = arguments.value(0);
    if (name == QLatin1String("write-rows")) {
        Morvane::Bench::WriteGeneratedList(arguments.value(2), arguments.value(1).toInt(), &Row);
        return 0;
    }
    if (name == QLatin1String("write-line")) {
        const int length = arguments.value(1).toInt();
        Morvane::Bench::WriteGeneratedList(arguments.value(2), 1, [length](int) { return OneLine(length); });
        return 0;
    }
    if (name == QLatin1String("layout"))
        return LayOutAndPaint();
    if (name == QLatin1String("preview"))
        return Preview(arguments.value(1));
    if (name == QLatin1String("cancel-pdf"))
        return CancelledPdf(arguments.value(1), arguments.value(2));
    std::fprintf(stderr, "usage: bench_report [--quick]\n");
    return 2;
}

// --- The parent: lists, processes and figures ----------------------------

struct ProcessRun {
    double seconds = 0;
    double processorSeconds = 0;
    double peakMb = 0;
    bool succeeded = false;
};

// Runs a program to its end.
ProcessRun Spawn(const std::vector<std::string> &arguments)
{
    std::fflush(stdout);
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    int status = -1;
    rusage usage{};
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0)
        wait4(child, &status, 0, &usage);
    return {Seconds(timer),
            usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            usage.ru_maxrss / 1024.0, status == 0};
}

// Runs a case or a program; prints its elapsed time against a target in
// seconds (0: none; below 0: not at all) and its peak memory against one in MB.
void Measure(const char *what, const std::vector<std::string> &arguments, double targetSeconds, double targetMb)
{
    const ProcessRun run = Spawn(arguments);
    const QString seconds = targetSeconds > 0 ? QStringLiteral("< %1 s").arg(targetSeconds) : QStringLiteral("none");
    if (targetSeconds >= 0)
        std::printf("%s: %.2f s elapsed, %.2f s processor (target %s) (peak %.0f MB)\n", what, run.seconds,
                    run.processorSeconds, qPrintable(seconds), run.peakMb);
    if (targetMb > 0)
        std::printf("%s, peak memory: %.0f MB (target < %.0f MB) (peak %.0f MB)\n", what, run.peakMb, targetMb,
                    run.peakMb);
    if (!run.succeeded)
        std::printf("%s: FAILED\n", what);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    if (!arguments.isEmpty() && arguments[0] != QLatin1String("--quick")) {
        QApplication application(argc, argv);
        return RunCase(arguments);
    }
    QCoreApplication application(argc, argv);
    const bool quick = !arguments.isEmpty();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string cli = MORVANE_CLI_PATH;
    QTemporaryDir dir;
    const auto file = [&](const char *name) { return dir.filePath(QLatin1String(name)).toStdString(); };

    Measure("10,000 rows", {self, "layout"}, -1, 400);

    Spawn({self, "write-line", "1000000", file("line-1mb.sdb")});
    Measure("1 MB line, morvane-cli report --pdf",
            {cli, "report", "--db", file("line-1mb.sdb"), "--pdf", file("line.pdf")}, 2, 0);
    if (quick)
        return 0;
    Spawn({self, "write-line", "50000000", file("line-50mb.sdb")});
    Measure("50 MB line, morvane-cli report --pdf",
            {cli, "report", "--db", file("line-50mb.sdb"), "--pdf", file("line.pdf")}, 60, 500);
    Measure("50 MB line, morvane-cli report --html",
            {cli, "report", "--db", file("line-50mb.sdb"), "--html", file("line.html")}, 0, 0);

    Spawn({self, "write-rows", "1000000", file("million.sdb")});
    Measure("1,000,000 rows, preview", {self, "preview", file("million.sdb")}, -1, 500);
    Measure("1,000,000 rows, morvane-cli report --html",
            {cli, "report", "--db", file("million.sdb"), "--html", file("million.html")}, 0, 300);
    Measure("1,000,000 rows, morvane-cli report --rtf",
            {cli, "report", "--db", file("million.sdb"), "--rtf", file("million.rtf")}, 0, 300);
    Measure("1,000,000 rows, PDF export cancelled", {self, "cancel-pdf", file("million.sdb"), file("million.pdf")}, -1,
            0);
    return 0;
}
