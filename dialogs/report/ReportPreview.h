#pragma once
// The report preview: a modal window showing the prepared report page by page,
// with printing, page setup, zoom, search, an outline of the pages and the
// records on them, saving and opening a prepared report, and export to PDF,
// HTML and RTF. File names are asked through the dialog seam.

#include "output/report/ReportDocument.h"
#include "output/report/ReportRecord.h"
#include "output/report/ReportSearch.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
struct ReportFormatInfo;
class ReportPageView;

// Prepares the report of the rows afresh and shows it modally at 100 % zoom.
void ShowReportPreview(QWidget *parent, const QList<ReportRecord> &records);

class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument &document, QWidget *parent = nullptr);
    ~ReportPreview() override;

    const ReportDocument &document() const { return m_document; }
    int pageIndex() const { return m_pageIndex; }
    void showPage(int index);
    // Prints every page on the printer (the print command asks for it first).
    void printTo(QPrinter &printer);

private:
    void buildToolBars(QToolBar *fileBar, QToolBar *pageBar);
    void setKeyboardOrder(const QList<QToolBar *> &toolBars);
    void setDocument(const ReportDocument &document);
    void fillOutline();
    void updateHighlights();
    void find(int step);
    void setZoomPercent(int percent);
    void stepZoom(int steps); // to the next (+1) or previous (-1) zoom of the list
    void print();
    void pageSetup();
    void saveReport();
    void openReport();
    void exportTo(const ReportFormatInfo &format);
    QPrinter &printer();

    ReportDocument m_document;
    int m_pageIndex = 0;
    QList<ReportMatch> m_matches;
    int m_matchIndex = -1;
    std::unique_ptr<QPrinter> m_printer;

    ReportPageView *m_view;
    QScrollArea *m_scrollArea;
    QTreeWidget *m_outline;
    QLineEdit *m_findText;
    QComboBox *m_zoom;
    QLabel *m_pageLabel;
};
