// The program on a list of 1,000,000 rows. Each start is a process of its own
// with a home folder of its own: the main window shown, the list open and the
// List of Equations window shown, timed from the spawn, with the process's peak
// memory; once on the big list and once on an empty one. Targets: the start on
// the big list under 500 ms and under 150 MB more than on the empty list.
// Then, in this process, the steps one by one for reference: opening the list,
// showing the window, moving to the last row, one add, reading every row.
//   bench_list_million [ROUNDS]

#include "WholeProcess.h"
#include "app/MorvaneProgram.h"
#include "app/fMain.h"
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/list/uListCommands.h"
#include "output/list/uListStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace {
constexpr int RowCount = 1'000'000;
constexpr double StartTargetMs = 500;
constexpr double MemoryTargetMb = 150;
const QString ListInHome = QStringLiteral("/Documents/Morvane/database.sdb");

long long MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// A list as people keep it: two of three rows a quadratic equation (six
// lines), one an inverse 3x3 (nine lines), made by SQLite itself in one go.
void MakeList(const QString &path, int rows)
{
    QDir().mkpath(QFileInfo(path).path());
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        database.setDatabaseName(path);
        database.open();
        QSqlQuery query(database);
        query.exec(QStringLiteral("create table TheList (ID Integer Primary Key, Name varchar(35), Type varchar(35), "
                                  "Date varchar(35), Solution Text)"));
        query.prepare(QStringLiteral(
            "insert into TheList (Name, Type, Date, Solution) "
            "select 'Problem ' || n, case when n % 3 = 0 then 'Inverse Matrix 3x3' else 'Quadratic Equation' end, "
            "'14.12.2026 09:' || printf('%02d:%02d', n / 60 % 60, n % 60), "
            "case when n % 3 = 0 then ? else ? end "
            "from (with recursive c(n) as (select 1 union all select n + 1 from c limit ?) select n from c)"));
        query.addBindValue(QStringLiteral("MATRIX 3x3:\r\n|1|2|3|\r\n|0|1|4|\r\n|5|6|0|\r\n\r\nINVERSE MATRIX:\r\n"
                                          "|-24.00|18.00|5.00|\r\n|20.00|-15.00|-4.00|\r\n|-5.00|4.00|1.00|\r\n"));
        query.addBindValue(QStringLiteral("QUADRATIC EQUATION:\r\n1X\u00B2-3X+2=0\r\n\r\nSOLUTIONS:\r\nX1=2.00\r\n"
                                          "X2=1.00\r\n"));
        query.addBindValue(rows);
        if (rows > 0 && !query.exec())
            std::fprintf(stderr, "cannot make the list: %s\n", qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

// The child: the program as it starts, then the list window; prints the time
// from the spawn (taken by the parent on the same clock).
int StartProgram(long long spawnedAt)
{
    int argc = 1;
    char name[] = "morvane";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    MorvaneProgram program;
    program.MainForm().show();
    QApplication::processEvents();
    const TListStore &list = program.EquationList();
    TfrmListOfEquations &window = program.ListWindow();
    window.show();
    QApplication::processEvents();
    std::printf("%.1f %d\n", (MonotonicNanoseconds() - spawnedAt) / 1e6, list.rowCount());
    window.hide();
    return 0;
}

struct Start {
    double milliseconds = -1;
    double peakMb = 0;
};

// One start of this program as the child, with HOME (and the XDG folders) in home.
Start SpawnStart(const char *self, const QString &home)
{
    const std::string homeText = home.toStdString();
    setenv("HOME", homeText.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (homeText + "/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (homeText + "/.local/share").c_str(), 1);
    setenv("XDG_CACHE_HOME", (homeText + "/.cache").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string out = homeText + "/start.txt";
    const std::string spawnedAt = std::to_string(MonotonicNanoseconds());
    std::vector<char *> argv = {const_cast<char *>(self), const_cast<char *>("--start"),
                                const_cast<char *>(spawnedAt.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    Start start;
    if (posix_spawn(&child, self, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        start.peakMb = usage.ru_maxrss / 1024.0;
        if (FILE *file = std::fopen(out.c_str(), "r")) {
            if (status != 0 || std::fscanf(file, "%lf", &start.milliseconds) != 1)
                start.milliseconds = -1;
            std::fclose(file);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return start;
}

double PeakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// A figure for reference, in the bench table's form.
void Print(const char *what, double figure, const char *unit = "ms")
{
    std::printf("%s, 1,000,000 rows: %.1f %s (target none)\n", what, figure, unit);
}

// The steps one by one in this process, on the big list.
void TimeSteps(const QString &path)
{
    const double before = PeakMemoryMb();
    QElapsedTimer timer;
    timer.start();
    TListStore store;
    OpenListDatabase(store, path);
    Print("open the list", timer.nsecsElapsed() / 1e6);
    Print("memory of the open", PeakMemoryMb() - before, "MB");

    timer.restart();
    TfrmListOfEquations window(store);
    window.show();
    QApplication::processEvents();
    Print("build and show the window", timer.nsecsElapsed() / 1e6);

    timer.restart();
    window.findChild<QToolButton *>(QStringLiteral("nbLast"))->click();
    QApplication::processEvents();
    Print("move to the last row", timer.nsecsElapsed() / 1e6);

    timer.restart();
    store.addRow({0, QStringLiteral("Added"), QStringLiteral("Cubic Equation"), QStringLiteral("14.12.2026 09:30:12"),
                  QStringLiteral("CUBIC EQUATION:\r\n")});
    QApplication::processEvents();
    Print("add one row", timer.nsecsElapsed() / 1e6);

    timer.restart();
    qsizetype characters = 0;
    store.forEachRow([&characters](const ListRow &row) { characters += row.solution.size(); });
    Print("read every row in order", timer.nsecsElapsed() / 1e6);
    Print("memory after every step", PeakMemoryMb() - before, "MB");
    if (characters == 0)
        std::printf("no rows read\n");
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::string(argv[1]) == "--start")
        return StartProgram(std::atoll(argv[2]));
    const std::optional<int> rounds = Morvane::Bench::RoundsArgument(argc, argv, 5, "bench_list_million");
    if (!rounds)
        return 2;

    QTemporaryDir bigHome;
    QTemporaryDir emptyHome;
    {
        QCoreApplication application(argc, argv);
        QElapsedTimer made;
        made.start();
        MakeList(bigHome.path() + ListInHome, RowCount);
        MakeList(emptyHome.path() + ListInHome, 0);
        std::printf("%d rows made in %.1f s\n", RowCount, made.nsecsElapsed() / 1e9);
    }

    std::vector<double> bigTimes, emptyTimes, bigPeaks, emptyPeaks;
    const bool ran = Morvane::Bench::RunRounds(1, *rounds, [&](bool counts) {
        const Start big = SpawnStart(argv[0], bigHome.path());
        const Start empty = SpawnStart(argv[0], emptyHome.path());
        if (big.milliseconds < 0 || empty.milliseconds < 0)
            return false;
        if (counts) {
            bigTimes.push_back(big.milliseconds);
            emptyTimes.push_back(empty.milliseconds);
            bigPeaks.push_back(big.peakMb);
            emptyPeaks.push_back(empty.peakMb);
        }
        return true;
    });
    if (!ran) {
        std::fprintf(stderr, "a start failed\n");
        return 1;
    }
    const double bigPeak = Morvane::Bench::Median(bigPeaks);
    const double emptyPeak = Morvane::Bench::Median(emptyPeaks);
    std::printf("start on 1,000,000 rows to the list window shown: %.1f ms (target < %.0f ms) (peak %.1f MB)\n",
                Morvane::Bench::Median(bigTimes), StartTargetMs, bigPeak);
    std::printf("start on an empty list to the list window shown: %.1f ms (target none) (peak %.1f MB)\n",
                Morvane::Bench::Median(emptyTimes), emptyPeak);
    std::printf("memory of the start on 1,000,000 rows over the empty list: %.1f MB (target < %.0f MB)\n",
                bigPeak - emptyPeak, MemoryTargetMb);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    TimeSteps(bigHome.path() + ListInHome);
    return 0;
}
