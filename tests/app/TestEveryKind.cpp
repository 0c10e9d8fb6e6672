// Every kind of the kind table, end to end, on a problem made of primes that
// has a result: its page is built and solves it as typed, and everything made
// from the page (result body, text file, list row, report record, tooltips,
// working, exact answers, LaTeX, graph, spoken names, the kept setting) agrees
// with the engine and with morvane-cli, single, as JSON and in a batch. A new
// kind whose row, solvers or working leave something out fails here.

#include "FileBytes.h"
#include "MainWindowFixture.h"
#include "SampleProblems.h"
#include "TestMain.h"
#include "dialogs/graph/fGraph.h"
#include "dialogs/list/uListCommands.h"
#include "dialogs/shared/AccessibleTree.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/working/fShowWorking.h"
#include "output/list/ListReportRecords.h"
#include "output/list/uListStore.h"
#include "output/report/ReportLayout.h"
#include "output/text/ResultBody.h"
#include "output/text/TextFile.h"
#include "solvers/Insight.h"
#include "solvers/SolveTrace.h"
#include "solvers/exact/ExactAnswers.h"
#include "solvers/exact/ExactLines.h"
#include "solvers/plot/PlotDescription.h"

#include <QAccessible>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <optional>

using namespace Morvane;

namespace {

// Builds a QString from a UTF-8 view using its explicit length, so the view need not end in a null
// character and table text such as "X²" keeps its non-ASCII characters.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Copies engine-side lines into a QStringList in the same order, so they can be compared directly
// with what the window builds.
QStringList Lines(const std::vector<std::string> &lines)
{
    QStringList list;
    for (const std::string &line : lines)
        list.append(QString::fromStdString(line));
    return list;
}

// Outcome of one command-line run; exitCode stays -1 unless the process reports a normal exit, so
// a comparison with 0 fails when the program crashes.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
};

// Starts the program at MORVANE_CLI_PATH and writes the input to its standard input. It then
// closes that channel so a batch run sees the end of its input, and waits at most 60 seconds. Only
// standard output is kept; anything written to standard error is not read.
CliRun RunCli(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C"); // "." as the regional separator, as on the page
    process.setProcessEnvironment(environment);
    process.start(MORVANE_CLI_PATH, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput()};
}

// Text that does not parse as a JSON object gives an empty object, which then fails the field
// comparisons that follow instead of stopping the test here.
QJsonObject ObjectOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Hovers a result control: a label through the page, which lets the mouse
// through it, a result field directly.
void Hover(QWidget *page, QWidget *control)
{
    // A label receives the event at the page, at its centre in page coordinates, because
    // geometry() is relative to the parent. Any other control receives it at its own centre in its
    // own coordinates. The global position is mapped from whichever widget receives the event.
    const bool label = qobject_cast<QLabel *>(control);
    QWidget *receiver = label ? page : control;
    const QPoint position = label ? control->geometry().center() : control->rect().center();
    QHelpEvent event(QEvent::ToolTip, position, receiver->mapToGlobal(position));
    QApplication::sendEvent(receiver, &event);
}

} // namespace

// Each data row gets a fresh window from init, and cleanup destroys it, so text typed, results and
// menu state for one kind never reach the next kind.
class TestEveryKind : public QObject {
    Q_OBJECT

    std::optional<MainWindowFixture> m_main;

private slots:
    // Runs once, before init creates the first window.
    void initTestCase()
    {
        MainWindowFixture::prepareApplication();
        ShapeAccessibleTree();
    }

    void init()
    {
        m_main.emplace();
        QVERIFY(m_main->showActive());
    }

    void cleanup() { m_main.reset(); }

    void everyKindEndToEnd_data()
    {
        // One row per entry of Kinds(), named by its command-line name, so a kind added to the
        // table is tested with no change to this file.
        QTest::addColumn<Kind>("kind");
        for (const KindInfo &info : Kinds())
            QTest::addRow("%s", info.cliName.data()) << info.kind;
    }

    void everyKindEndToEnd()
    {
        QFETCH(Kind, kind);
        const KindInfo &info = InfoOf(kind);
        // The fields come from SampleProblems for this kind. fieldTexts is the same list as
        // QStrings, used both for typing and as command-line arguments.
        const FieldTexts fields = SampleProblems::PrimeFields(info);
        QStringList fieldTexts = Lines(fields);
        ScriptedDialogs dialogs;
        QTemporaryDir folder;

        // The page, as designed, then solved as the fields are typed.
        m_main->chooseKind(kind);
        QCOMPARE(m_main->window.CurrentKind(), kind);
        QCOMPARE(m_main->window.PageIndex(), info.pageIndex);
        QCOMPARE(m_main->window.Settings().selectedEquation, info.storedCode);
        const std::vector<std::pair<std::string, std::string>> designed = DesignedCaptions(info);
        for (const auto &[control, caption] : designed)
            QCOMPARE(m_main->text(Utf8(control)), Utf8(caption));
        m_main->typeAll(Utf8(info.prefix), fieldTexts);
        SolveTrace trace;
        // The engine solves the same fields with "0.00" and "." as the decimal separator, the
        // window's opening settings. Each SetText write it records must then equal the caption the
        // page shows; writes of other ops are not compared.
        const SolveOutcome outcome = SolveTraced(kind, fields, "0.00", ".", trace);
        QVERIFY(GaveResults(outcome, trace));
        for (const Write &write : outcome.writes) {
            if (write.op == Write::Op::SetText)
                QCOMPARE(m_main->text(QString::fromStdString(write.control)), QString::fromStdString(write.text));
        }
        // A problem that has a result must not raise any message box.
        QVERIFY(dialogs.messages.isEmpty());
        // Reads a control's current caption from the window, so the engine-side builders below
        // work from exactly what the page shows.
        const auto shownText = [this](std::string_view control) { return m_main->text(Utf8(control)).toStdString(); };

        // The result body, and the file Save to TXT writes of it.
        const QStringList body = m_main->window.BuildResultBody(kind);
        // The window's body must equal the engine builder's output line for line, and it starts
        // with the kind's title.
        QCOMPARE(body, Lines(BuildResultBodyLines(kind, shownText)));
        QCOMPARE(body.first(), Utf8(info.title));
        const QString textFile = folder.filePath(QStringLiteral("result.txt"));
        // The save dialog's answer is scripted before the click, so the click writes the file to
        // the temporary folder without blocking.
        dialogs.answerFile(textFile);
        QTest::mouseClick(m_main->control<QPushButton>(QStringLiteral("btnSaveToTXT")), Qt::LeftButton);
        // The expected file is the header lines followed by the body lines, encoded for this kind
        // and compared byte for byte.
        std::vector<std::string> fileLines = TextFileHeaderLines();
        for (const QString &line : body)
            fileLines.push_back(line.toStdString());
        QCOMPARE(FileBytes(textFile), QByteArray::fromStdString(EncodeTextFile(kind, fileLines)));

        // The list row "Add to list" stores, and the report's record of it.
        TListStore list;
        OpenListDatabase(list, folder.filePath(QStringLiteral("list.sdb")));
        // The name prompt is answered by the script; exactly one prompt must appear, and its
        // caption uses the kind's noun.
        dialogs.answerInput(QStringLiteral("Every kind"));
        AddResultToList(list, kind, body);
        QCOMPARE(dialogs.inputs.size(), 1);
        QCOMPARE(dialogs.inputs[0].caption, QStringLiteral("Add %1 to the list").arg(Utf8(info.noun)));
        const QList<ListRow> rows = list.rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].name, QStringLiteral("Every kind"));
        QCOMPARE(rows[0].type, Utf8(info.typeName));
        // The stored solution is the body joined with CRLF, plus one more CRLF after the last
        // line.
        QCOMPARE(rows[0].solution, body.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        QStringList reportTexts;
        // The report is laid out across all of its pages, and only the presence of the item texts
        // is checked. The body must appear as a single item, its lines joined with '\n'.
        for (const ReportPage &page : LayoutReport(ReportRecordsOf(rows), QDateTime::currentDateTime()).pages) {
            for (const ReportItem &item : page.items)
                reportTexts.append(item.text);
        }
        for (const QString &text : {rows[0].name, rows[0].type, body.join(QLatin1Char('\n'))})
            QVERIFY2(reportTexts.contains(text), qPrintable(text));
        list.close();

        // Every result control's tooltip, on hover too, with its exact form.
        const std::vector<ExactAnswer> exact = ExactAnswers(kind, fields, ".");
        QVERIFY(!exact.empty());
        // The page is taken as the parent of input field 1; its other controls and its menu are
        // reached from it.
        QWidget *page = m_main->field(Utf8(FieldName(info, 1)))->parentWidget();
        for (const ExactAnswer &answer : exact) {
            QVERIFY2(std::any_of(designed.begin(), designed.end(),
                                 [&](const auto &control) { return control.first == answer.control; }),
                     answer.control.c_str());
            QVERIFY2(!answer.text.empty() && !answer.latex.empty(), answer.control.c_str());
        }
        for (const auto &[control, caption] : designed) {
            QWidget *result = m_main->control(Utf8(control));
            QVERIFY2(!result->toolTip().isEmpty(), control.c_str());
            Hover(page, result);
            // A tooltip appears through the event loop, so QTRY keeps polling until it is visible
            // with text.
            QTRY_VERIFY2(QToolTip::isVisible() && !QToolTip::text().isEmpty(), control.c_str());
        }
        // Hidden here so a tooltip still showing does not carry over to the checks that follow.
        QToolTip::hideText();
        const QString details =
            Accessible(m_main->control(Utf8(exact.front().control)))->text(QAccessible::Description);
        QVERIFY2(details.contains(QStringLiteral("Exact")), qPrintable(details));

        // The copies and the working of the page's menu.
        QMenu *menu = page->findChild<QMenu *>(QStringLiteral("pumResultInsight"));
        QVERIFY(menu);
        const auto entry = [menu](const char *name) { return menu->findChild<QAction *>(QLatin1String(name)); };
        entry("pmiCopyExactAnswers")->trigger();
        // The expected copy is the body up to its first empty line, then one empty line, then the
        // exact lines. If the body has no empty line, indexOf gives -1 and mid(0, -1) keeps the
        // whole body.
        const QStringList exactCopy =
            body.mid(0, body.indexOf(QString())) + QStringList{QString()} + Lines(ExactLines(kind, exact));
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), exactCopy.join(QLatin1Char('\n')));
        entry("pmiCopyAsLatex")->trigger();
        // The lookup gives each control's LaTeX exact form, or an empty string for a control with
        // no exact answer.
        const std::string latex = BuildLatexFragment(kind, shownText, ".", [&exact](std::string_view control) {
            for (const ExactAnswer &answer : exact) {
                if (answer.control == control)
                    return answer.latex;
            }
            return std::string();
        });
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(latex));
        // Solved with the same settings as the page, the explanation must have no no-result reason
        // and exactly one result per designed control.
        const ProblemInsight insight = ExplainProblem(kind, fields, "0.00", ".");
        QVERIFY(insight.noResult.empty());
        QCOMPARE(insight.results.size(), designed.size());
        QString working;
        // The timer is queued before the trigger because the working dialog is modal and trigger()
        // does not return while it is open. The timer fires inside the dialog's event loop, reads
        // the text and closes the dialog. If the active modal widget is not a TfrmShowWorking,
        // working stays empty and the check below fails.
        QTimer::singleShot(0, this, [&working] {
            if (auto *dialog = qobject_cast<TfrmShowWorking *>(QApplication::activeModalWidget())) {
                working = dialog->WorkingText();
                dialog->close();
            }
        });
        entry("pmiShowWorking")->trigger();
        QVERIFY2(working.startsWith(QStringLiteral("Each result in full")), qPrintable(working));
        QVERIFY2(working.endsWith(Lines(WorkingWithExactSteps(kind, fields, "0.00", ".")).join(QLatin1Char('\n'))),
                 qPrintable(working));

        // The graph, where the kind has one, in the graph window too.
        const PlotDescription plot = DescribePlot(kind, fields, "0.00", ".");
        // The menu entry is enabled exactly when the kind has a graph, and the plot's status and
        // curves agree with that. A description in words is required even for a kind with no
        // graph.
        QCOMPARE(entry("pmiShowGraph")->isEnabled(), HasGraph(kind));
        QCOMPARE(plot.status, HasGraph(kind) ? PlotStatus::Drawn : PlotStatus::None);
        QCOMPARE(plot.curves.empty(), !HasGraph(kind));
        QVERIFY(!plot.inWords.empty());
        // A separately built graph window, following the same problem, must describe it in the
        // same words as DescribePlot.
        TfrmGraph graph;
        graph.Follow(kind, fields, "0.00", ".", GraphColours::OfPage(clMaroon, clWhite));
        QCOMPARE(graph.Description().inWords, plot.inWords);

        // What assistive technology calls each control of the page.
        for (const auto &[control, words] : SpokenNames(info))
            QCOMPARE(Accessible(m_main->control(Utf8(control)))->text(QAccessible::Name), Utf8(words));

        // morvane-cli: the body, the JSON object with the exact answers and the
        // working, and the same object from a batch line.
        const CliRun single = RunCli(QStringList{Utf8(info.cliName)} + fieldTexts);
        QCOMPARE(single.exitCode, 0);
        QCOMPARE(QString::fromUtf8(single.out), body.join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // The options come before the kind name; the object must name the kind, repeat the body
        // and have a null error.
        const QStringList options = {"--json", "--exact", "--explain"};
        const CliRun json = RunCli(options + QStringList{Utf8(info.cliName)} + fieldTexts);
        QCOMPARE(json.exitCode, 0);
        const QJsonObject object = ObjectOf(json.out);
        QCOMPARE(object.value("kind").toString(), Utf8(info.cliName));
        QCOMPARE(object.value("body").toVariant().toStringList(), body);
        QVERIFY(object.value("error").isNull());
        // The expected captions come from the window and the exact texts from ExactAnswers, so the
        // command line is checked against both the page and the engine.
        QJsonObject captions, exactTexts;
        for (const auto &[control, caption] : designed)
            captions.insert(Utf8(control), m_main->text(Utf8(control)));
        for (const ExactAnswer &answer : exact)
            exactTexts.insert(Utf8(answer.control), Utf8(answer.text));
        QCOMPARE(object.value("captions").toObject(), captions);
        QCOMPARE(object.value("exact").toObject(), exactTexts);
        QCOMPARE(object.value("working").toVariant().toStringList(), Lines(insight.working));
        // The batch input is the kind name and the field texts joined by tabs, ending in '\n'. The
        // output must be exactly one line, and it must parse to the same object as the JSON run.
        const CliRun batch = RunCli({"--exact", "--explain", "--batch"},
                                    (QStringList{Utf8(info.cliName)} + fieldTexts).join('\t').toUtf8() + '\n');
        QCOMPARE(batch.exitCode, 0);
        QCOMPARE(batch.out.count('\n'), 1);
        QCOMPARE(ObjectOf(batch.out), object);
    }

private:
    static QAccessibleInterface *Accessible(QWidget *widget) { return QAccessible::queryAccessibleInterface(widget); }
};

MORVANE_TEST_MAIN(TestEveryKind)
#include "TestEveryKind.moc"
