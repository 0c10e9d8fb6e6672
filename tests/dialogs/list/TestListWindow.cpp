/*
 * Tests the list-of-equations window, TfrmListOfEquations, against a real list file made in a
 * fresh temporary folder for each test. A test builds the file with CreateListFile, opens it
 * through OpenedList as the program does at start, then acts through named child widgets: the
 * grid, the memo, the navigator buttons, Report and Close. It checks the widgets, and the file as
 * OtherConnection reads it over a second connection. The helpers find controls by object name, so
 * renaming a control breaks these tests. ScriptedDialogs captures and answers message boxes raised
 * while it lives, and m_mainForm is the parent the window is placed against.
 */
#include "TestMain.h"

#include "ListFixture.h"
#include "common/list/ListTableModel.h"
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/list/uListCommands.h"
#include "dialogs/shared/DialogSeam.h"
#include "dialogs/shared/MessageBoxes.h"
#include "common/list/ListTableModel.h"

#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {
// Kept in this order because enabledButtons reports in it. The two-letter prefix is cut when
// reporting, so "nbNext" reads as "Next".
const QStringList NavigatorButtons = {"nbFirst", "nbPrior", "nbNext", "nbLast", "nbDelete", "nbPost"};

// The list opened as the program opens it at start, with the window on it. They
// end in the program's order: the window, then the list, which writes an edit
// still pending.
class OpenedList {
public:
    OpenedList(const QString &path, QWidget *mainWindow)
    {
        // Open errors are shown as a message box rather than thrown, so the window is still built
        // over a store that may not be open, which failedOpenIsReportedAndLeavesTheWindowEmpty
        // relies on.
        RunReportingErrors(nullptr, [&] { OpenListDatabase(m_store, path); });
        m_window = std::make_unique<TfrmListOfEquations>(m_store, mainWindow);
    }
    ~OpenedList()
    {
        m_window.reset();
        // Errors from close, such as a failed write of the pending edit, are shown through the
        // same report rather than escaping the destructor.
        RunReportingErrors(nullptr, [this] { m_store.close(); });
    }
    TfrmListOfEquations &window() { return *m_window; }

private:
    TListStore m_store;
    // Declared after m_store, so even without the explicit reset the window would be destroyed
    // before the store it holds a reference to.
    std::unique_ptr<TfrmListOfEquations> m_window;
};
} // namespace

class TestListWindow : public QObject {
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QString m_path;
    // Parent of every window, made once for the whole test case; its fixed geometry is the
    // reference for the centring check in looksAsDesigned.
    QWidget *m_mainForm = nullptr;

    // Lookups return null if a control is renamed; the tests dereference them directly.
    QTableView *grid(TfrmListOfEquations &window) { return window.findChild<QTableView *>("dbgListOfEquations"); }
    QPlainTextEdit *memo(TfrmListOfEquations &window)
    {
        return window.findChild<QPlainTextEdit *>("dbmEquationSolution");
    }
    QToolButton *button(TfrmListOfEquations &window, const QString &name)
    {
        return window.findChild<QToolButton *>(name);
    }

    // Space-separated names of the enabled buttons, prefix cut, in NavigatorButtons order; "" when
    // none is enabled. On the first of three rows this gives "Next Last Delete".
    QString enabledButtons(TfrmListOfEquations &window)
    {
        QStringList enabled;
        for (const QString &name : NavigatorButtons)
            if (button(window, name)->isEnabled())
                enabled.append(name.mid(2));
        return enabled.join(' ');
    }

    // The next control that Tab reaches from widget.
    static QWidget *nextTabStop(QWidget *widget)
    {
        QWidget *next = widget->nextInFocusChain();
        // Skips widgets that take no Tab focus and children of widget itself, such as an inner
        // viewport, so the result is the next separate control.
        while (!(next->focusPolicy() & Qt::TabFocus) || widget->isAncestorOf(next))
            next = next->nextInFocusChain();
        return next;
    }

    // Row of the grid's current index, or -1 when there is no current index.
    int gridRow(TfrmListOfEquations &window) { return grid(window)->currentIndex().row(); }

private slots:
    void initTestCase()
    {
        // Set once before any window or store is created.
        QApplication::setApplicationName(QStringLiteral("Morvane"));
        m_mainForm = new QWidget;
        m_mainForm->setGeometry(100, 80, 548, 420);
    }
    void cleanupTestCase() { delete m_mainForm; }

    void init()
    {
        // A fresh folder per test; deleting it in cleanup removes the list file with it.
        m_dir = new QTemporaryDir;
        m_path = m_dir->filePath("database.sdb");
    }
    void cleanup() { delete m_dir; }

    void looksAsDesigned()
    {
        CreateListFile(m_path, 2);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        QCOMPARE(window.windowTitle(), "List of Equations");
        QCOMPARE(window.size(), QSize(494, 363));
        // Equal minimum and maximum sizes fix the window at 494 by 363, so it cannot be resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QTableView *table = grid(window);
        QCOMPARE(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!table->verticalHeader()->isHidden());
        QVERIFY(!table->isSortingEnabled());
        QVERIFY(table->tabKeyNavigation());
        QStringList shown;
        // Only visible columns count, and each must be exactly 150 pixels wide.
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            shown.append(table->model()->headerData(column, Qt::Horizontal).toString());
            QCOMPARE(table->columnWidth(column), 150);
        }
        QCOMPARE(shown, (QStringList{"Name", "Type", "Date"}));
        QStringList hints;
        for (const QString &name : NavigatorButtons)
            hints.append(button(window, name)->toolTip());
        QCOMPARE(hints, (QStringList{"First record", "Prior record", "Next record", "Last record", "Delete record",
                                     "Post edit"}));
        auto *report = window.findChild<QPushButton *>("btnReport");
        auto *close = window.findChild<QPushButton *>("btnClose");
        QCOMPARE(report->text(), "&Report");
        QCOMPARE(close->text(), "&Close");
        QCOMPARE(report->geometry(), QRect(6, 332, 75, 25));
        QCOMPARE(close->geometry(), QRect(413, 332, 75, 25));
        // Report starts disabled; reportButtonRunsTheReport shows it enabled once a report handler
        // is set.
        QVERIFY(!report->isEnabled());
        // Tab order: grid, memo, Report, Close, navigator.
        QCOMPARE(nextTabStop(table), memo(window));
        QCOMPARE(nextTabStop(memo(window)), report);
        QCOMPARE(nextTabStop(report), close);
        QCOMPARE(nextTabStop(close), button(window, "nbFirst"));

        window.show();
        // Centres are compared in tens of pixels, so frames a few pixels apart still match; for
        // example, 371 and 378 both give 37.
        QCOMPARE(window.frameGeometry().center().x() / 10, m_mainForm->frameGeometry().center().x() / 10);
        QCOMPARE(gridRow(window), 0);
        // The first row is current on showing, and the memo turns the file's CRLF into LF:
        // "Solution 1\r\n" reads "Solution 1\n".
        QCOMPARE(memo(window)->toPlainText(), "Solution 1\n");
    }

    // A column title shows whole in the window's font, however large.
    void columnTitlesShowWhole_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addRow("usual font") << 11;
        QTest::addRow("large font") << 28;
        QTest::addRow("huge font") << 64;
    }

    void columnTitlesShowWhole()
    {
        QFETCH(int, pixels);
        CreateListFile(m_path, 1);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        QFont font = window.font();
        font.setPixelSize(pixels);
        window.setFont(font);
        window.show();
        QTableView *table = grid(window);
        const QHeaderView *header = table->horizontalHeader();
        // The header keeps a style margin on each side of the title, hence twice PM_HeaderMargin.
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            // Each visible section must fit its whole title at 11, 28 and 64 pixels, and the next
            // check keeps it from shrinking below the 150-pixel design width.
            QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(title) + margins,
                     qPrintable(title));
            QVERIFY(header->sectionSize(column) >= 150);
        }
        window.close();
    }

    void navigatorFollowsTheCurrentRow()
    {
        CreateListFile(m_path, 3);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        // On the first of three rows First and Prior are off, and Post is off because nothing is
        // being edited.
        QCOMPARE(enabledButtons(window), "Next Last Delete");
        button(window, "nbLast")->click();
        QCOMPARE(gridRow(window), 2);
        QCOMPARE(enabledButtons(window), "First Prior Delete");
        button(window, "nbPrior")->click();
        QCOMPARE(gridRow(window), 1);
        QCOMPARE(memo(window)->toPlainText(), "Solution 2\n");
        QCOMPARE(enabledButtons(window), "First Prior Next Last Delete");
        // Choosing a cell moves the store's current row too, and that row's vertical header shows
        // the current-row marker.
        grid(window)->setCurrentIndex(grid(window)->model()->index(0, 1));
        QCOMPARE(window.store().currentRow(), 0);
        QCOMPARE(window.store().model()->headerData(0, Qt::Vertical).toString(), "\u25B6");
    }

    void emptyListDisablesEverything()
    {
        CreateListFile(m_path, 0);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        // With no rows every navigator button is off, Delete included, and the memo is empty and
        // disabled.
        QCOMPARE(enabledButtons(window), "");
        QVERIFY(memo(window)->toPlainText().isEmpty());
        QVERIFY(!memo(window)->isEnabled());
    }

    void failedOpenIsReportedAndLeavesTheWindowEmpty_data()
    {
        QTest::addColumn<QString>("table"); // the statement that makes TheList; empty: the file is no database
        QTest::addColumn<QString>("message");
        QTest::addRow("file is not a database") << ""
                                                << "file is not a database";
        QTest::addRow("TheList with other columns") << "create table TheList (Name Text, Date Text)"
                                                    << "The table TheList lacks these columns: ID, Type, Solution";
    }
    void failedOpenIsReportedAndLeavesTheWindowEmpty()
    {
        QFETCH(QString, table);
        QFETCH(QString, message);
        if (table.isEmpty()) {
            // 4096 bytes of 'x' give a file that the open rejects as a database.
            QVERIFY(WriteFileBytes(m_path, QByteArray(4096, 'x')));
        } else {
            // A table with the right name but without ID, Type and Solution, holding one row, so
            // the failure comes from the columns and not from an empty table.
            OtherConnection other(m_path);
            QVERIFY(other.exec(table));
            QVERIFY(other.exec("insert into TheList (Name, Date) values ('theirs', 'today')"));
        }
        // Kept to show that a failed open leaves the file byte-for-byte unchanged.
        const QByteArray before = FileBytes(m_path);
        ScriptedDialogs dialogs;
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);
        // The report is the cause, a newline, then the native path in double quotes; the other
        // list errors below share this shape.
        QCOMPARE(dialogs.messages[0].text, message + "\n\"" + QDir::toNativeSeparators(m_path) + "\"");
        // After a failed open the grid has no model and every button is off, yet Escape still
        // hides the window.
        QVERIFY(!grid(window)->model());
        QCOMPARE(enabledButtons(window), "");
        window.show();
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(FileBytes(m_path), before);
    }

    // A pipe at the list's place would keep the open waiting for ever.
    void pipeAtTheListsPlaceIsRefused()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no pipes in its folders");
#else
        // Makes a named pipe, readable and writable by the owner only, at the list's path; the
        // expected report shows it is refused as not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        ScriptedDialogs dialogs;
        OpenedList list(m_path, m_mainForm);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);
        QCOMPARE(dialogs.messages[0].text,
                 "The equation list is not a regular file\n\"" + QDir::toNativeSeparators(m_path) + "\"");
        QVERIFY(!grid(list.window())->model());
#endif
    }

    void gridEditAndPostChangeOnlyThatRow()
    {
        CreateListFile(m_path, 3);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        QTableView *table = grid(window);
        // Next moves to row 1, whose name cell is then made current and opened in an editor.
        button(window, "nbNext")->click();
        const QModelIndex name = table->model()->index(1, TListTableModel::NameColumn);
        table->setCurrentIndex(name);
        table->edit(name);
        // While a cell is being edited, its QLineEdit editor is a child of the table.
        auto *editor = table->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Renamed");
        // Typing alone puts the row into editing.
        QCOMPARE(enabledButtons(window), "First Prior Next Last Delete Post");
        // The edited row's vertical header shows the editing marker.
        QCOMPARE(window.store().model()->headerData(1, Qt::Vertical).toString(), "\u270E");
        // Nothing is written while typing, as a second connection still reads the old names.
        QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Row 2", "Row 3"}));
        button(window, "nbPost")->click();
        // Post writes only the edited row, keeps it current and turns Post off again.
        QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Renamed", "Row 3"}));
        QCOMPARE(gridRow(window), 1);
        QVERIFY(!button(window, "nbPost")->isEnabled());
    }

    // The edit of a row that another program deleted is reported, not taken
    // for written; the grid shows what the list holds now, on the next row.
    void editOfARowAnotherProgramDeletedIsReported()
    {
        CreateListFile(m_path, 3);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        QTableView *table = grid(window);
        button(window, "nbNext")->click();
        const QModelIndex name = table->model()->index(1, TListTableModel::NameColumn);
        table->edit(name);
        auto *editor = table->findChild<QLineEdit *>();
        QVERIFY(editor);
        QTest::keyClicks(editor, " renamed");
        // Another connection deletes Row 2, whose ID is 2, while its rename is still pending.
        QVERIFY(OtherConnection(m_path).exec("delete from TheList where ID = 2"));
        // Made after the setup, so it captures only the message raised by posting.
        ScriptedDialogs dialogs;
        button(window, "nbPost")->click();
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);
        QCOMPARE(dialogs.messages[0].text, "This row no longer exists in the list (another program may have changed "
                                           "the list).\n\"" +
                                               QDir::toNativeSeparators(m_path) + "\"");
        // After the failed post the grid rereads the list: two rows, with row 1, now Row 3,
        // current; as the last row, it has Next and Last off.
        QCOMPARE(table->model()->rowCount(), 2);
        QCOMPARE(gridRow(window), 1);
        QCOMPARE(memo(window)->toPlainText(), "Solution 3\n");
        QCOMPARE(enabledButtons(window), "First Prior Delete");
        QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Row 3"}));
    }

    // A solution of one long line shows whole and takes an edit without losing
    // a character.
    void longLineIsShownAndEditedWhole()
    {
        // One line of 200,000 characters.
        const QString line = QStringLiteral("1234567890").repeated(20000);
        CreateListFile(m_path, 1);
        // Stored with CRLF line ends, which the memo shows as LF.
        QVERIFY(OtherConnection(m_path).exec("update TheList set Solution = ?",
                                             {"QUADRATIC EQUATION:\r\n" + line + "\r\n"}));
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        QCOMPARE(memo(window)->toPlainText(), "QUADRATIC EQUATION:\n" + line + "\n");
        QVERIFY(!memo(window)->isReadOnly());
        QTextCursor cursor = memo(window)->textCursor();
        // Places the cursor at the end of the long line, before its line break, so "=0" extends
        // that line.
        cursor.setPosition(int(QStringLiteral("QUADRATIC EQUATION:\n").size() + line.size()));
        memo(window)->setTextCursor(cursor);
        QTest::keyClicks(memo(window), "=0");
        button(window, "nbPost")->click();
        // Column 4 is Solution, as the mid(1) comparison below shows; the line is written back
        // with CRLF and every character kept.
        QCOMPARE(OtherConnection(m_path).rows()[0][4], "QUADRATIC EQUATION:\r\n" + line + "=0\r\n");
    }

    // A line too long to edit shows whole, read-only, in pieces that copying
    // joins again; an edit of the row's name leaves its solution as it was.
    void overlongLineIsShownWholeAndNeverWrittenBack()
    {
        // Each repeat holds one character outside the Basic Multilingual Plane, two UTF-16 units,
        // plus nine digits: 11 units, 330,000 in all, more than the memo accepts for editing.
        const QString line = QStringLiteral("\U0001D7D9234567890").repeated(30000);
        const QString solution = "QUADRATIC EQUATION:\r\n" + line + "\r\n\r\nSOLUTIONS:\r\n";
        CreateListFile(m_path, 1);
        QVERIFY(OtherConnection(m_path).exec("update TheList set Solution = ?", {solution}));
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        QVERIFY(memo(window)->isReadOnly());
        QVERIFY(!memo(window)->toolTip().isEmpty());
        memo(window)->selectAll();
        memo(window)->copy();
        // Copying joins the displayed pieces back together: the clipboard holds the stored
        // solution with only CRLF turned into LF.
        QCOMPARE(QApplication::clipboard()->text(), QString(solution).replace("\r\n", "\n"));
        QTest::keyClicks(memo(window), "typed");
        // Typing into the read-only memo changes nothing, so Post stays off.
        QVERIFY(!button(window, "nbPost")->isEnabled());

        QTableView *table = grid(window);
        const QModelIndex name = table->model()->index(0, TListTableModel::NameColumn);
        table->edit(name);
        auto *editor = table->findChild<QLineEdit *>();
        QVERIFY(editor);
        // end(false) moves to the end without selecting, so " renamed" is appended rather than
        // replacing the name.
        editor->end(false);
        QTest::keyClicks(editor, " renamed");
        button(window, "nbPost")->click();
        // The name edit is written, and Solution is exactly what was stored, CRLFs included.
        QCOMPARE(OtherConnection(m_path).rows()[0].mid(1),
                 (QStringList{"Row 1 renamed", "Quadratic Equation", "14.12.2026 09:30:12", solution}));
    }

    // A cell shows the start of a long text; its editor takes the whole, and
    // leaving it unchanged changes nothing.
    void longCellTextShowsItsStartAndIsEditedWhole()
    {
        // A name of 100,000 characters.
        const QString name(100000, QChar(u'n'));
        CreateListFile(m_path, 1);
        QVERIFY(OtherConnection(m_path).exec("update TheList set Name = ?", {name}));
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        QTableView *table = grid(window);
        const QModelIndex cell = table->model()->index(0, TListTableModel::NameColumn);
        // The cell shows its first ShownCharacters characters followed by an ellipsis.
        QCOMPARE(cell.data().toString(), name.first(TListTableModel::ShownCharacters) + QChar(u'\u2026'));
        table->edit(cell);
        auto *editor = table->findChild<QLineEdit *>();
        QVERIFY(editor);
        // The editor gets the whole text, not the shortened display.
        QCOMPARE(editor->text(), name);
        memo(window)->setFocus();
        // Moving the focus away closes the editor unchanged, and no edit is left pending.
        QVERIFY(!window.store().hasPendingEdit());
    }

    void memoEditIsWrittenWhenTheRowChanges()
    {
        CreateListFile(m_path, 2);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        memo(window)->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo(window), "More");
        QVERIFY(button(window, "nbPost")->isEnabled());
        // Typing in the memo leaves the file untouched until the row changes.
        QCOMPARE(OtherConnection(m_path).rows()[0][4], "Solution 1\r\n");
        button(window, "nbNext")->click();
        // Moving to the next row writes the pending memo text, "More" after the stored CRLF, and
        // leaves row 2 as it was.
        QCOMPARE(OtherConnection(m_path).rows()[0][4], "Solution 1\r\nMore");
        QCOMPARE(OtherConnection(m_path).rows()[1][4], "Solution 2\r\n");
        QCOMPARE(memo(window)->toPlainText(), "Solution 2\n");
    }

    // Tab and Shift+Tab leave the memo as they leave every other control; the
    // solution is not touched and nothing waits to be written.
    void tabMovesOutOfTheMemo()
    {
        CreateListFile(m_path, 1);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        // A handler that does nothing, so Report can take the focus.
        window.setReportHandler([] {});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // From the memo, Tab must reach Report and Shift+Tab (Key_Backtab) the grid, instead of
        // being typed into the text.
        for (const auto &[key, reached] : {std::pair{Qt::Key_Tab, QStringLiteral("btnReport")},
                                           std::pair{Qt::Key_Backtab, QStringLiteral("dbgListOfEquations")}}) {
            memo(window)->setFocus();
            QTest::keyClick(memo(window), key);
            QCOMPARE(QApplication::focusWidget()->objectName(), reached);
        }
        QCOMPARE(memo(window)->toPlainText(), "Solution 1\n");
        QVERIFY(!button(window, "nbPost")->isEnabled());
        window.findChild<QPushButton *>("btnClose")->click();
        // Closing writes nothing, because the solution was never changed.
        QCOMPARE(OtherConnection(m_path).rows()[0][4], "Solution 1\r\n");
    }

    void failedWriteIsReportedAndTheEditStaysPending()
    {
        CreateListFile(m_path, 2);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        QTest::keyClicks(memo(window), "Edited ");
        {
            OtherConnection other(m_path);
            // An exclusive transaction on another connection locks the file, so writing the
            // pending edit fails.
            QVERIFY(other.exec("begin exclusive"));
            ScriptedDialogs dialogs;
            button(window, "nbNext")->click();
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY(dialogs.messages[0].errorReport);
            QCOMPARE(dialogs.messages[0].text, "database is locked\n\"" + QDir::toNativeSeparators(m_path) + "\"");
            // The move is abandoned: row 0 stays current, Post stays on and the edit is kept in
            // the memo.
            QCOMPARE(gridRow(window), 0);
            QCOMPARE(enabledButtons(window), "Next Last Delete Post");
            QCOMPARE(memo(window)->toPlainText(), "Edited Solution 1\n");
        }
        // other has gone out of scope, ending its lock, so the same click now writes the edit and
        // moves on.
        button(window, "nbNext")->click();
        QCOMPARE(gridRow(window), 1);
        QCOMPARE(OtherConnection(m_path).rows()[0][4], "Edited Solution 1\r\n");
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("remaining");
        QTest::addRow("Delete button, OK") << false << int(mrOK) << QStringList{"Row 1", "Row 3"};
        QTest::addRow("Delete button, Cancel") << false << int(mrCancel) << QStringList{"Row 1", "Row 2", "Row 3"};
        QTest::addRow("Ctrl+Delete, OK") << true << int(mrOK) << QStringList{"Row 1", "Row 3"};
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(int, answer);
        QFETCH(QStringList, remaining);
        CreateListFile(m_path, 3);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button(window, "nbNext")->click();
        ScriptedDialogs dialogs;
        // Answers the confirmation with mrOK or mrCancel.
        dialogs.answerMessage(answer);
        if (byKeyboard) {
            grid(window)->setFocus();
            // Ctrl+Delete in the grid raises the same confirmation as the button.
            QTest::keyClick(grid(window), Qt::Key_Delete, Qt::ControlModifier);
        } else {
            button(window, "nbDelete")->click();
        }
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, "Delete record?");
        QCOMPARE(dialogs.messages[0].title, "Confirm");
        QCOMPARE(dialogs.messages[0].buttons, int(mbOK | mbCancel));
        QCOMPARE(OtherConnection(m_path).names(), remaining);
        // The row after the deleted one becomes current.
        QCOMPARE(window.store().currentValues().name, "Row " + QString::number(answer == mrOK ? 3 : 2));
        QCOMPARE(window.store().rowCount(), remaining.size());
    }

    // A long list is read as the grid goes: Down on the last row read so far
    // goes on to the next row, not to a new one, and Last reaches the list's end.
    void longListIsBrowsedPastTheRowsRead()
    {
        // 6000 rows, more than the store reads at first.
        CreateListFile(m_path, 6000);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        TListStore &store = window.store();
        // rowCount counts only the rows read so far.
        const int read = store.rowCount();
        QVERIFY(read < 6000);
        store.setCurrentRow(read - 1);
        // Next stays on at the last row read, because more rows exist in the file.
        QVERIFY(button(window, "nbNext")->isEnabled());
        grid(window)->setFocus();
        // Down fetches the next row rather than starting a new one: if 256 rows had been read, it
        // would land on index 256, holding Row 257.
        QTest::keyClick(grid(window), Qt::Key_Down);
        QCOMPARE(gridRow(window), read);
        QCOMPARE(store.currentValues().name, QStringLiteral("Row %1").arg(read + 1));
        QVERIFY(!store.hasPendingEdit());
        // Last reads on to the end of the list, leaving Next and Last off.
        button(window, "nbLast")->click();
        QCOMPARE(store.currentValues().name, "Row 6000");
        QCOMPARE(enabledButtons(window), "First Prior Delete");
    }

    void currentRowSurvivesClosingAndReopening()
    {
        CreateListFile(m_path, 3);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        button(window, "nbLast")->click();
        // Last, then Prior, makes row 1 current.
        button(window, "nbPrior")->click();
        // Escape closes from any control, even while a cell is being edited.
        grid(window)->edit(grid(window)->currentIndex());
        auto *editor = grid(window)->findChild<QLineEdit *>();
        QVERIFY(editor);
        // Escape in an open cell editor closes the whole window.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        // The window was only hidden, so showing it again finds row 1 still current.
        window.show();
        QCOMPARE(gridRow(window), 1);
        QCOMPARE(memo(window)->toPlainText(), "Solution 2\n");
    }

    void pendingEditIsWrittenAtProgramEnd()
    {
        CreateListFile(m_path, 2);
        {
            OpenedList list(m_path, m_mainForm);
            TfrmListOfEquations &window = list.window();
            window.show();
            QTest::keyClicks(memo(window), "Edited ");
            // The window closes with the memo edit still pending; leaving the block destroys
            // OpenedList, whose close of the store writes the edit.
            window.close();
        }
        QCOMPARE(OtherConnection(m_path).rows()[0][4], "Edited Solution 1\r\n");
    }

    void newRowLeftUnchangedIsDropped()
    {
        CreateListFile(m_path, 2);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        // Key events reach the grid only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView *table = grid(window);
        table->setFocus();
        // Insert adds a new row at the end, makes it current and marks its header "*".
        QTest::keyClick(table, Qt::Key_Insert);
        QCOMPARE(window.store().rowCount(), 3);
        QCOMPARE(gridRow(window), 2);
        QCOMPARE(window.store().model()->headerData(2, Qt::Vertical).toString(), "*");
        // Leaving the grid drops it, and so does moving to another row.
        memo(window)->setFocus();
        // Focus leaving the grid drops the untouched new row.
        QCOMPARE(window.store().rowCount(), 2);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_Insert);
        QCOMPARE(window.store().rowCount(), 3);
        button(window, "nbFirst")->click();
        // Moving to another row drops it as well, and First leaves row 0 current.
        QCOMPARE(window.store().rowCount(), 2);
        QCOMPARE(gridRow(window), 0);

        // Down on the last row starts a new row too; typing in it makes it worth writing.
        button(window, "nbLast")->click();
        table->setFocus();
        // Down on the last row also starts a new row.
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(window.store().rowCount(), 3);
        // The first key opens the cell's editor, which takes the others.
        QTest::keyClicks(table, "T");
        // The first key opens the cell's editor, which then holds the focus and takes the
        // remaining letters.
        QVERIFY(table->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), "yped");
        button(window, "nbPost")->click();
        QCOMPARE(OtherConnection(m_path).names(), (QStringList{"Row 1", "Row 2", "Typed"}));
        QCOMPARE(gridRow(window), 2);
        // Posting writes the row, which gets ID 3, the next after the two existing rows.
        QCOMPARE(window.store().currentValues().id, 3);
    }

    // By keys alone: Tab goes from Report through Close and the navigator
    // buttons that can act now back into the grid, where it goes from cell to
    // cell and on to the memo after the last cell; Ctrl+Tab leaves the grid at
    // once; Space presses the navigator button that has the focus.
    void keysReachEveryControl()
    {
        CreateListFile(m_path, 3);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.setReportHandler([] {});
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button(window, "nbNext")->click(); // the middle row: all but Post can act
        window.findChild<QPushButton *>("btnReport")->setFocus();
        QStringList reached;
        // Seven Tabs from Report: Close, the five navigator buttons that can act (Post is off and
        // is skipped), then the grid.
        for (int step = 0; step < 7; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reached,
                 (QStringList{"btnClose", "nbFirst", "nbPrior", "nbNext", "nbLast", "nbDelete", "dbgListOfEquations"}));

        // Inside the grid Tab moves to the next cell, here Type, and the focus stays in the grid.
        QTest::keyClick(grid(window), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), grid(window));
        QCOMPARE(grid(window)->currentIndex().column(), int(TListTableModel::TypeColumn));
        // Ctrl+Tab leaves the grid at once for the memo.
        QTest::keyClick(grid(window), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), memo(window));
        grid(window)->setFocus();
        grid(window)->setCurrentIndex(grid(window)->model()->index(2, TListTableModel::DateColumn));
        // From the Date cell of the last row, the last cell, Tab goes on to the memo.
        QTest::keyClick(grid(window), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), memo(window));

        button(window, "nbFirst")->setFocus();
        // Space presses the focused navigator button, and First makes row 0 current.
        QTest::keyClick(button(window, "nbFirst"), Qt::Key_Space);
        QCOMPARE(gridRow(window), 0);
    }

    // Every opening starts in the grid, also when the window was closed from another control.
    void opensWithTheFocusInTheGrid()
    {
        CreateListFile(m_path, 2);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        // The second opening checks that the focus is back in the grid after the window was closed
        // from Close.
        for (int opening = 0; opening < 2; ++opening) {
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QCOMPARE(QApplication::focusWidget(), grid(window));
            auto *close = window.findChild<QPushButton *>("btnClose");
            close->setFocus();
            QTest::keyClick(close, Qt::Key_Space);
            QVERIFY(!window.isVisible());
        }
    }

    // The control with the focus is framed in the highlight colour, and in the
    // grid the focused cell is framed in the row's text colour besides.
    void theFocusIsFramed_data()
    {
        QTest::addColumn<bool>("inGrid");
        QTest::addRow("grid") << true;
        QTest::addRow("memo") << false;
    }
    void theFocusIsFramed()
    {
        QFETCH(bool, inGrid);
        CreateListFile(m_path, 2);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTableView *table = grid(window);
        QWidget *focused = inGrid ? static_cast<QWidget *>(table) : memo(window);
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);

        const QRect cell = table->visualRect(table->currentIndex());
        // Samples one pixel inside the current cell's left edge at mid-height; it has the
        // HighlightedText colour only while the grid has the focus.
        const QColor cellEdge = table->viewport()->grab().toImage().pixelColor(cell.left() + 1, cell.center().y());
        QCOMPARE(cellEdge == table->palette().color(QPalette::HighlightedText), inGrid);
        for (QWidget *control : {static_cast<QWidget *>(table), static_cast<QWidget *>(memo(window))}) {
            // Each control's left-edge pixel at mid-height has the Highlight colour exactly when
            // that control has the focus.
            const QColor edge = control->grab().toImage().pixelColor(0, control->height() / 2);
            QCOMPARE(edge == control->palette().color(QPalette::Highlight), control == focused);
        }
    }

    void controlsAreNamedForScreenReaders()
    {
        CreateListFile(m_path, 1);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        const QList<std::pair<const char *, QString>> names = {{"dbgListOfEquations", "Saved equations"},
                                                               {"dbmEquationSolution", "Solution"},
                                                               {"dbnMainNavigator", "Record navigator"},
                                                               {"nbFirst", "First record"},
                                                               {"nbPrior", "Prior record"},
                                                               {"nbNext", "Next record"},
                                                               {"nbLast", "Last record"},
                                                               {"nbDelete", "Delete record"},
                                                               {"nbPost", "Post edit"},
                                                               {"btnReport", "Report"},
                                                               {"btnClose", "Close"}};
        for (const auto &[control, name] : names) {
            QAccessibleInterface *accessible =
                QAccessible::queryAccessibleInterface(window.findChild<QWidget *>(control));
            // A null interface means the control was not found; the object name is printed with
            // the failure.
            QVERIFY2(accessible, control);
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }

    void reportButtonRunsTheReport()
    {
        CreateListFile(m_path, 1);
        OpenedList list(m_path, m_mainForm);
        TfrmListOfEquations &window = list.window();
        auto *report = window.findChild<QPushButton *>("btnReport");
        int runs = 0;
        // Setting a handler enables Report, and one click runs the handler once.
        window.setReportHandler([&] { ++runs; });
        QVERIFY(report->isEnabled());
        report->click();
        QCOMPARE(runs, 1);
    }
};

MORVANE_TEST_MAIN(TestListWindow)
#include "TestListWindow.moc"
