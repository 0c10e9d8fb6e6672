#pragma once
// The report preview: a modal window showing the prepared report page by page,
// with printing, page setup, zoom, search, an outline of the pages and the
// records on them, saving and opening a prepared report, and export to PDF,
// HTML and RTF. File names are asked through the dialog seam.
//
// A report of rows is laid out while the window is open, a slice at a time
// between the window's events, with its progress and a Cancel button below
// the page: the first page shows at once. Exports, printing and saving lay the
// pages out again as they write them, with a progress dialog whose Cancel
// stops them and leaves the target file as it was.

#include "output/report/ReportDocument.h"
#include "output/report/ReportRecordSource.h"
#include "output/report/ReportSearch.h"

#include <QDateTime>
#include <QDialog>
#include <QTimer>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
struct ReportFormatInfo;
class ReportPageJob;
class ReportPageSequence;
class ReportPageView;
class ReportPages;

// Prepares the report of the rows afresh and shows it modally at 100 % zoom.
void ShowReportPreview(QWidget *parent, std::shared_ptr<ReportRecordSource> records);

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument &document, QWidget *parent = nullptr);
    ReportPreview(std::shared_ptr<ReportRecordSource> records, const QDateTime &printedAt, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Every page (a report of rows is laid out to its end for it).
    ReportDocument document() const;
    int pageIndex() const { return m_pageIndex; }
    // Pages laid out so far, and whether that is all of them.
    int pageCount() const;
    bool layoutComplete() const;
    void showPage(int index);
    // Prints every page on the printer (the print command asks for it first).
    void printTo(QPrinter &printer);

signals:
    // After each page an export, a print or a save has written: how far it has come.
    void progressed(qint64 done, qint64 total);

private:
    ReportPreview(std::unique_ptr<ReportPages> pages, QWidget *parent);
    void buildToolBars(QToolBar *fileBar, QToolBar *pageBar);
    void setKeyboardOrder(const QList<QToolBar *> &toolBars);
    void setPages(std::unique_ptr<ReportPages> pages);
    QTreeWidgetItem *outlineItem(int index, const ReportPage &page);
    void fillOutlineItem(QTreeWidgetItem *pageItem);
    void doSomeWork();
    void layOutSome(qint64 millisecondsLeft);
    void searchSome(qint64 millisecondsLeft);
    void stopLayout();
    void updateStatus();
    void startSearch(const QString &text);
    void updateHighlights();
    void find(int step);
    // Runs the job to its end with a progress dialog; false when it was cancelled.
    bool runWithProgress(const QString &label, ReportPageJob &job);
    void setZoomPercent(int percent);
    void stepZoom(int steps); // to the next (+1) or previous (-1) zoom of the list
    void print();
    void pageSetup();
    void saveReport();
    void openReport();
    void exportTo(const ReportFormatInfo &format);
    QPrinter &printer();

    std::unique_ptr<ReportPages> m_pages;
    int m_pageIndex = 0;
    bool m_layoutStopped = false;
    QTimer m_work; // lays out and searches between the window's events
    QList<ReportMatch> m_matches;
    int m_matchIndex = -1;
    // The search goes through the pages in order; it is done when this is null.
    std::unique_ptr<ReportPageSequence> m_searchPages;
    QString m_searchText;
    int m_searchedPages = 0;
    int m_pendingFind = 0; // a find step waiting for the search to reach its match
    std::unique_ptr<QPrinter> m_printer;

    ReportPageView *m_view;
    QScrollArea *m_scrollArea;
    QTreeWidget *m_outline;
    QLineEdit *m_findText;
    QComboBox *m_zoom;
    QLabel *m_pageLabel;
    QProgressBar *m_layoutProgress;
    QPushButton *m_cancelLayout;
};
