// Result insight on the pages of a real main window: tooltips with their exact
// line, selectable labels, the context menu's copies and the working window,
// with nothing on the pages changed by them.

#include "TestMain.h"
#include "app/PageAccessibility.h"
#include "app/fMain.h"
#include "app/insight/ExactWork.h"
#include "app/insight/ResultInsight.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/WindowCentring.h"
#include "dialogs/working/fShowWorking.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QThreadPool>
#include <QTimer>
#include <QToolTip>

#include <chrono>
#include <functional>

using Morvane::Kind;

namespace {

// The kind's page, built by asking for its first field.
QWidget *PageOf(TfrmMain &window, Kind kind)
{
    return window.PageControl(QString::fromStdString(Morvane::InputFieldNames(Morvane::InfoOf(kind)).front()))
        ->parentWidget();
}

void Enter(TfrmMain &window, Kind kind, const QStringList &texts)
{
    const std::vector<std::string> names = Morvane::InputFieldNames(Morvane::InfoOf(kind));
    for (int i = 0; i < texts.size(); ++i)
        PageOf(window, kind)->findChild<QLineEdit *>(QString::fromStdString(names[std::size_t(i)]))->setText(texts[i]);
}

QString ToolTipOf(TfrmMain &window, Kind kind, const QString &control)
{
    return PageOf(window, kind)->findChild<QWidget *>(control)->toolTip();
}

// The text of the tooltip on display, as the user reads it.
QString ShownToolTip()
{
    return QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
}

// The label that shows the tooltip on display.
const QLabel *ShownToolTipLabel()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return qobject_cast<QLabel *>(window);
    }
    return nullptr;
}

// Every named control of the page with its text and visibility.
QStringList Snapshot(QWidget *page)
{
    QStringList lines;
    for (QWidget *control : page->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control))
            text = label->text();
        else if (auto *field = qobject_cast<QLineEdit *>(control))
            text = field->text();
        if (!control->objectName().isEmpty())
            lines << QStringLiteral("%1 %2 %3").arg(control->objectName(), text).arg(control->isVisibleTo(page));
    }
    return lines;
}

QAction *MenuEntry(QWidget *page, const QString &name)
{
    return page->findChild<QMenu *>(QStringLiteral("pumResultInsight"))->findChild<QAction *>(name);
}

// Right click on the page area, away from every control.
// Hovers the control: a result label through the page (which lets the mouse
// through it), a result field directly.
void Hover(QWidget *page, QWidget *control)
{
    const bool label = qobject_cast<QLabel *>(control);
    QWidget *receiver = label ? page : control;
    const QPoint position = label ? control->geometry().center() : control->rect().center();
    QHelpEvent event(QEvent::ToolTip, position, receiver->mapToGlobal(position));
    QApplication::sendEvent(receiver, &event);
}

// Runs `handle` on each modal dialog that shows while it lives: a command that
// waits for the exact forms opens its dialog only when they are ready.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget *dialog)> handle)
    {
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [handle = std::move(handle)] {
            if (QWidget *dialog = QApplication::activeModalWidget())
                handle(dialog);
        });
        m_poll.start(5);
    }

private:
    QTimer m_poll;
};

// The page's exact work without its grace period: the exact forms always come
// after the tooltip or the command that asked for them.
ExactWork *UnhurriedExactWork(QWidget *page)
{
    auto *work = page->findChild<ExactWork *>();
    work->SetGracePeriod(std::chrono::milliseconds(0));
    return work;
}

const QString WorkingLine = QStringLiteral("Exact form: working\u2026");

// A cubic of 1,640-digit coefficients, the most its page takes, one of them
// with 4,900 decimals: the exact work that once took seconds.
const QStringList HugeCubic = {"1" + QString(1638, '0') + "7", "-0." + QString(4899, '0') + "3",
                               "-3" + QString(1639, '0'), "1" + QString(1639, '0')};

// The result controls whose accessible description was told to have changed.
QList<QObject *> g_describedAgain;

void NoteDescriptionChange(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::DescriptionChanged)
        g_describedAgain << event->object();
}

QMenu *OpenContextMenu(QWidget *page)
{
    const QPoint empty(page->width() - 5, page->height() - 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, empty, page->mapToGlobal(empty));
    QApplication::sendEvent(page->childAt(empty) ? page->childAt(empty) : page, &event);
    return page->findChild<QMenu *>(QStringLiteral("pumResultInsight"));
}

} // namespace

class TestResultInsight : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Morvane"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        m_window = std::make_unique<TfrmMain>();
        SetMainForm(m_window.get());
    }

    void cleanup()
    {
        SetMainForm(nullptr);
        m_window.reset();
    }

    void toolTips_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("toolTip");
        QTest::addRow("quadratic double root")
            << Kind::Quadratic << QStringList{"1", "-1.4", "0.49"} << "lblKVJ6"
            << "X1 = 0.7+i1.64636126995679812E-10\nCheck: |P(X1)| = 0, P the left-hand side";
        QTest::addRow("system residuals") << Kind::System2 << QStringList{"1", "2", "3", "4", "5", "6"} << "lblDSD8"
                                          << "Y = 2\nCheck: equation 1, left side - right side = 0\n"
                                             "Check: equation 2, left side - right side = 0";
        QTest::addRow("inverse result field") << Kind::Inverse2 << QStringList{"1", "2", "3", "4"} << "edtMATD6"
                                              << "A\u207B\u00B9 row 1, column 2 = 1\n"
                                                 "Check: the largest entry of A\u00B7A\u207B\u00B9 - I is 0";
        QTest::addRow("singular inverse") << Kind::Inverse2 << QStringList{"1", "2", "2", "4"} << "lblMATD2"
                                          << "No inverse: the determinant D is 0, so the matrix is singular.";
        QTest::addRow("incomplete page") << Kind::Cubic << QStringList{"1", "2", "-"} << "lblKBJ13"
                                         << "No result yet: c is empty, \"-\" or the decimal separator alone.";
    }
    void toolTips()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, control);
        QFETCH(QString, toolTip);
        Enter(*m_window, kind, fields);
        QCOMPARE(ToolTipOf(*m_window, kind, control), toolTip);
    }

    // The result labels let the mouse through to the page, so the page shows
    // the tooltip of the result label under the pointer.
    void toolTipShowsOverResultLabel()
    {
        Enter(*m_window, Kind::Linear, {"2", "-5"});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, Kind::Linear);
        auto *label = page->findChild<QLabel *>(QStringLiteral("lblLNJ4"));
        Hover(page, label);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(ShownToolTip(), label->toolTip());
        QVERIFY(label->toolTip().startsWith("X = 2.5\n"));
        QHelpEvent offLabel(QEvent::ToolTip, QPoint(1, 1), page->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(page, &offLabel);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The exact line is worked out only when the tooltip is shown, never while
    // typing: it goes between the value and the checks, shortened to its count
    // of digits when long; a page without a result has none.
    void exactLineWhenShown_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("exactLine"); // empty for none
        QTest::addRow("quadratic with surds") << Kind::Quadratic << QStringList{"1", "-1", "-1"} << "lblKVJ9"
                                              << "Exact: 1/2 - √5/2";
        QTest::addRow("linear fraction") << Kind::Linear << QStringList{"3", "-7"} << "lblLNJ4"
                                         << "Exact: 7/3";
        QTest::addRow("inverse result field") << Kind::Inverse2 << QStringList{"1", "2", "3", "0.5"} << "edtMATD6"
                                              << "Exact: 4/11";
        QTest::addRow("long form shortened") << Kind::Cubic << QStringList{"1", "0", "1", "0.123456789"} << "lblKBJ7"
                                             << "Exact form: 100 digits; copy it with Copy exact answers";
        QTest::addRow("singular inverse") << Kind::Inverse2 << QStringList{"1", "2", "2", "4"} << "edtMATD5"
                                          << "";
        QTest::addRow("zero divisor") << Kind::Linear << QStringList{"0", "3"} << "lblLNJ4"
                                      << "";
        QTest::addRow("incomplete") << Kind::System2 << QStringList{"1", "2", "3", "4", "", "6"} << "lblDSD6"
                                    << "";
    }
    void exactLineWhenShown()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, control);
        QFETCH(QString, exactLine);
        Enter(*m_window, kind, fields);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, kind);
        QWidget *result = page->findChild<QWidget *>(control);
        const QString typed = result->toolTip();
        QVERIFY2(!typed.contains("Exact"), qPrintable(typed));

        Hover(page, result);
        QTRY_VERIFY(QToolTip::isVisible());
        QStringList expected = typed.split('\n');
        if (!exactLine.isEmpty())
            expected.insert(1, exactLine);
        QTRY_COMPARE(result->toolTip(), expected.join('\n'));
        QTRY_COMPARE(ShownToolTip(), result->toolTip());
        QToolTip::hideText();
    }

    // The exact form is worked out off the window's thread: the tooltip says so
    // first, and once the form is ready it shows it in place, as does the
    // result's accessible description, which assistive technology is told of.
    void exactFormFollowsTheTooltip_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("exactLine"); // how the exact line begins
        QTest::addRow("quadratic with surds") << Kind::Quadratic << QStringList{"1", "-1", "-1"} << "lblKVJ6"
                                              << "Exact: 1/2 + \u221A5/2";
        QTest::addRow("1,640-digit cubic") << Kind::Cubic << HugeCubic << "lblKBJ7"
                                           << "Exact form: ";
    }
    void exactFormFollowsTheTooltip()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, control);
        QFETCH(QString, exactLine);
        Enter(*m_window, kind, fields);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, kind);
        UnhurriedExactWork(page);
        QSignalSpy ready(page->findChild<ResultInsight *>(), &ResultInsight::DetailsChanged);
        g_describedAgain.clear();
        const ResultChangeHandler replaced = InstallResultChangeHandler(NoteDescriptionChange);
        auto *result = page->findChild<QWidget *>(control);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(result);

        Hover(page, result);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(ShownToolTip().section('\n', 1, 1), WorkingLine);
        QCOMPARE(accessible->text(QAccessible::Description).section('\n', 1, 1), WorkingLine);
        QTRY_COMPARE(ready.count(), 1);
        QVERIFY(QToolTip::isVisible());
        QVERIFY2(ShownToolTip().section('\n', 1, 1).startsWith(exactLine), qPrintable(ShownToolTip()));
        QCOMPARE(result->toolTip(), ShownToolTip());
        QCOMPARE(accessible->text(QAccessible::Description), ShownToolTip());
        QVERIFY(g_describedAgain.contains(result));
        InstallResultChangeHandler(replaced);
        QToolTip::hideText();
    }

    // A field that changes while the exact work runs drops it: its answer
    // never shows, in a tooltip or in a copy that was waiting for it.
    void staleExactFormsNeverShow()
    {
        Enter(*m_window, Kind::Linear, {"3", "-7"});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, Kind::Linear);
        UnhurriedExactWork(page);
        QSignalSpy ready(page->findChild<ResultInsight *>(), &ResultInsight::DetailsChanged);
        auto *label = page->findChild<QLabel *>(QStringLiteral("lblLNJ4"));
        Hover(page, label);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(ShownToolTip().section('\n', 1, 1), WorkingLine);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        MenuEntry(page, "pmiCopyExactAnswers")->trigger();
        QVERIFY(QGuiApplication::overrideCursor());

        page->findChild<QLineEdit *>(QStringLiteral("edtLNJ2"))->setText("-8");
        QVERIFY(!QGuiApplication::overrideCursor());
        QThreadPool::globalInstance()->waitForDone(); // the dropped work has ended
        QTest::qWait(50);                             // and what it sent has arrived
        QCOMPARE(ready.count(), 0);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY2(!label->toolTip().contains("7/3"), qPrintable(label->toolTip()));

        Hover(page, label);
        QTRY_COMPARE(ShownToolTip().section('\n', 1, 1), WorkingLine);
        QTRY_COMPARE(ShownToolTip().section('\n', 1, 1), "Exact: 8/3");
        QCOMPARE(ready.count(), 1);
        QToolTip::hideText();
    }

    // The exact forms are worked out once per problem, whatever asks for them,
    // and again when a field changes; the decimal places play no part in them.
    void exactFormsOncePerProblem()
    {
        Enter(*m_window, Kind::Quadratic, {"1", "-1", "-1"});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, Kind::Quadratic);
        const ExactWork *work = page->findChild<ExactWork *>();
        const int started = work->StartedCount();
        const auto askEverything = [&] {
            for (const char *name : {"lblKVJ6", "lblKVJ9"}) {
                auto *label = page->findChild<QLabel *>(name);
                Hover(page, label);
                QTRY_VERIFY(QToolTip::isVisible());
                QTRY_VERIFY(!ShownToolTip().contains("working"));
                QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description);
            }
            auto *field = page->findChild<QLineEdit *>(QStringLiteral("edtKVJ1"));
            field->setFocus();
            QTest::keyClick(field, Qt::Key_F2);
            QTest::keyClick(field, Qt::Key_F2);
            bool closed = false;
            const ModalWatch watch([&closed](QWidget *dialog) {
                dialog->close();
                closed = true;
            });
            for (const char *entry : {"pmiCopyExactAnswers", "pmiCopyAsLatex", "pmiShowWorking"})
                MenuEntry(page, entry)->trigger();
            QTRY_VERIFY(closed);
            QToolTip::hideText();
        };
        askEverything();
        QCOMPARE(work->StartedCount(), started + 1);
        m_window->findChild<QComboBox *>(QStringLiteral("cmbDecimalPlaces"))->setCurrentIndex(6);
        askEverything();
        QCOMPARE(work->StartedCount(), started + 1);
        page->findChild<QLineEdit *>(QStringLiteral("edtKVJ3"))->setText("-2");
        askEverything();
        QCOMPARE(work->StartedCount(), started + 2);
    }

    // A command that needs the exact forms waits for them under a busy
    // cursor, with the window taking input, and runs once they are ready.
    void commandsWaitForTheExactForms_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("copied"); // the clipboard's text after, or a line of the working shown
        QTest::addRow("Copy exact answers")
            << "pmiCopyExactAnswers"
            << "QUADRATIC EQUATION:\n1X\u00B2-1X-1=0\n\nEXACT:\nX1 = 1/2 + \u221A5/2\nX2 = 1/2 - \u221A5/2";
        QTest::addRow("Copy as LaTeX") << "pmiCopyAsLatex"
                                       << "\\begin{gather*}\n1X^{2}-1X-1=0 \\\\\nX_{1} = \\frac{1}{2} + "
                                          "\\frac{\\sqrt{5}}{2},\\quad X_{2} = \\frac{1}{2} - "
                                          "\\frac{\\sqrt{5}}{2}\n\\end{gather*}\n";
        QTest::addRow("Show working") << "pmiShowWorking"
                                      << "\u221AD = 2.24\n  exact: \u221A5\n";
    }
    void commandsWaitForTheExactForms()
    {
        QFETCH(QString, entry);
        QFETCH(QString, copied);
        Enter(*m_window, Kind::Quadratic, {"1", "-1", "-1"});
        QWidget *page = PageOf(*m_window, Kind::Quadratic);
        UnhurriedExactWork(page);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QString working;
        const ModalWatch watch([&working](QWidget *modal) {
            if (auto *dialog = qobject_cast<TfrmShowWorking *>(modal))
                working = dialog->WorkingText();
            modal->close();
        });
        MenuEntry(page, entry)->trigger();
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(working.isEmpty());
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
        if (entry == "pmiShowWorking")
            QTRY_VERIFY2(working.contains(copied), qPrintable(working));
        else
            QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    // Markup pasted into a field shows as the characters it is, in the result
    // captions and in the tooltip that quotes it.
    void pastedMarkupShowsAsPlainText()
    {
        const QString pasted = QStringLiteral("<a href=\"file:///etc/passwd\">1</a>");
        ScriptedDialogs dialogs; // the text is not a number: the error report tells so
        Enter(*m_window, Kind::Linear, {"2", pasted});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, Kind::Linear);
        auto *label = page->findChild<QLabel *>(QStringLiteral("lblLNJ4"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY2(label->toolTip().contains(pasted), qPrintable(label->toolTip()));
        Hover(page, label);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains("&lt;a") && !QToolTip::text().contains("<a"), qPrintable(QToolTip::text()));
        QToolTip::hideText();
    }

    // Each line of a tooltip shows whole: Qt narrows a short tooltip, and
    // would break the check line of a quadratic at "left-|hand side".
    void toolTipKeepsEachLineWhole()
    {
        Enter(*m_window, Kind::Quadratic, {"1", "-1", "-1"});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, Kind::Quadratic);
        auto *label =
            page->findChild<QLabel *>(QString::fromStdString(Morvane::InfoOf(Kind::Quadratic).resultLabels.front()));
        Hover(page, label);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY(label->toolTip().contains("left-hand side"));
        const QLabel *tip = ShownToolTipLabel();
        QVERIFY(tip);
        const int lines = int(label->toolTip().count('\n')) + 1;
        QVERIFY2(tip->height() < (lines + 1) * tip->fontMetrics().lineSpacing(), qPrintable(label->toolTip()));
        QToolTip::hideText();
    }

    // A line wider than the screen (a pasted number of thousands of digits,
    // quoted in the tooltip) is broken to fit it; nothing of it is lost.
    void longToolTipFitsTheScreen()
    {
        ScriptedDialogs dialogs; // the text is not a number: the error report tells so
        Enter(*m_window, Kind::Linear, {"2", QString(6600, '7') + "x"});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, Kind::Linear);
        auto *label = page->findChild<QLabel *>(QStringLiteral("lblLNJ4"));
        Hover(page, label);
        QTRY_VERIFY(QToolTip::isVisible());
        const QLabel *tip = ShownToolTipLabel();
        QVERIFY(tip);
        QVERIFY2(label->toolTip().size() > 6600, qPrintable(label->toolTip().left(100)));
        QVERIFY(tip->width() <= tip->screen()->availableGeometry().width());
        QVERIFY(ShownToolTip().count('\n') > label->toolTip().count('\n'));
        QCOMPARE(ShownToolTip().remove('\n'), QString(label->toolTip()).remove('\n'));
        QToolTip::hideText();
    }

    // At start no page has a result, and no tooltip pretends it has; the
    // result labels are selectable (a click may focus one to copy with Ctrl+C)
    // and stay out of the Tab order.
    void unsolvedPagesAndSelectableLabels()
    {
        for (const Morvane::KindInfo &info : Morvane::Kinds()) {
            QWidget *page = PageOf(*m_window, info.kind);
            for (const std::string &name : info.resultLabels) {
                auto *label = page->findChild<QLabel *>(QString::fromStdString(name));
                QVERIFY(label->toolTip().startsWith("No result yet: "));
                QCOMPARE(label->textInteractionFlags(), Qt::TextSelectableByMouse);
                QVERIFY(!(label->focusPolicy() & Qt::TabFocus));
            }
            for (const std::string &name : Morvane::ResultFieldNames(info))
                QVERIFY(
                    page->findChild<QWidget *>(QString::fromStdString(name))->toolTip().startsWith("No result yet: "));
        }
    }

    void contextMenuCopies()
    {
        Enter(*m_window, Kind::Quadratic, {"1", "-3", "2"});
        QWidget *page = PageOf(*m_window, Kind::Quadratic);
        QMenu *menu = OpenContextMenu(page);
        QTRY_VERIFY(menu->isVisible());
        QStringList captions;
        for (const QAction *action : menu->actions())
            captions << action->text();
        QCOMPARE(captions, (QStringList{"Copy problem and solution", "Copy exact answers", "Copy as LaTeX",
                                        "Show working\u2026", "Show graph\u2026"}));
        menu->close();

        MenuEntry(page, "pmiCopyProblemAndSolution")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "QUADRATIC EQUATION:\n1X\u00B2-3X+2=0\n\nSOLUTIONS:\nX1=2.00\nX2=1.00");
        MenuEntry(page, "pmiCopyAsLatex")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 "\\begin{gather*}\n1X^{2}-3X+2=0 \\\\\nX_{1} = 2,\\quad X_{2} = 1\n\\end{gather*}\n");
    }

    // A field's context menu holds its edit entries and then the page's own,
    // the same commands: by mouse it opens at the pointer, by the Menu key or
    // Shift+F10 at the field, below its caret.
    void fieldMenuHoldsThePageEntries_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("key"); // 0: a right click at the field's centre
        QTest::addColumn<int>("modifiers");
        QTest::addRow("Menu key") << Kind::Quadratic << "edtKVJ2" << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::addRow("Shift+F10") << Kind::Quadratic << "edtKVJ2" << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::addRow("right click") << Kind::Quadratic << "edtKVJ2" << 0 << 0;
        QTest::addRow("right click on a result field") << Kind::Inverse2 << "edtMATD6" << 0 << 0;
    }
    void fieldMenuHoldsThePageEntries()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, fieldName);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QWidget *page = PageOf(*m_window, kind);
        auto *field = page->findChild<QLineEdit *>(fieldName);
        QPoint expected;
        if (key) {
            field->setFocus();
            field->setText("12");
            const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            expected = field->mapToGlobal(QPoint(caret.left(), field->height()));
            QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        } else {
            expected = field->mapToGlobal(field->rect().center());
            QContextMenuEvent click(QContextMenuEvent::Mouse, field->rect().center(), expected);
            QApplication::sendEvent(field, &click);
        }
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(menu->pos(), expected);
        const QList<QAction *> pageEntries = page->findChild<QMenu *>(QStringLiteral("pumResultInsight"))->actions();
        const QList<QAction *> entries = menu->actions();
        QCOMPARE(entries.mid(entries.size() - pageEntries.size()), pageEntries);
        QStringList edit;
        for (const QAction *action : entries.mid(0, entries.size() - pageEntries.size())) {
            if (!action->isSeparator())
                edit << action->text();
        }
        QVERIFY2(edit.contains("&Copy") && edit.contains("Select All"), qPrintable(edit.join('|')));
        QVERIFY2(!edit.join('|').contains("Ctrl"), qPrintable(edit.join('|')));
        menu->close();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    // F2 in a field shows each result's tooltip in turn, under the result,
    // and wraps round; Escape hides it and starts again at the first; a page
    // without a result tells why.
    void resultTooltipsInTurnByKey_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("shown"); // the first line of the tooltip after each F2
        QTest::addRow("quadratic") << Kind::Quadratic << QStringList{"1", "-3", "2"}
                                   << QStringList{"X1 = 2", "X2 = 1", "X1 = 2"};
        QTest::addRow("inverse") << Kind::Inverse2 << QStringList{"1", "2", "3", "4"}
                                 << QStringList{"D = -2, 1/D = -0.5", "A\u207B\u00B9 row 1, column 1 = -2"};
        QTest::addRow("no result") << Kind::Cubic << QStringList{"1", "2", "-"}
                                   << QStringList{"No result yet: c is empty, \"-\" or the decimal separator alone.",
                                                  "No result yet: c is empty, \"-\" or the decimal separator alone."};
    }
    void resultTooltipsInTurnByKey()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, shown);
        Enter(*m_window, kind, fields);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *field =
            m_window->PageControl(QString::fromStdString(Morvane::InputFieldNames(Morvane::InfoOf(kind))[1]));
        field->setFocus();
        QStringList seen;
        for (int press = 0; press < shown.size(); ++press) {
            QTest::keyClick(field, Qt::Key_F2);
            QTRY_VERIFY(QToolTip::isVisible());
            seen << ShownToolTip().section('\n', 0, 0);
        }
        QCOMPARE(seen, shown);
        QTest::keyClick(field, Qt::Key_Escape);
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::keyClick(field, Qt::Key_F2);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(ShownToolTip().section('\n', 0, 0), shown.front());
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        // The input field itself has no tooltip.
        Hover(PageOf(*m_window, kind), field);
        QVERIFY(field->toolTip().isEmpty());
        QVERIFY(!QToolTip::isVisible());
    }

    // The working window first lists each result as its tooltip tells it,
    // exact line included; without a result the working alone tells why.
    void workingListsTheTooltips_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("results"); // the result controls listed
        QTest::addRow("linear") << Kind::Linear << QStringList{"3", "-7"} << QStringList{"lblLNJ4"};
        QTest::addRow("quadratic") << Kind::Quadratic << QStringList{"1", "-1", "-1"}
                                   << QStringList{"lblKVJ6", "lblKVJ9"};
        QTest::addRow("singular inverse") << Kind::Inverse2 << QStringList{"1", "2", "2", "4"} << QStringList{};
    }
    void workingListsTheTooltips()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, results);
        Enter(*m_window, kind, fields);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QWidget *page = PageOf(*m_window, kind);
        QString expected;
        if (!results.isEmpty()) {
            expected = "Each result in full, as its tooltip shows it:\n";
            for (const QString &name : results) {
                Hover(page, page->findChild<QWidget *>(name));
                QTRY_VERIFY(QToolTip::isVisible());
                QTRY_VERIFY(!ShownToolTip().contains("working"));
                expected += ShownToolTip() + "\n\n";
            }
            QToolTip::hideText();
        }
        QString shown;
        const ModalWatch watch([&](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmShowWorking *>(modal);
            if (!dialog)
                return;
            shown = dialog->WorkingText();
            dialog->close();
        });
        MenuEntry(page, "pmiShowWorking")->trigger();
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown.startsWith("Each result in full"), !results.isEmpty());
        QVERIFY2(shown.startsWith(expected), qPrintable(shown));
    }

    // Copy exact answers: the problem as the body has it, then the exact
    // answers; Copy as LaTeX: the exact forms, the captions where there are none.
    void exactCopies_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("exactAnswers");
        QTest::addColumn<QString>("latex");
        QTest::addRow("quadratic with surds")
            << Kind::Quadratic << QStringList{"1", "-1", "-1"}
            << "QUADRATIC EQUATION:\n1X\u00B2-1X-1=0\n\nEXACT:\nX1 = 1/2 + \u221A5/2\nX2 = 1/2 - \u221A5/2"
            << "\\begin{gather*}\n1X^{2}-1X-1=0 \\\\\nX_{1} = \\frac{1}{2} + \\frac{\\sqrt{5}}{2},\\quad "
               "X_{2} = \\frac{1}{2} - \\frac{\\sqrt{5}}{2}\n\\end{gather*}\n";
        QTest::addRow("inverse with fractions")
            << Kind::Inverse2 << QStringList{"1", "2", "3", "0.5"}
            << "MATRIX 2x2:\n|1|2|\n|3|0.5|\n\nEXACT:\n|-1/11|4/11|\n|6/11|-2/11|"
            << "\\begin{gather*}\nA = \\begin{bmatrix} 1 & 2 \\\\ 3 & 0.5 \\end{bmatrix} \\\\\n"
               "A^{-1} = \\begin{bmatrix} -\\frac{1}{11} & \\frac{4}{11} \\\\ \\frac{6}{11} & -\\frac{2}{11} \\end{bmatrix}\n"
               "\\end{gather*}\n";
        QTest::addRow("singular system")
            << Kind::System2 << QStringList{"1", "2", "3", "2", "4", "6"}
            << "2 EQUATIONS WITH 2 UNKNOWNS:\n1X+2Y=3\n2X+4Y=6\n\nEXACT:\nnone"
            << "\\begin{gather*}\n\\begin{cases} 1X+2Y=3 \\\\ 2X+4Y=6 \\end{cases} \\\\\n"
               "X = \\text{Error! (Division by zero)},\\quad Y = \\text{Error! (Division by zero)}\n\\end{gather*}\n";
    }
    void exactCopies()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        QFETCH(QString, exactAnswers);
        QFETCH(QString, latex);
        Enter(*m_window, kind, fields);
        QWidget *page = PageOf(*m_window, kind);
        MenuEntry(page, "pmiCopyExactAnswers")->trigger();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), exactAnswers);
        MenuEntry(page, "pmiCopyAsLatex")->trigger();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), latex);
    }

    // An exact form too long for a tooltip is copied whole.
    void longExactFormCopiedWhole()
    {
        Enter(*m_window, Kind::Cubic, {"1", "0", "1", "0.123456789"});
        MenuEntry(PageOf(*m_window, Kind::Cubic), "pmiCopyExactAnswers")->trigger();
        QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(
            "\nX1 = \u221B(-123456789/2000000000 + \u221A13234567878765432201/18000000000)"
            " + \u221B(-123456789/2000000000 - \u221A13234567878765432201/18000000000)\n"));
    }

    // Show working opens the working window, modal, with the page's working at
    // the chosen decimals and the exact value of each step; Escape closes it.
    // (The window's own keys and Copy are tested with the window.)
    void showWorking()
    {
        Enter(*m_window, Kind::Determinant2, {"1", "2", "3", "4"});
        QWidget *page = PageOf(*m_window, Kind::Determinant2);
        QString shown;
        bool modal = false;
        const ModalWatch watch([&](QWidget *shownDialog) {
            auto *dialog = qobject_cast<TfrmShowWorking *>(shownDialog);
            if (!dialog)
                return;
            modal = dialog->isModal();
            shown = dialog->WorkingText();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        MenuEntry(page, "pmiShowWorking")->trigger();
        QTRY_VERIFY(modal);
        QVERIFY2(shown.contains("\nProduct difference: D = a11\u00B7a22 - a12\u00B7a21.\na11\u00B7a22 = 4.00\n"),
                 qPrintable(shown));
        QVERIFY2(shown.endsWith("\nD = -2.00\n  exact: -2"), qPrintable(shown));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Hovering, copying and the working change no caption, field or visibility.
    void nothingOnThePagesChanges_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addRow("cubic") << Kind::Cubic << QStringList{"1", "0", "0", "1"};
        QTest::addRow("singular inverse") << Kind::Inverse3 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::addRow("near-singular inverse")
            << Kind::Inverse3 << QStringList{"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9"};
    }
    void nothingOnThePagesChanges()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, fields);
        Enter(*m_window, kind, fields);
        QWidget *page = PageOf(*m_window, kind);
        const QStringList before = Snapshot(page);
        bool closed = false;
        const ModalWatch watch([&closed](QWidget *dialog) {
            dialog->close();
            closed = true;
        });
        for (const char *entry :
             {"pmiCopyProblemAndSolution", "pmiCopyExactAnswers", "pmiCopyAsLatex", "pmiShowWorking"}) {
            MenuEntry(page, entry)->trigger();
            QTRY_VERIFY(!QGuiApplication::overrideCursor()); // the command has run
        }
        QVERIFY(closed);
        OpenContextMenu(page)->close();
        QCOMPARE(Snapshot(page), before);
    }

private:
    std::unique_ptr<TfrmMain> m_window;
};

MORVANE_TEST_MAIN(TestResultInsight)
#include "TestResultInsight.moc"
