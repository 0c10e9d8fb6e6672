// Times the equation list with a large table: creating and showing the List of
// Equations window and moving to the last row (target under 300 ms), and one
// add, insert plus refresh (target under 100 ms). Prints the figures, with the
// start-up read and the re-read after another program's change for comparison.

#include "GeneratedList.h"
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/list/uListCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int RowCount = 100000;
constexpr int Runs = 5;

const QString Solution =
    QStringLiteral("MATRIX 3x3:\r\n|1|2|3|\r\n|0|1|4|\r\n|5|6|0|\r\n\r\nINVERSE MATRIX:\r\n|-24.00|18.00|5.00|\r\n"
                   "|20.00|-15.00|-4.00|\r\n|-5.00|4.00|1.00|\r\n");

// Rows as the list store keeps them: all the same inverse 3x3.
struct Row {
    QString name, type, date, solution;
};

Row RowAt(int index)
{
    return {QStringLiteral("Matrix number %1").arg(index + 1), QStringLiteral("Inverse Matrix 3x3"),
            QStringLiteral("14.12.2026 09:30:12"), Solution};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// A target of 0: no target, the figure is for information.
void report(const char *what, const QList<double> &times, double target)
{
    std::printf("%s: %.1f ms (median of %lld; min %.1f, max %.1f)", what, median(times), qlonglong(times.size()),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
    if (target > 0)
        std::printf(" (target < %.0f ms)", target);
    std::printf("\n");
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("database.sdb"));
    Morvane::Bench::WriteGeneratedList(path, RowCount, RowAt);
    std::printf("%d rows\n", RowCount);

    QList<double> createTimes;
    QList<double> openTimes;
    QList<double> addTimes;
    QList<double> rereadTimes;
    const ListRow added = {0, QStringLiteral("Added"), QStringLiteral("Inverse Matrix 3x3"),
                           QStringLiteral("14.12.2026 09:30:12"), Solution};
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        TListStore store;
        OpenListDatabase(store, path);
        createTimes.append(timer.nsecsElapsed() / 1e6);

        timer.restart();
        TfrmListOfEquations window(store);
        window.show();
        window.findChild<QToolButton *>(QStringLiteral("nbLast"))->click();
        QApplication::processEvents();
        openTimes.append(timer.nsecsElapsed() / 1e6);
        if (window.store().currentRow() != window.store().rowCount() - 1)
            return 1;

        timer.restart();
        window.store().addRow(added);
        QApplication::processEvents();
        addTimes.append(timer.nsecsElapsed() / 1e6);

        // Another program's commit makes the refresh re-read the whole table.
        TListStore other;
        other.open(path);
        other.addRow(added);
        timer.restart();
        window.store().addRow(added);
        QApplication::processEvents();
        rereadTimes.append(timer.nsecsElapsed() / 1e6);
    }
    report("open the list (program start)", createTimes, 0);
    report("build and show the window, move to the last row", openTimes, 300);
    report("add one row (insert and refresh), window shown", addTimes, 100);
    report("add after another program added (full re-read)", rereadTimes, 0);
    return 0;
}
