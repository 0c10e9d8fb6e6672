// Hovering a result of the cubic whose exact answer is the most work
// (bench/HugeProblems.h), offscreen: how long the window's event loop stands
// still from the hover until the tooltip shows the exact line (target < 50 ms:
// the exact work runs on another thread, and the window waits for it only a
// moment), and how long the exact line takes to come. Each round first changes
// a field, so that the exact work is done again; the worst round is shown. For
// reference, the same exact work timed on this thread.
//   bench_exact_hover [ROUNDS]   (default 20)

#include "app/fMain.h"
#include "app/insight/ResultInsight.h"
#include "bench/HugeProblems.h"
#include "solvers/exact/ExactAnswers.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double TargetStallMilliseconds = 50;

double Milliseconds(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication application(argc, argv);
    TfrmMain window;
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("cmbListOfEquations"))->setCurrentIndex(1);
    window.ShowSelectedPage();
    const Morvane::Bench::HugeProblem problem = Morvane::Bench::HugeCubic();
    QWidget *page = window.PageControl(QStringLiteral("edtKBJ1"))->parentWidget();
    for (int number = 1; number <= 4; ++number)
        window.findChild<QLineEdit *>(QStringLiteral("edtKBJ%1").arg(number))
            ->setText(QString::fromStdString(problem.fields[std::size_t(number - 1)]));
    auto *constant = window.findChild<QLineEdit *>(QStringLiteral("edtKBJ4"));
    auto *label = page->findChild<QLabel *>(QStringLiteral("lblKBJ7"));
    auto *insight = page->findChild<ResultInsight *>();

    // The longest gap between two turns of the event loop.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0, longestGap = 0;
    QTimer turn;
    turn.setInterval(0);
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTurn);
        lastTurn = now;
    });

    double worstStall = 0, worstWait = 0;
    for (int round = 0; round < rounds; ++round) {
        // A new problem each round: the constant term's first digit 1 or 2.
        constant->setText(QString::fromStdString((round % 2 ? "2" : "1") + problem.fields[3].substr(1)));
        application.processEvents();
        lastTurn = clock.nsecsElapsed();
        longestGap = 0;
        turn.start();
        const qint64 hovered = clock.nsecsElapsed();
        const QPoint position = label->geometry().center();
        QHelpEvent hover(QEvent::ToolTip, position, page->mapToGlobal(position));
        QApplication::sendEvent(page, &hover);
        if (label->toolTip().contains(QStringLiteral("working"))) {
            QEventLoop untilReady;
            QObject::connect(insight, &ResultInsight::DetailsChanged, &untilReady, &QEventLoop::quit);
            QTimer::singleShot(10000, &untilReady, &QEventLoop::quit);
            untilReady.exec();
        }
        const qint64 ready = clock.nsecsElapsed();
        application.processEvents();
        turn.stop();
        longestGap = std::max(longestGap, ready - lastTurn);
        if (label->toolTip().contains(QStringLiteral("working")) || !label->toolTip().contains("Exact form: ")) {
            std::fprintf(stderr, "round %d: no exact line in %s\n", round, qPrintable(label->toolTip().left(200)));
            return 1;
        }
        QToolTip::hideText();
        worstStall = std::max(worstStall, Milliseconds(longestGap));
        worstWait = std::max(worstWait, Milliseconds(ready - hovered));
    }

    Morvane::FieldTexts fields = problem.fields;
    const qint64 start = clock.nsecsElapsed();
    const Morvane::ExactForms forms = Morvane::ExactFormsOf(Morvane::Kind::Cubic, fields, ".");
    const double onThisThread = Milliseconds(clock.nsecsElapsed() - start);

    std::printf("hovering a result of the %s: the event loop stood still at most %.1f ms (target < %.0f ms)\n",
                problem.name.c_str(), worstStall, TargetStallMilliseconds);
    std::printf("hovering a result of the %s: the exact line came in at most %.1f ms of %d rounds (target < 1000 ms)\n",
                problem.name.c_str(), worstWait, rounds);
    std::printf("the same exact work, were it done on the window's thread: %.1f ms (target none)\n", onThisThread);
    return !forms.answers.empty() && worstStall < TargetStallMilliseconds ? 0 : 2;
}
