#include "app/insight/ResultInsight.h"

#include "app/insight/ExactWork.h"
#include "app/insight/FieldMenu.h"

#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShownText.h"
#include "dialogs/shared/WindowCentring.h"
#include "dialogs/working/fShowWorking.h"
#include "solvers/exact/ExactLines.h"
#include "solvers/plot/PlotDescription.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList ToQStringList(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list.append(QString::fromStdString(line));
    return list;
}

// A result control's tooltip: its value, the exact line when given, and the
// checks; or why there is no result.
QString TooltipOf(const Morvane::ProblemInsight &insight, const std::string &control, const QString &exactLine = {})
{
    for (const Morvane::ResultDetail &detail : insight.results) {
        if (detail.control == control)
            return QString::fromStdString(detail.value) + QLatin1Char('\n') +
                   (exactLine.isEmpty() ? QString() : exactLine + QLatin1Char('\n')) +
                   ToQStringList(detail.checks).join(QLatin1Char('\n'));
    }
    return QString::fromStdString(insight.noResult);
}

// The longest exact text a tooltip shows whole.
constexpr qsizetype LongestShownExact = 120;

// A tooltip's line for an exact answer: "Exact: 7/3", or for a longer one only
// the count of its digits, since a tooltip cannot be scrolled or copied.
QString ExactLine(const QString &text)
{
    if (text.size() <= LongestShownExact)
        return QStringLiteral("Exact: ") + text;
    const auto digits = std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    return QStringLiteral("Exact form: %1 digits; copy it with Copy exact answers").arg(digits);
}

const Morvane::ExactAnswer *AnswerOf(const std::vector<Morvane::ExactAnswer> &answers, std::string_view control)
{
    const auto answer = std::find_if(answers.begin(), answers.end(),
                                     [control](const Morvane::ExactAnswer &a) { return a.control == control; });
    return answer == answers.end() ? nullptr : &*answer;
}

// The exact line of the control's tooltip; empty when it has no exact answer.
QString ExactLineOf(const std::vector<Morvane::ExactAnswer> &answers, std::string_view control)
{
    const Morvane::ExactAnswer *answer = AnswerOf(answers, control);
    return answer ? ExactLine(QString::fromStdString(answer->text)) : QString();
}

// The exact line while the exact forms are worked out.
const QString WorkingExactLine = QStringLiteral("Exact form: working\u2026");

// Plain text as rich text that shows every line whole: escaped, so that typed
// text shows as typed, and unbroken, since Qt narrows a short tooltip and
// would break its lines at spaces and hyphens ("left-|hand side"). Only a line
// wider than the screen at `globalPos` is broken: after its last space that
// fits, or anywhere in a run without one (a pasted number of 6000 digits).
QString UnwrappedRichText(const QString &plain, const QPoint &globalPos)
{
    const QScreen *screen = QGuiApplication::screenAt(globalPos);
    const QFontMetrics metrics(QToolTip::font());
    // Room for the tooltip's own frame and margins.
    const int widest =
        (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry().width() - 2 * metrics.height();
    QStringList shown;
    for (QString line : plain.split(QLatin1Char('\n'))) {
        while (line.size() > 1 && metrics.horizontalAdvance(line) > widest) {
            // The longest start that fits (at least one character).
            qsizetype fits = 1, tooWide = line.size();
            while (tooWide - fits > 1) {
                const qsizetype middle = (fits + tooWide) / 2;
                (metrics.horizontalAdvance(line.left(middle)) <= widest ? fits : tooWide) = middle;
            }
            // After a space, which stays at the line's end; where the last one
            // is far back, anywhere, though not inside a surrogate pair.
            qsizetype cut = line.lastIndexOf(QLatin1Char(' '), fits - 1) + 1;
            if (cut == 0 || cut < fits / 2)
                cut = fits > 1 && line.at(fits - 1).isHighSurrogate() ? fits - 1 : fits;
            shown.append(line.left(cut));
            line.remove(0, cut);
        }
        shown.append(line);
    }
    return QStringLiteral("<p style='white-space:pre'>") + shown.join(QLatin1Char('\n')).toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

ResultInsight::ResultInsight(QWidget *page, Morvane::Kind kind, std::function<InsightFormat()> currentFormat,
                             std::function<QStringList()> resultBody, std::function<void()> showGraph)
    : QObject(page), m_page(page), m_info(Morvane::InfoOf(kind)), m_currentFormat(std::move(currentFormat)),
      m_resultBody(std::move(resultBody)), m_showGraph(std::move(showGraph)), m_exactWork(new ExactWork(kind, this))
{
    connect(m_exactWork, &ExactWork::Ready, this, &ResultInsight::ExactFormsReady);
    for (const std::string &name : m_info.resultLabels) {
        if (auto *label = m_page->findChild<QLabel *>(QString::fromStdString(name)))
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    for (const std::string &name : Morvane::InputFieldNames(m_info)) {
        if (auto *field = m_page->findChild<QLineEdit *>(QString::fromStdString(name))) {
            connect(field, &QLineEdit::textChanged, this, &ResultInsight::Refresh);
            field->installEventFilter(this);
        }
    }
    BuildContextMenu();
    m_page->installEventFilter(this);
    for (const std::string &name : Morvane::ResultFieldNames(m_info)) {
        if (QWidget *field = m_page->findChild<QWidget *>(QString::fromStdString(name))) {
            field->installEventFilter(this);
            m_resultFields.append(field);
        }
    }
    Refresh();
}

ResultInsight::~ResultInsight()
{
    DropWaitingCommand();
}

// Watches the page and its fields: tooltips, the fields' context menus and
// the key that shows the results' tooltips.
bool ResultInsight::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (watched == m_page || m_resultFields.contains(watched))
            return ShowHoveredToolTip(watched, static_cast<const QHelpEvent &>(*event));
        break;
    case QEvent::ContextMenu:
        if (auto *field = qobject_cast<QLineEdit *>(watched)) {
            PopUpFieldMenu(field, static_cast<const QContextMenuEvent &>(*event), m_pumResultInsight->actions());
            return true;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return ResultTipKey(static_cast<const QKeyEvent &>(*event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The page's labels let the mouse through to the page container, so the
// page asks for their tooltips; the result label under the pointer shows its
// own. The result fields show theirs here too.
bool ResultInsight::ShowHoveredToolTip(QObject *watched, const QHelpEvent &help)
{
    if (watched != m_page) {
        ShowToolTip(static_cast<QWidget *>(watched), help.globalPos());
        return true;
    }
    for (const std::string &name : m_info.resultLabels) {
        auto *label = m_page->findChild<QLabel *>(QString::fromStdString(name));
        if (label && label->isVisibleTo(m_page) && label->geometry().contains(help.pos())) {
            ShowToolTip(label, help.globalPos());
            return true;
        }
    }
    QToolTip::hideText();
    return true;
}

// The exact answer is asked for only now, when a tooltip is shown, never
// while typing, and worked out off the window's thread; the tooltip shown last
// is kept, for its exact line to replace "working…" when it is ready. A tooltip
// may quote what was typed or pasted into a field, so it is always shown as
// plain text.
void ResultInsight::ShowToolTip(QWidget *control, const QPoint &globalPos)
{
    control->setToolTip(Details(control->objectName().toStdString()));
    m_tipControl = control;
    m_tipPosition = globalPos;
    m_tipText = UnwrappedRichText(control->toolTip(), globalPos);
    QToolTip::showText(globalPos, m_tipText, control);
}

// F2 in a field shows the tooltip of the page's next result, under it; Escape
// hides it, and the next F2 starts again at the first result. A tooltip hides
// at any key, its own included, so it is shown when F2 goes up.
bool ResultInsight::ResultTipKey(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Escape && key.type() == QEvent::KeyPress) {
        QToolTip::hideText();
        m_nextResultTip = 0;
        return false;
    }
    if (key.key() != Qt::Key_F2 || key.modifiers() != Qt::NoModifier)
        return false;
    if (key.type() == QEvent::KeyRelease)
        ShowNextResultTip();
    return true;
}

// The results that hold a value, in turn; without one, the first result
// control tells why there is none.
void ResultInsight::ShowNextResultTip()
{
    std::vector<std::string> controls;
    for (const Morvane::ResultDetail &detail : Explain().results)
        controls.push_back(detail.control);
    if (controls.empty())
        controls.push_back(m_info.resultLabels.front());
    const std::string &name = controls[m_nextResultTip % controls.size()];
    m_nextResultTip = m_nextResultTip % controls.size() + 1;
    if (QWidget *control = m_page->findChild<QWidget *>(QString::fromStdString(name)))
        ShowToolTip(control, control->mapToGlobal(QPoint(0, control->height())));
}

void ResultInsight::BuildContextMenu()
{
    m_pumResultInsight = new QMenu(m_page);
    m_pumResultInsight->setObjectName(QStringLiteral("pumResultInsight"));
    const struct {
        const char *name;
        const char *caption;
        Command command;
    } entries[] = {
        {"pmiCopyProblemAndSolution", "Copy problem and solution", &ResultInsight::CopyProblemAndSolution},
        {"pmiCopyExactAnswers", "Copy exact answers", &ResultInsight::CopyExactAnswers},
        {"pmiCopyAsLatex", "Copy as LaTeX", &ResultInsight::CopyAsLatex},
        {"pmiShowWorking", "Show working\u2026", &ResultInsight::ShowWorking},
        {"pmiShowGraph", "Show graph\u2026", &ResultInsight::ShowGraph},
    };
    for (const auto &entry : entries) {
        QAction *action = m_pumResultInsight->addAction(QString::fromUtf8(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.name));
        connect(action, &QAction::triggered, this,
                [this, command = entry.command] { RunReportingErrors([&] { (this->*command)(); }); });
    }
    m_pumResultInsight->findChild<QAction *>(QStringLiteral("pmiShowGraph"))
        ->setEnabled(m_showGraph && Morvane::HasGraph(m_info.kind));
    m_page->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_page, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { m_pumResultInsight->popup(m_page->mapToGlobal(position)); });
}

void ResultInsight::Refresh()
{
    m_exactWork->Abandon();
    DropWaitingCommand();
    m_tipControl = nullptr;
    m_nextResultTip = 0;
    const Morvane::ProblemInsight insight = Explain();
    std::vector<std::string> controls = m_info.resultLabels;
    controls.insert(controls.end(), m_info.resultFields.begin(), m_info.resultFields.end());
    for (const std::string &name : controls) {
        if (QWidget *control = m_page->findChild<QWidget *>(QString::fromStdString(name)))
            control->setToolTip(TooltipOf(insight, name));
    }
}

void ResultInsight::CopyProblemAndSolution()
{
    QGuiApplication::clipboard()->setText(m_resultBody().join(QLatin1Char('\n')));
}

// The problem as the result body has it (the lines before the empty one that
// opens its results), then its exact answers.
void ResultInsight::CopyExactAnswers()
{
    const Morvane::ExactForms *forms = ExactFormsOrLater(&ResultInsight::CopyExactAnswers);
    if (!forms)
        return;
    QStringList lines = m_resultBody();
    lines = lines.mid(0, lines.indexOf(QString()));
    lines << QString() << ToQStringList(Morvane::ExactLines(m_info.kind, forms->answers));
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void ResultInsight::CopyAsLatex()
{
    const Morvane::ExactForms *forms = ExactFormsOrLater(&ResultInsight::CopyAsLatex);
    if (!forms)
        return;
    const std::vector<Morvane::ExactAnswer> &exact = forms->answers;
    const std::string latex = Morvane::BuildLatexFragment(
        m_info.kind, [this](std::string_view name) { return TextOf(name); }, m_currentFormat().separator.toStdString(),
        [&exact](std::string_view control) {
            const Morvane::ExactAnswer *answer = AnswerOf(exact, control);
            return answer ? answer->latex : std::string();
        });
    QGuiApplication::clipboard()->setText(QString::fromStdString(latex));
}

void ResultInsight::ShowWorking()
{
    if (!ExactFormsOrLater(&ResultInsight::ShowWorking))
        return;
    TfrmShowWorking dialog(m_page->window());
    dialog.SetWorking(WorkingLines());
    CenterOverMainForm(&dialog, m_page->window());
    dialog.exec();
}

void ResultInsight::ShowGraph()
{
    m_showGraph();
}

QStringList ResultInsight::WorkingLines() const
{
    const InsightFormat format = m_currentFormat();
    const Morvane::ExactForms *forms = CurrentExactForms();
    return ResultsInFull() +
           ToQStringList(Morvane::WorkingWithExactSteps(m_info.kind, FieldTexts(), format.pattern.toStdString(),
                                                        format.separator.toStdString(),
                                                        forms ? forms->steps : std::vector<Morvane::ExactStep>{}));
}

// What the tooltips tell, for whoever cannot rest a mouse on the results;
// nothing when there is no result (the working tells why).
QStringList ResultInsight::ResultsInFull() const
{
    const Morvane::ProblemInsight insight = Explain();
    if (insight.results.empty())
        return {};
    QStringList lines{QStringLiteral("Each result in full, as its tooltip shows it:")};
    for (const Morvane::ResultDetail &detail : insight.results)
        lines << TooltipOf(insight, detail.control, ExactLineFor(insight, detail.control)).split(QLatin1Char('\n'))
              << QString();
    return lines;
}

QString ResultInsight::Details(const std::string &control) const
{
    const Morvane::ProblemInsight insight = Explain();
    return TooltipOf(insight, control, ExactLineFor(insight, control));
}

// The exact line of a result control, or of none: a control without a result
// has no exact form, and asks for no exact work.
QString ResultInsight::ExactLineFor(const Morvane::ProblemInsight &insight, std::string_view control) const
{
    const bool hasResult =
        std::any_of(insight.results.begin(), insight.results.end(),
                    [control](const Morvane::ResultDetail &detail) { return detail.control == control; });
    if (!hasResult)
        return {};
    const Morvane::ExactForms *forms = CurrentExactForms();
    return forms ? ExactLineOf(forms->answers, control) : WorkingExactLine;
}

// The exact forms of the fields as they are, if they are ready; asking for them
// starts their work, once per problem.
const Morvane::ExactForms *ResultInsight::CurrentExactForms() const
{
    return m_exactWork->FormsOf({FieldTexts(), m_currentFormat().separator.toStdString()});
}

// The exact forms for a command, if they are ready. If not, the command runs
// again when they are: a copy must hold them whole and the working shows them,
// and they take at most some tenths of a second. The busy cursor (the pointer
// with a sign of work) says the command is on its way while the window goes on
// taking input; the last command asked for is the one that runs.
const Morvane::ExactForms *ResultInsight::ExactFormsOrLater(Command command)
{
    if (const Morvane::ExactForms *forms = CurrentExactForms())
        return forms;
    if (!m_waitingCommand)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    m_waitingCommand = command;
    return nullptr;
}

void ResultInsight::DropWaitingCommand()
{
    if (!std::exchange(m_waitingCommand, nullptr))
        return;
    QGuiApplication::restoreOverrideCursor();
}

// The tooltip shown last gets its exact line, in place when it is on display;
// assistive technology hears of the new details; then a waiting command runs.
void ResultInsight::ExactFormsReady()
{
    if (m_tipControl) {
        if (QToolTip::isVisible() && QToolTip::text() == m_tipText)
            ShowToolTip(m_tipControl, m_tipPosition);
        else
            m_tipControl->setToolTip(Details(m_tipControl->objectName().toStdString()));
    }
    emit DetailsChanged();
    if (const Command command = m_waitingCommand) {
        DropWaitingCommand();
        RunReportingErrors([&] { (this->*command)(); });
    }
}

Morvane::ProblemInsight ResultInsight::Explain() const
{
    const InsightFormat format = m_currentFormat();
    return Morvane::ExplainProblem(m_info.kind, FieldTexts(), format.pattern.toStdString(),
                                   format.separator.toStdString());
}

Morvane::FieldTexts ResultInsight::FieldTexts() const
{
    Morvane::FieldTexts texts;
    for (const std::string &name : Morvane::InputFieldNames(m_info))
        texts.push_back(TextOf(name));
    return texts;
}

std::string ResultInsight::TextOf(std::string_view controlName) const
{
    return ShownText(m_page->findChild<QWidget *>(FromUtf8(controlName))).toStdString();
}
