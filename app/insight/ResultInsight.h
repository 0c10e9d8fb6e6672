#pragma once
// Insight into the results of one page of the main window: every result
// control gets a tooltip with its full-precision value, its exact form and a
// check of it, the result labels become selectable with the mouse, and the page
// area gets a context menu to copy the problem and its solution or its exact
// answers, copy them as LaTeX, show the working, or show the graph. The page's
// fields show that menu under their edit entries. From the keyboard, F2 in a
// field shows the tooltip of each result in turn, and the working lists them
// all. It reads the page's controls by their names and changes none of their
// texts. The exact forms are worked out off the window's thread (ExactWork.h):
// until they are ready a tooltip says so, and updates when they are; the
// commands that need them wait for them while the window takes input.
// app/insight/ builds on common/, solvers/ and dialogs/ only, never on the
// rest of app/.

#include "solvers/Insight.h"
#include "solvers/exact/ExactAnswers.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <functional>

class ExactWork;
class QHelpEvent;
class QKeyEvent;
class QMenu;
class QWidget;

// What a page's recalculation uses besides the fields.
struct InsightFormat {
    QString pattern;   // the decimal pattern of the results
    QString separator; // the decimal separator
};

class ResultInsight : public QObject {
    Q_OBJECT

public:
    // Attaches to the page (and is owned by it). The tooltips follow every
    // change of the page's input fields; their exact line is added when shown.
    // showGraph opens the graph window; its entry is enabled only for a kind
    // that has a graph.
    ResultInsight(QWidget *page, Morvane::Kind kind, std::function<InsightFormat()> currentFormat,
                  std::function<QStringList()> resultBody, std::function<void()> showGraph = {});

    ~ResultInsight() override;

    // Sets the tooltips from the page's fields as they are now, and drops the
    // exact forms of the fields as they were.
    void Refresh();

    // The commands of the context menu. Those that need the exact forms run
    // when they are ready, under a busy cursor till then; a change of a field
    // before that drops the command.
    void CopyProblemAndSolution();
    void CopyExactAnswers();
    void CopyAsLatex();
    void ShowWorking();
    void ShowGraph();

    // A result control's tooltip with its exact line: its value at full
    // precision, its exact form ("Exact form: working…" until it is worked
    // out, and DetailsChanged then) and its checks.
    QString Details(const std::string &control) const;

    // Each result as its tooltip gives it, then the working for the page's
    // fields and the current format, with the exact value of each step that
    // has one.
    QStringList WorkingLines() const;

signals:
    // The exact forms asked for are ready: Details gives them now.
    void DetailsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Command = void (ResultInsight::*)();

    bool ShowHoveredToolTip(QObject *watched, const QHelpEvent &help);
    void ShowToolTip(QWidget *control, const QPoint &globalPos);
    bool ResultTipKey(const QKeyEvent &key);
    void ShowNextResultTip();
    QStringList ResultsInFull() const;
    Morvane::ProblemInsight Explain() const;
    QString ExactLineFor(const Morvane::ProblemInsight &insight, std::string_view control) const;
    const Morvane::ExactForms *CurrentExactForms() const;
    const Morvane::ExactForms *ExactFormsOrLater(Command command);
    void ExactFormsReady();
    void DropWaitingCommand();
    Morvane::FieldTexts FieldTexts() const;
    std::string TextOf(std::string_view controlName) const;
    void BuildContextMenu();

    QWidget *m_page;
    const Morvane::KindInfo &m_info;
    std::function<InsightFormat()> m_currentFormat;
    std::function<QStringList()> m_resultBody;
    std::function<void()> m_showGraph;
    QMenu *m_pumResultInsight = nullptr;
    QList<const QObject *> m_resultFields; // the inverse pages' result fields, which show their own tooltips
    std::size_t m_nextResultTip = 0;       // the result that F2 shows next
    ExactWork *m_exactWork = nullptr;
    Command m_waitingCommand = nullptr; // the command waiting for the exact forms
    // The tooltip shown last: its control, where, and its text as shown.
    QPointer<QWidget> m_tipControl;
    QPoint m_tipPosition;
    QString m_tipText;
};
