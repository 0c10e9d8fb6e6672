/*
 * Loaded as a generic plugin, create installs one watcher as an event filter on the whole
 * application, so it sees the events of every window. The first expose of a window that is exposed
 * queues a report, which writes the elapsed milliseconds and ends the process.
 */
#include "StartupProbe.h"

#include "MonotonicClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class FirstExposeWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        // m_seen keeps later exposes, of this window or another, from queueing a second report
        // before the first one runs.
        if (event->type() == QEvent::Expose && window && window->isExposed() && !m_seen) {
            m_seen = true;
            // Queued, so it runs once the window has painted what the expose asked for.
            QMetaObject::invokeMethod(this, &FirstExposeWatcher::report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void report()
    {
        const long long start = std::atoll(qgetenv("MORVANE_BENCH_START_NS").constData());
        if (FILE *result = std::fopen(qgetenv("MORVANE_BENCH_RESULT").constData(), "w")) {
            // Nanoseconds become milliseconds with three decimals: 250500000 ns elapsed prints
            // 250.500.
            std::fprintf(result, "%.3f\n", (MonotonicNanoseconds() - start) / 1e6);
            std::fclose(result);
        }
        _exit(0); // nothing after the window matters; skip saving and clean-up
    }

    bool m_seen = false;
};

} // namespace

QObject *StartupProbe::create(const QString &, const QString &)
{
    auto *watcher = new FirstExposeWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
    return watcher;
}
