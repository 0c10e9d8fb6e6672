// The preview window: opening state, outline, page movement, search, saving
// and opening a prepared report, export and printing, and its use by keys; a
// report of many rows laid out while the window is open, and long work that
// is cancelled. Every file name is answered through the dialog seam.

#include "FileBytes.h"
#include "ReportFixtures.h"
#include "TestMain.h"

#include "dialogs/report/ReportPageView.h"
#include "dialogs/report/ReportPreview.h"
#include "dialogs/shared/DialogSeam.h"
#include "output/report/ReportLayout.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>

using namespace ReportFixtures;

namespace {

// 20 short rows: records 1-8 on page 1, 9-16 on page 2, 17-20 on page 3.
ReportDocument ThreePages()
{
    // The preview is given a finished document here; every test that builds its own ThreePages()
    // gets the same pages because the records and the PrintedAt() value are the same each time.
    return LayoutReport(Records(20, 1), PrintedAt());
}

// The action is looked up by its object name among the preview's children. QVERIFY2 fails the test
// with that name as the message and returns from this helper only, so the calling test goes on
// running but is already marked failed.
void Trigger(ReportPreview &preview, const char *action)
{
    QAction *found = preview.findChild<QAction *>(action);
    QVERIFY2(found, action);
    found->trigger();
}

// The key and focus tests need a shown, active window, because focusWidget() and key clicks follow
// the window system; qWaitForWindowActive waits until activation has arrived.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Laying out 2,000 rows takes well under a second; the sanitizers slow it down.
constexpr int LayoutWait = 60000;

// These rows go through a shared ReportRecordSource to the constructor that lays out pages while
// the window is open. Records(count, 3) is the same call the tests pass to LayoutReport, so the
// two layouts can be compared.
std::shared_ptr<ReportRecordSource> ManyRows(int count)
{
    return std::make_shared<ReportRecordList>(Records(count, 3));
}

// The label text is read raw so the tests can match its "so far" and "laying out stopped" forms as
// well as the plain one.
QString PageLabel(const ReportPreview &preview)
{
    return preview.findChild<QLabel *>("lblPage")->text();
}

// This reads at most length bytes. A file that cannot be opened gives an empty array, so the
// comparison fails instead of reading a missing file.
QByteArray FileStart(const QString &path, int length)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(length) : QByteArray();
}

} // namespace

// Each slot builds its own preview; the files they write all go into m_dir, a temporary directory
// owned by the test object.
class TestReportPreview : public QObject {
    Q_OBJECT

private slots:
    // This runs once before any slot; without the temporary directory every test that writes a
    // file would fail, so the run stops here.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void opensOnTheFirstPageAtRealSizeAndZooms()
    {
        ReportPreview preview(ThreePages());
        QCOMPARE(preview.pageIndex(), 0);
        QCOMPARE(preview.findChild<QComboBox *>("cmbZoom")->currentText(), QString("100 %"));
        auto *view = preview.findChild<ReportPageView *>("pageView");
        QCOMPARE(view->zoom(), 1.0);
        // 215.9 mm divided by 25.4 is 8.5 inches, times the logical DPI; at 96 DPI that is 816
        // pixels, and at 200 % below it is 1632.
        QCOMPARE(view->width(), qRound(215.9 / 25.4 * view->logicalDpiX()));
        QCOMPARE(preview.findChild<QLabel *>("lblPage")->text(), QString("Page 1 of 3"));
        // On the first page the moves back are disabled and the moves forward are enabled.
        QVERIFY(!preview.findChild<QAction *>("actFirstPage")->isEnabled());
        QVERIFY(preview.findChild<QAction *>("actNextPage")->isEnabled());

        auto *zoom = preview.findChild<QComboBox *>("cmbZoom");
        // Emitting activated copies a user's choice; setting the current index from code would not
        // emit it, and the view would keep its zoom.
        Q_EMIT zoom->activated(zoom->findText("200 %"));
        QCOMPARE(view->width(), qRound(2 * 215.9 / 25.4 * view->logicalDpiX()));
    }

    void outlineListsPagesAndTheirRecords()
    {
        ReportPreview preview(ThreePages());
        auto *outline = preview.findChild<QTreeWidget *>("tvOutline");
        QCOMPARE(outline->topLevelItemCount(), 3);
        QTreeWidgetItem *second = outline->topLevelItem(1);
        QCOMPARE(second->text(0), QString("Page 2"));
        QCOMPARE(second->childCount(), 8);
        QCOMPARE(second->child(0)->text(0), QString("Record 9"));

        // A click on a record entry, here the second record under the third page, shows that
        // record's page and not just the page entries.
        Q_EMIT outline->itemClicked(outline->topLevelItem(2)->child(1), 0);
        QCOMPARE(preview.pageIndex(), 2);
    }

    // Each row gives the page to start on, the action to run and the page index expected after it;
    // each row starts at an edge so the move can be seen.
    void pageCommands_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("to");
        QTest::addRow("next") << 0 << "actNextPage" << 1;
        QTest::addRow("previous") << 2 << "actPriorPage" << 1;
        QTest::addRow("first") << 2 << "actFirstPage" << 0;
        QTest::addRow("last") << 0 << "actLastPage" << 2;
    }

    void pageCommands()
    {
        QFETCH(int, from);
        QFETCH(QString, action);
        QFETCH(int, to);
        ReportPreview preview(ThreePages());
        preview.showPage(from);
        Trigger(preview, qPrintable(action));
        QCOMPARE(preview.pageIndex(), to);
        // The label counts from one: index 1 reads "Page 2 of 3".
        QCOMPARE(preview.findChild<QLabel *>("lblPage")->text(), QString("Page %1 of 3").arg(to + 1));
    }

    // By keys alone: the page has the focus and tells a screen reader which
    // page it shows and its text; Page Down, Page Up and Ctrl+End turn it, the
    // zoom keys zoom, Ctrl+F goes to the find box and Escape closes.
    void keysTurnZoomFindAndClose()
    {
        ReportPreview preview(ThreePages());
        showActive(preview);
        auto *page = preview.findChild<QScrollArea *>("sbxPage");
        QCOMPARE(QApplication::focusWidget(), page);
        // QKeyCombination carries the key with its modifiers, so Ctrl+End can be split again into
        // key and modifiers for keyClick.
        const QList<std::pair<QKeyCombination, int>> turns = {
            {Qt::Key_PageDown, 1}, {Qt::Key_PageUp, 0}, {Qt::CTRL | Qt::Key_End, 2}};
        for (const auto &[key, index] : turns) {
            QTest::keyClick(page, key.key(), key.keyboardModifiers());
            QCOMPARE(preview.pageIndex(), index);
        }
        // The loop ends on page 3; its accessible description holds the page text, and Record 17
        // is the first record on that page.
        QCOMPARE(page->accessibleName(), QString("Page 3 of 3"));
        QVERIFY(page->accessibleDescription().contains("Record 17"));

        auto *view = preview.findChild<ReportPageView *>("pageView");
        // One ZoomIn from 1.0 gives 1.5, and two ZoomOut steps from there give 0.75, so the zoom
        // moves through steps such as 0.75, 1.0 and 1.5.
        QTest::keySequence(page, QKeySequence::ZoomIn);
        QCOMPARE(view->zoom(), 1.5);
        QTest::keySequence(page, QKeySequence::ZoomOut);
        QTest::keySequence(page, QKeySequence::ZoomOut);
        QCOMPARE(view->zoom(), 0.75);
        QCOMPARE(preview.findChild<QComboBox *>("cmbZoom")->currentText(), QString("75 %"));

        QTest::keySequence(page, QKeySequence::Find);
        auto *find = preview.findChild<QLineEdit *>("edtFind");
        QCOMPARE(QApplication::focusWidget(), find);
        // Escape in the find box closes the whole window, not only the box.
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(!preview.isVisible());
    }

    // Tab goes from the page through every command that can act now, the zoom,
    // the find box and the outline, back to the page; Space runs a command and
    // Enter on an outline entry shows its page.
    void tabReachesEveryCommand()
    {
        ReportPreview preview(ThreePages());
        showActive(preview);
        QWidget *page = QApplication::focusWidget();
        QStringList reached;
        // The cap of 30 ends the loop if the focus never comes back to the page, so a broken tab
        // order fails at the comparison below instead of hanging.
        while (reached.size() < 30) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            if (focus == page)
                break;
            auto *button = qobject_cast<QToolButton *>(focus);
            // Tool buttons are named here by the action they carry, because the expected list is
            // written in action names.
            reached << (button ? button->defaultAction()->objectName() : focus->objectName());
        }
        // actFirstPage and actPriorPage are missing because they are disabled on page 1, so the
        // tab order skips commands that cannot act now.
        QCOMPARE(reached, (QStringList{"actPrint", "actPageSetup", "actOpen", "actSave", "actExportPDF",
                                       "actExportHTML", "actExportRTF", "actOutline", "cmbZoom", "actNextPage",
                                       "actLastPage", "edtFind", "actFindPrevious", "actFindNext", "tvOutline"}));
        for (QToolButton *button : preview.findChildren<QToolButton *>()) {
            if (button->defaultAction() && button->defaultAction()->objectName() == "actNextPage") {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Space);
            }
        }
        QCOMPARE(preview.pageIndex(), 1);

        auto *outline = preview.findChild<QTreeWidget *>("tvOutline");
        outline->setFocus();
        // The first child of the third page is Record 17; pressing Return on it must show that
        // page.
        outline->setCurrentItem(outline->topLevelItem(2)->child(0));
        QTest::keyClick(outline, Qt::Key_Return);
        QCOMPARE(preview.pageIndex(), 2);
    }

    void findGoesFromMatchToMatch()
    {
        // "record 2" (any case) is on page 1 (Record 2) and page 3 (Record 20).
        ReportPreview preview(ThreePages());
        preview.findChild<QLineEdit *>("edtFind")->setText("record 2");
        // Page 2 holds no match. From page 1 the first Find next stays on page 1, the second goes
        // to page 3, and the third wraps round to page 1; Find previous from page 1 wraps back to
        // page 3.
        const QList<std::pair<const char *, int>> steps = {
            {"actFindNext", 0}, {"actFindNext", 2}, {"actFindNext", 0}, {"actFindPrevious", 2}};
        for (const auto &[action, page] : steps) {
            Trigger(preview, action);
            QCOMPARE(preview.pageIndex(), page);
        }
    }

    void exportAsksForTheTargetOnly_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("start");
        // Each row gives the export action, the suffix expected in the save request and the first
        // bytes the written file must have.
        QTest::addRow("PDF") << "actExportPDF"
                             << "pdf" << QByteArray("%PDF-");
        QTest::addRow("HTML") << "actExportHTML"
                              << "html" << QByteArray("<!DOCTYPE html>");
        QTest::addRow("RTF") << "actExportRTF"
                             << "rtf" << QByteArray("{\\rtf1");
    }

    void exportAsksForTheTargetOnly()
    {
        QFETCH(QString, action);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, start);
        const QString path = m_dir.filePath("preview." + suffix);
        // The file is removed first so that the exists check below cannot see a file left by an
        // earlier run.
        QFile::remove(path);
        // ScriptedDialogs answers each file request with the next answer queued by answerFile and
        // records every request in files, every message in messages and any request it had no
        // answer for in unexpected.
        ScriptedDialogs dialogs;
        ReportPreview preview(ThreePages());

        // With an empty answer the export must write nothing.
        dialogs.answerFile("");
        Trigger(preview, qPrintable(action));
        QVERIFY(!QFile::exists(path));

        dialogs.answerFile(path);
        Trigger(preview, qPrintable(action));
        QCOMPARE(FileStart(path, start.size()), start);
        // Each trigger asked for a file once, so there are two requests; index 1 is the one
        // answered with the path.
        QCOMPARE(dialogs.files.size(), 2);
        QCOMPARE(dialogs.files[1].defaultSuffix, suffix);
        QVERIFY(!dialogs.files[1].confirmOverwrite);
        // A successful export shows no message and asks nothing beyond the file name.
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(dialogs.unexpected.isEmpty());
    }

    void savedReportOpensInAnotherPreview()
    {
        const QString path = m_dir.filePath("saved.mvr");
        ScriptedDialogs dialogs;
        ReportPreview first(ThreePages());
        dialogs.answerFile(path);
        Trigger(first, "actSave");

        // The second preview starts from a layout with no records, so an equal document afterwards
        // can only have come from the saved file.
        ReportPreview second(LayoutReport({}, PrintedAt()));
        second.showPage(0);
        dialogs.answerFile(path);
        Trigger(second, "actOpen");
        QCOMPARE(second.document(), first.document());
        QCOMPARE(second.findChild<QTreeWidget *>("tvOutline")->topLevelItemCount(), 3);
        // The second request is the one made by actOpen, and it is not marked as a save.
        QVERIFY(!dialogs.files[1].save);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void openingAnotherFileShowsTheErrorReport()
    {
        const QString path = m_dir.filePath("not-a-report.mvr");
        // The file holds plain text, not a saved report, so opening it must fail.
        QVERIFY(WriteFileBytes(path, "plain text"));

        ScriptedDialogs dialogs;
        const ReportDocument document = ThreePages();
        ReportPreview preview(document);
        dialogs.answerFile(path);
        Trigger(preview, "actOpen");
        // The failure gives exactly one message, marked as an error report, and the preview keeps
        // the document it had.
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].errorReport);
        QCOMPARE(preview.document(), document);
    }

    void printsEveryPageAndChangesNothing()
    {
        const QString path = m_dir.filePath("printed.pdf");
        // High-resolution PDF output to a file lets printTo run without a real printer, and the
        // file's first bytes show that it printed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        const ReportDocument document = ThreePages();
        ReportPreview preview(document);
        preview.printTo(printer);
        QCOMPARE(FileStart(path, 5), QByteArray("%PDF-"));
        QCOMPARE(preview.document(), document);
    }

    // The first page of 2,000 rows shows at once and the rest are laid out
    // while the window is open, with their progress and a Cancel button below
    // the page; then every page is there, as laid out at once.
    void rowsAreLaidOutWhileTheWindowIsOpen()
    {
        // The same rows laid out at once give the page count and the document expected once the
        // layout has finished.
        const ReportDocument atOnce = LayoutReport(Records(2000, 3), PrintedAt());
        const int pageCount = atOnce.pages.size();
        ReportPreview preview(ManyRows(2000), PrintedAt());
        auto *progress = preview.findChild<QProgressBar *>("pbLayout");
        auto *cancel = preview.findChild<QPushButton *>("btnCancelLayout");
        // Right after construction only the first page has been laid out, and the label says so.
        QCOMPARE(preview.pageCount(), 1);
        QCOMPARE(PageLabel(preview), QString("Page 1 of 1 so far"));
        // The window is not shown, so visibility is checked against the preview rather than the
        // screen.
        QVERIFY(progress->isVisibleTo(&preview) && cancel->isVisibleTo(&preview));

        // QTRY processes events while it polls, which lets the layout go on; it fails after
        // LayoutWait milliseconds.
        QTRY_VERIFY_WITH_TIMEOUT(preview.layoutComplete(), LayoutWait);
        QCOMPARE(preview.pageCount(), pageCount);
        QCOMPARE(PageLabel(preview), QString("Page 1 of %1").arg(pageCount));
        QVERIFY(!progress->isVisibleTo(&preview) && !cancel->isVisibleTo(&preview));
        QCOMPARE(preview.findChild<QTreeWidget *>("tvOutline")->topLevelItemCount(), pageCount);
        Trigger(preview, "actLastPage");
        QCOMPARE(preview.pageIndex(), pageCount - 1);
        // Record 2000 is the last record, so it must appear on the last page.
        QVERIFY(preview.findChild<QScrollArea *>("sbxPage")->accessibleDescription().contains("Record 2000"));
        QCOMPARE(preview.document(), atOnce);
    }

    // Cancel stops the layout with the pages laid out so far; an export still
    // holds every row.
    void cancelStopsTheLayout()
    {
        ScriptedDialogs dialogs;
        ReportPreview preview(ManyRows(2000), PrintedAt());
        // The click comes before any event is processed, so no page after the first has been laid
        // out yet.
        preview.findChild<QPushButton *>("btnCancelLayout")->click();
        // Fifty milliseconds of events would let any queued layout step run; the page count
        // staying at 1 shows that none was left.
        QTest::qWait(50);
        QCOMPARE(preview.pageCount(), 1);
        QCOMPARE(PageLabel(preview), QString("Page 1 of 1 (laying out stopped)"));
        QVERIFY(!preview.findChild<QProgressBar *>("pbLayout")->isVisibleTo(&preview));

        const QString path = m_dir.filePath("stopped.html");
        dialogs.answerFile(path);
        // Record 2000 is on no laid-out page, so finding it in the file shows the export covers
        // all the rows.
        Trigger(preview, "actExportHTML");
        QVERIFY(FileBytes(path).contains("Record 2000"));
    }

    // Cancel in the progress dialog stops an export or a save between two
    // pages and leaves the file it would replace as it was; run to its end,
    // the progress reaches every row and the file is replaced.
    void cancelledExportKeepsTheFileAsItWas_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("start");
        QTest::addRow("PDF") << "actExportPDF" << QByteArray("%PDF-");
        QTest::addRow("HTML") << "actExportHTML" << QByteArray("<!DOCTYPE html>");
        QTest::addRow("RTF") << "actExportRTF" << QByteArray("{\\rtf1");
        // A saved prepared report must begin with these bytes.
        QTest::addRow("prepared report") << "actSave" << QByteArray("{\"format\"");
    }

    void cancelledExportKeepsTheFileAsItWas()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, start);
        const QString path = m_dir.filePath("kept.out");
        // The earlier content is what the cancelled run must leave untouched.
        QVERIFY(WriteFileBytes(path, "the report saved before"));
        ScriptedDialogs dialogs;
        ReportPreview preview(ManyRows(300), PrintedAt());
        QList<qint64> done;
        int cancelAt = 3;
        // The handler records each progress report; QCOMPARE inside the lambda returns from the
        // lambda only, and the preview as context ends the connection with the preview.
        connect(&preview, &ReportPreview::progressed, &preview, [&](qint64 rows, qint64 total) {
            QCOMPARE(total, 300);
            done.append(rows);
            // The third report cancels the progress dialog, which must be a child of the preview
            // while the work runs for findChild to reach it.
            if (done.size() == cancelAt)
                preview.findChild<QProgressDialog *>()->cancel();
        });

        dialogs.answerFile(path);
        Trigger(preview, qPrintable(action));
        QCOMPARE(done.size(), 3);
        // The counts rise and stay below 300, so the work stopped partway and not after the last
        // row.
        QVERIFY(done[0] > 0 && done[0] < done[2] && done[2] < 300);
        QCOMPARE(FileBytes(path), QByteArray("the report saved before"));

        done.clear();
        // After an append the list holds at least one entry, so a cancelAt of 0 is never reached
        // and this run goes to its end.
        cancelAt = 0;
        dialogs.answerFile(path);
        Trigger(preview, qPrintable(action));
        // The last report counts all 300 rows.
        QCOMPARE(done.last(), 300);
        QVERIFY(FileBytes(path).startsWith(start));
        QVERIFY(dialogs.messages.isEmpty());
    }

    // Find next goes to a match on a page the search has not reached yet as
    // soon as it gets there.
    void findWaitsForTheSearchToReachTheMatch()
    {
        // The expected page comes from the layout done at once; if no page held Record 1999 it
        // would stay -1 and the wait below would fail.
        const ReportDocument atOnce = LayoutReport(Records(2000, 3), PrintedAt());
        int matchPage = -1;
        for (int index = 0; index < atOnce.pages.size(); ++index) {
            // There is no break, so the last page holding the record wins.
            if (atOnce.pages[index].recordNames.contains("Record 1999"))
                matchPage = index;
        }
        ReportPreview preview(ManyRows(2000), PrintedAt());
        preview.findChild<QLineEdit *>("edtFind")->setText("record 1999");
        // The search has not yet reached the match, so the preview stays on the first page for
        // now.
        Trigger(preview, "actFindNext");
        QCOMPARE(preview.pageIndex(), 0);
        // The preview moves to the match without a second trigger once the search gets there.
        QTRY_COMPARE_WITH_TIMEOUT(preview.pageIndex(), matchPage, LayoutWait);
    }

private:
    QTemporaryDir m_dir;
};

MORVANE_TEST_MAIN(TestReportPreview)
#include "TestReportPreview.moc"
