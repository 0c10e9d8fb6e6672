#include "dialogs/report/ReportPreview.h"
#include "dialogs/shared/MessageBoxes.h"

#include "dialogs/report/ReportPageView.h"
#include "dialogs/report/ReportPrinting.h"
#include "dialogs/shared/DialogSeam.h"
#include "output/report/PreparedReportFile.h"
#include "output/report/ReportExport.h"
#include "output/report/ReportLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char *const PreparedReportFilter = "Prepared Report (*.mvr)";
const char *const PreparedReportSuffix = "mvr";
const int ZoomPercents[] = {50, 75, 100, 150, 200};

// The texts of a page in the order they were laid out, for a screen reader.
QString PageText(const ReportPage &page)
{
    QStringList texts;
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty())
            texts.append(item.text);
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace

void ShowReportPreview(QWidget *parent, const QList<ReportRecord> &records)
{
    ReportPreview preview(LayoutReport(records, QDateTime::currentDateTime()), parent);
    preview.exec();
}

ReportPreview::ReportPreview(const ReportDocument &document, QWidget *parent)
    : QDialog(parent), m_view(new ReportPageView), m_scrollArea(new QScrollArea), m_outline(new QTreeWidget),
      m_findText(new QLineEdit), m_zoom(new QComboBox), m_pageLabel(new QLabel)
{
    setWindowTitle(QStringLiteral("Preview"));
    resize(1100, 800);

    auto *fileBar = new QToolBar;
    auto *pageBar = new QToolBar;
    buildToolBars(fileBar, pageBar);

    m_outline->setObjectName(QStringLiteral("tvOutline"));
    m_outline->setAccessibleName(QStringLiteral("Outline"));
    m_outline->setHeaderHidden(true);
    const auto showItemPage = [this](QTreeWidgetItem *item) { showPage(item->data(0, Qt::UserRole).toInt()); };
    connect(m_outline, &QTreeWidget::itemClicked, this, showItemPage);
    connect(m_outline, &QTreeWidget::itemActivated, this, showItemPage); // Enter on an entry

    m_scrollArea->setWidget(m_view);
    m_scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_scrollArea->setObjectName(QStringLiteral("sbxPage"));

    auto *splitter = new QSplitter;
    splitter->addWidget(m_outline);
    splitter->addWidget(m_scrollArea);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 900});

    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(fileBar);
    layout->addWidget(pageBar);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_pageLabel);

    setKeyboardOrder({fileBar, pageBar});
    setZoomPercent(100);
    setDocument(document);
    // The page takes the keys first: arrows scroll it, Page Up and Page Down turn it.
    m_scrollArea->setFocus();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::buildToolBars(QToolBar *fileBar, QToolBar *pageBar)
{
    struct Command {
        const char *objectName;
        QString text;
        QKeySequence key;
        std::function<void()> run;
    };
    const Command fileCommands[] = {
        {"actPrint", QStringLiteral("&Print..."), QKeySequence::Print, [this] { print(); }},
        {"actPageSetup", QStringLiteral("Page Set&up..."), QKeySequence(), [this] { pageSetup(); }},
        {"actOpen", QStringLiteral("&Open..."), QKeySequence::Open, [this] { openReport(); }},
        {"actSave", QStringLiteral("&Save..."), QKeySequence::Save, [this] { saveReport(); }},
    };
    const Command pageCommands[] = {
        {"actFirstPage", QStringLiteral("First Page"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { showPage(0); }},
        {"actPriorPage", QStringLiteral("Previous Page"), QKeySequence(Qt::Key_PageUp),
         [this] { showPage(m_pageIndex - 1); }},
        {"actNextPage", QStringLiteral("Next Page"), QKeySequence(Qt::Key_PageDown),
         [this] { showPage(m_pageIndex + 1); }},
        {"actLastPage", QStringLiteral("Last Page"), QKeySequence(Qt::CTRL | Qt::Key_End),
         [this] { showPage(m_document.pages.size() - 1); }},
    };
    const Command findCommands[] = {
        {"actFindPrevious", QStringLiteral("Find Previous"), QKeySequence::FindPrevious, [this] { find(-1); }},
        {"actFindNext", QStringLiteral("Find Next"), QKeySequence::FindNext, [this] { find(+1); }},
    };
    const auto addCommands = [this](QToolBar *toolBar, const auto &commands) {
        for (const Command &command : commands) {
            QAction *action = toolBar->addAction(command.text, this, command.run);
            action->setObjectName(QLatin1String(command.objectName));
            action->setShortcut(command.key);
        }
        toolBar->addSeparator();
    };

    addCommands(fileBar, fileCommands);
    for (const ReportFormatInfo &format : ReportFormats()) {
        QAction *action = fileBar->addAction(QStringLiteral("Export to %1...").arg(QLatin1String(format.name)), this,
                                             [this, &format] { exportTo(format); });
        action->setObjectName(QStringLiteral("actExport") + QLatin1String(format.name));
    }
    fileBar->addSeparator();

    QAction *outline = fileBar->addAction(QStringLiteral("Outline"));
    outline->setObjectName(QStringLiteral("actOutline"));
    outline->setCheckable(true);
    outline->setChecked(true);
    connect(outline, &QAction::toggled, m_outline, &QWidget::setVisible);

    m_zoom->setObjectName(QStringLiteral("cmbZoom"));
    for (int percent : ZoomPercents)
        m_zoom->addItem(QStringLiteral("%1 %").arg(percent), percent);
    connect(m_zoom, &QComboBox::activated, this,
            [this](int index) { setZoomPercent(m_zoom->itemData(index).toInt()); });
    auto *zoomLabel = new QLabel(QStringLiteral("Zoom:"));
    zoomLabel->setBuddy(m_zoom);
    m_zoom->setAccessibleName(QStringLiteral("Zoom"));
    fileBar->addWidget(zoomLabel);
    fileBar->addWidget(m_zoom);
    // Zooming by keys, from anywhere in the window.
    const struct {
        const char *objectName;
        const char *text;
        QKeySequence::StandardKey keys;
        int step;
    } zoomCommands[] = {{"actZoomIn", "Zoom In", QKeySequence::ZoomIn, +1},
                        {"actZoomOut", "Zoom Out", QKeySequence::ZoomOut, -1}};
    QStringList zoomKeys;
    for (const auto &command : zoomCommands) {
        auto *action = new QAction(QLatin1String(command.text), this);
        action->setObjectName(QLatin1String(command.objectName));
        action->setShortcuts(command.keys);
        connect(action, &QAction::triggered, this, [this, step = command.step] { stepZoom(step); });
        addAction(action);
        zoomKeys.append(action->shortcut().toString(QKeySequence::NativeText));
    }
    m_zoom->setToolTip(QStringLiteral("%1 and %2 zoom in and out").arg(zoomKeys.value(0), zoomKeys.value(1)));

    addCommands(pageBar, pageCommands);

    m_findText->setObjectName(QStringLiteral("edtFind"));
    m_findText->setPlaceholderText(QStringLiteral("Find text"));
    m_findText->setAccessibleName(QStringLiteral("Find text"));
    m_findText->setMaximumWidth(180);
    connect(m_findText, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_matches = FindInReport(m_document, text);
        m_matchIndex = -1;
        updateHighlights();
    });
    connect(m_findText, &QLineEdit::returnPressed, this, [this] { find(+1); });
    pageBar->addWidget(m_findText);
    QAction *findAction = addAction(QStringLiteral("Find"), QKeySequence::Find, this, [this] {
        m_findText->setFocus(Qt::ShortcutFocusReason);
        m_findText->selectAll();
    });
    findAction->setObjectName(QStringLiteral("actFind"));
    addCommands(pageBar, findCommands);
}

// Every command is reached with Tab as well as by its key: the tool bars'
// buttons take the focus in their order, then the outline and the page.
void ReportPreview::setKeyboardOrder(const QList<QToolBar *> &toolBars)
{
    QList<QWidget *> order;
    for (QToolBar *toolBar : toolBars) {
        for (QAction *action : toolBar->actions()) {
            QWidget *widget = toolBar->widgetForAction(action);
            if (auto *button = qobject_cast<QToolButton *>(widget))
                button->setFocusPolicy(Qt::TabFocus);
            if (widget && widget->focusPolicy() & Qt::TabFocus)
                order.append(widget);
        }
    }
    order << m_outline << m_scrollArea;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void ReportPreview::setDocument(const ReportDocument &document)
{
    m_document = document;
    m_matches = FindInReport(m_document, m_findText->text());
    m_matchIndex = -1;
    fillOutline();
    showPage(0);
}

void ReportPreview::fillOutline()
{
    m_outline->clear();
    for (int index = 0; index < m_document.pages.size(); ++index) {
        auto *pageItem = new QTreeWidgetItem(m_outline, {QStringLiteral("Page %1").arg(index + 1)});
        pageItem->setData(0, Qt::UserRole, index);
        for (const QString &name : m_document.pages[index].recordNames)
            (new QTreeWidgetItem(pageItem, {name}))->setData(0, Qt::UserRole, index);
    }
}

void ReportPreview::showPage(int index)
{
    const int pageCount = m_document.pages.size();
    m_pageIndex = qBound(0, index, qMax(0, pageCount - 1));
    m_view->setPage(m_document.pages.value(m_pageIndex));
    m_scrollArea->ensureVisible(0, 0);
    updateHighlights();
    m_pageLabel->setText(QStringLiteral("Page %1 of %2").arg(m_pageIndex + 1).arg(pageCount));
    // A screen reader hears the page turn on the focused page, and can read its text.
    m_scrollArea->setAccessibleName(m_pageLabel->text());
    m_scrollArea->setAccessibleDescription(PageText(m_document.pages.value(m_pageIndex)));
    const struct {
        const char *action;
        bool enabled;
    } navigation[] = {
        {"actFirstPage", m_pageIndex > 0},
        {"actPriorPage", m_pageIndex > 0},
        {"actNextPage", m_pageIndex + 1 < pageCount},
        {"actLastPage", m_pageIndex + 1 < pageCount},
    };
    for (const auto &[action, enabled] : navigation)
        findChild<QAction *>(QLatin1String(action))->setEnabled(enabled);
}

void ReportPreview::updateHighlights()
{
    QList<int> items;
    for (const ReportMatch &match : m_matches) {
        if (match.page == m_pageIndex)
            items.append(match.item);
    }
    const bool currentHere = m_matchIndex >= 0 && m_matches[m_matchIndex].page == m_pageIndex;
    const int current = currentHere ? m_matches[m_matchIndex].item : -1;
    m_view->setHighlights(items, current);
    if (currentHere) {
        const QRect bounds = m_view->itemBounds(current);
        m_scrollArea->ensureVisible(bounds.center().x(), bounds.center().y(), bounds.width() / 2 + 50,
                                    bounds.height() / 2 + 50);
    }
}

void ReportPreview::find(int step)
{
    if (m_matches.isEmpty())
        return;
    const int count = m_matches.size();
    m_matchIndex = m_matchIndex < 0 ? (step > 0 ? 0 : count - 1) : (m_matchIndex + step + count) % count;
    showPage(m_matches[m_matchIndex].page);
}

void ReportPreview::stepZoom(int steps)
{
    const int count = int(std::size(ZoomPercents));
    const int index = qBound(0, m_zoom->currentIndex() + steps, count - 1);
    setZoomPercent(ZoomPercents[index]);
}

void ReportPreview::setZoomPercent(int percent)
{
    m_zoom->setCurrentIndex(m_zoom->findData(percent));
    m_view->setZoom(percent / 100.0);
}

QPrinter &ReportPreview::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageSize(QPageSize(QPageSize::Letter));
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setDocName(QStringLiteral("Morvane - Report"));
    }
    return *m_printer;
}

void ReportPreview::printTo(QPrinter &printer)
{
    RunReportingErrors(this, [&] { PrintReport(m_document, printer); });
}

void ReportPreview::print()
{
    QPrintDialog dialog(&printer(), this);
    dialog.setMinMax(1, m_document.pages.size());
    if (dialog.exec() == QDialog::Accepted)
        printTo(printer());
}

void ReportPreview::pageSetup()
{
    QPageSetupDialog dialog(&printer(), this);
    dialog.exec();
}

void ReportPreview::saveReport()
{
    RunReportingErrors(this, [this] {
        const QString path = AskForFileName(this, {.title = QStringLiteral("Save Report"),
                                                   .filter = QLatin1String(PreparedReportFilter),
                                                   .defaultSuffix = QLatin1String(PreparedReportSuffix)});
        if (!path.isEmpty())
            SaveReportFile(m_document, path);
    });
}

void ReportPreview::openReport()
{
    RunReportingErrors(this, [this] {
        const QString path = AskForFileName(this, {.title = QStringLiteral("Open Report"),
                                                   .filter = QLatin1String(PreparedReportFilter),
                                                   .defaultSuffix = QLatin1String(PreparedReportSuffix),
                                                   .confirmOverwrite = false,
                                                   .save = false});
        if (!path.isEmpty())
            setDocument(LoadReportFile(path));
    });
}

void ReportPreview::exportTo(const ReportFormatInfo &format)
{
    RunReportingErrors(this, [this, &format] {
        const QString name = QLatin1String(format.name);
        // The target is replaced without asking.
        const QString path = AskForFileName(this, {.title = QStringLiteral("Export to %1").arg(name),
                                                   .filter = QLatin1String(format.fileFilter),
                                                   .defaultSuffix = QLatin1String(format.suffix),
                                                   .confirmOverwrite = false,
                                                   .save = true});
        if (path.isEmpty())
            return;
        QProgressDialog progress(QStringLiteral("Exporting to %1...").arg(name), QString(), 0, m_document.pages.size(),
                                 this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        ExportReportDocument(m_document, format.format, path, [&progress](int done, int) { progress.setValue(done); });
    });
}
