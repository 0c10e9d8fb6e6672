#pragma once
// The exact forms of one page's problem, worked out off the window's thread:
// once per problem (its field texts and decimal separator; the decimal places
// play no part), kept until a field changes, and dropped when one changes
// before the work ends. The window waits a moment for them, so that the usual
// problem, done in microseconds, shows its exact forms at once.

#include "solvers/exact/ExactAnswers.h"

#include <QFutureWatcher>
#include <QObject>

#include <chrono>
#include <optional>
#include <string>

// What the exact forms are worked out from.
struct ExactProblem {
    Morvane::FieldTexts fields;
    std::string separator;

    bool operator==(const ExactProblem &) const = default;
};

// The work's answer, with the problem it answers.
struct ExactOutcome {
    ExactProblem problem;
    Morvane::ExactForms forms;
};

class ExactWork : public QObject {
    Q_OBJECT

public:
    ExactWork(Morvane::Kind kind, QObject *parent);

    // The exact forms of the problem, when they are worked out. Otherwise
    // starts the work (unless it runs for this problem already), waits for it
    // for the grace period, and gives nothing if it is not done by then:
    // Ready() follows when it is. Work for another problem is abandoned.
    const Morvane::ExactForms *FormsOf(const ExactProblem &problem);

    // Forgets the problem: work still running ends unseen, its result dropped.
    void Abandon();

    // How long FormsOf waits for the work it starts: a moment, which the
    // window can spare, and longer than the exact work of ordinary problems.
    // With zero it does not wait, and the forms always come after Ready().
    void SetGracePeriod(std::chrono::milliseconds period) { m_gracePeriod = period; }
    // How many times the work was started, which is once per problem.
    int StartedCount() const { return m_startedCount; }

signals:
    // The exact forms of the problem last asked for are ready (FormsOf gives them).
    void Ready();

private:
    void Finished();
    bool Accept(ExactOutcome outcome);

    Morvane::Kind m_kind;
    std::optional<ExactProblem> m_problem;      // the problem last asked for
    std::optional<Morvane::ExactForms> m_forms; // its exact forms, once ready
    QFutureWatcher<ExactOutcome> m_watcher;
    std::chrono::milliseconds m_gracePeriod{30};
    int m_startedCount = 0;
};
