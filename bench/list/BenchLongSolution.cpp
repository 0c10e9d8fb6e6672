// The List of Equations window on a row whose solution is one line of about
// 1 MB (300,000 digits pasted into each coefficient of a quadratic equation
// and added): building and showing the window on that row, and moving onto it
// from a short row, each until painted (medians). Target: under 300 ms each.
//   bench_list_long_solution [ROUNDS]

#include "WholeProcess.h"
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/list/uListCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <vector>

namespace {
constexpr double TargetMs = 300;

QString LongSolution()
{
    // Each coefficient is 10 characters repeated 30,000 times, 300,000 digits; with "X²+", "X+"
    // and "=0" the equation's line comes to 900,007 characters.
    const QString digits = QStringLiteral("1234567890").repeated(30'000);
    return QStringLiteral("QUADRATIC EQUATION:\r\n") + digits + QStringLiteral("X\u00B2+") + digits +
           QStringLiteral("X+") + digits + QStringLiteral("=0\r\n\r\nSOLUTIONS:\r\nX1=-1.00\r\nX2=-1.00\r\n");
}
} // namespace

int main(int argc, char *argv[])
{
    const std::optional<int> rounds = Morvane::Bench::RoundsArgument(argc, argv, 5, "bench_list_long_solution");
    if (!rounds)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("database.sdb"));
    // Kept to compare against what the store gives back in every round.
    const QString solution = LongSolution();
    {
        // This store lives only inside the block, so the rounds below each open the file with a
        // store of their own.
        TListStore store;
        OpenListDatabase(store, path);
        // The short row is added first and the long row second, so nbFirst lands on the short row
        // and nbNext moves onto the long one.
        store.addRow({0, QStringLiteral("Short"), QStringLiteral("Linear Equation"),
                      QStringLiteral("14.12.2026 09:30:12"), QStringLiteral("LINEAR EQUATION:\r\n2X-3=0\r\n")});
        store.addRow({0, QStringLiteral("Long"), QStringLiteral("Quadratic Equation"),
                      QStringLiteral("14.12.2026 09:31:12"), solution});
    }
    // Section 1 split on "\r\n" is the second line, the one holding the digits.
    std::printf("solution of %lld characters, one line of %lld\n", qlonglong(solution.size()),
                qlonglong(solution.section(QStringLiteral("\r\n"), 1, 1).size()));

    std::vector<double> openTimes, moveTimes;
    // Only rounds with counts set are recorded; each round builds its own store and window, so no
    // round reuses another's state.
    const bool ran = Morvane::Bench::RunRounds(1, *rounds, [&](bool counts) {
        TListStore store;
        OpenListDatabase(store, path);
        store.last(); // the long row is current when the window opens

        QElapsedTimer timer;
        timer.start();
        TfrmListOfEquations window(store);
        window.show();
        // repaint paints the solution editor at once, so the opening time includes drawing the
        // long line and not only showing the window.
        window.findChild<QPlainTextEdit *>(QStringLiteral("dbmEquationSolution"))->repaint();
        QApplication::processEvents();
        const double opened = timer.nsecsElapsed() / 1e6;

        // The move to the short row happens before the timer restarts, so the second figure covers
        // only the step onto the long row and its paint.
        window.findChild<QToolButton *>(QStringLiteral("nbFirst"))->click();
        QApplication::processEvents();
        timer.restart();
        window.findChild<QToolButton *>(QStringLiteral("nbNext"))->click();
        window.findChild<QPlainTextEdit *>(QStringLiteral("dbmEquationSolution"))->repaint();
        QApplication::processEvents();
        const double moved = timer.nsecsElapsed() / 1e6;
        // Returning false when the solution differs at all makes the rounds fail, which leads to
        // the message below.
        if (store.currentValues().solution != solution)
            return false;
        if (counts) {
            openTimes.push_back(opened);
            moveTimes.push_back(moved);
        }
        return true;
    });
    if (!ran) {
        std::fprintf(stderr, "the long solution did not come back whole\n");
        return 1;
    }
    const double open = Morvane::Bench::Median(openTimes);
    const double move = Morvane::Bench::Median(moveTimes);
    std::printf("build and show the window on the long row: %.1f ms (target < %.0f ms)\n", open, TargetMs);
    std::printf("move onto the long row: %.1f ms (target < %.0f ms)\n", move, TargetMs);
    // The exit status is 0 even above the targets; they are only printed beside the medians.
    return 0;
}
