#include "app/insight/ExactWork.h"

#include <QPromise>
#include <QSemaphore>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>
#include <new>

namespace {

// On a thread of the pool. The engine keeps no state, and the work holds copies
// of all it reads, so it may outlive the page. Work abandoned before it began is
// skipped; once begun, GMP's calls cannot be stopped, and it ends within the
// engine's bounds (well under a second).
void WorkOut(QPromise<ExactOutcome> &promise, Morvane::Kind kind, ExactProblem problem,
             std::shared_ptr<QSemaphore> done)
{
    ExactOutcome outcome{std::move(problem), {}};
    if (!promise.isCanceled()) {
        try {
            outcome.forms = Morvane::ExactFormsOf(kind, outcome.problem.fields, outcome.problem.separator);
        } catch (const std::bad_alloc &) {
            // No memory for numbers this long: no exact form, as for a field too long for one.
        }
    }
    promise.addResult(std::move(outcome));
    done->release();
}

} // namespace

ExactWork::ExactWork(Morvane::Kind kind, QObject *parent) : QObject(parent), m_kind(kind)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &ExactWork::Finished);
}

const Morvane::ExactForms *ExactWork::FormsOf(const ExactProblem &problem)
{
    if (m_problem != problem) {
        Abandon();
        m_problem = problem;
        auto done = std::make_shared<QSemaphore>();
        QFuture<ExactOutcome> future = QtConcurrent::run(WorkOut, m_kind, problem, done);
        m_watcher.setFuture(future);
        ++m_startedCount;
        if (m_gracePeriod.count() > 0 && done->tryAcquire(1, int(m_gracePeriod.count())))
            Accept(future.takeResult());
    }
    return m_forms ? &*m_forms : nullptr;
}

void ExactWork::Abandon()
{
    m_watcher.future().cancel();
    m_problem.reset();
    m_forms.reset();
}

// The work watched ended: its result is taken unless it was taken already (in
// the grace period) or the work was abandoned.
void ExactWork::Finished()
{
    QFuture<ExactOutcome> future = m_watcher.future();
    if (m_forms || future.isCanceled() || future.resultCount() == 0)
        return;
    if (Accept(future.takeResult()))
        emit Ready();
}

// A result is kept only for the problem last asked for: never a stale one.
bool ExactWork::Accept(ExactOutcome outcome)
{
    if (!m_problem || outcome.problem != *m_problem)
        return false;
    m_forms = std::move(outcome.forms);
    return true;
}
