/*
 * Runs the report preview dialog. A zero-interval timer lays out the ReportPages it owns in time
 * slices, and the outline and status grow as pages arrive. A search over the pages laid out so far
 * runs in the same slices. layOutSome, searchSome and find share the match list, the count of
 * searched pages and a pending find step, so a find asked for before its match exists waits for
 * it. Print, save and export pause the timer and run a ReportPageJob under a progress dialog
 * inside RunReportingErrors; opening a file replaces the pages through setPages.
 */
#include "dialogs/report/ReportPreview.h"
#include "dialogs/shared/MessageBoxes.h"

#include "dialogs/report/ReportPageView.h"
#include "dialogs/report/ReportPrinting.h"
#include "dialogs/shared/DialogSeam.h"
#include "output/report/PreparedReportFile.h"
#include "output/report/ReportExport.h"
#include "output/report/ReportPageJob.h"
#include "output/report/ReportPages.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char *const PreparedReportFilter = "Prepared Report (*.mvr)";
const char *const PreparedReportSuffix = "mvr";
// stepZoom moves by position in this array and the combo box is filled in the same order, so a
// combo index is also an array index.
const int ZoomPercents[] = {50, 75, 100, 150, 200};
// Laying out and searching take this long at a time, then let the window's events in.
constexpr qint64 WorkSliceMs = 30;
// The outline names the records of the first pages as they are laid out; a
// later page names its records when its entry is opened.
constexpr int PagesWithRecordsListed = 1000;
// The progress bars count in thousandths.
constexpr int ProgressSteps = 1000;

// For example, 250 done of 1000 gives 250 steps of the bar; a total of zero counts as finished and
// fills it.
int Thousandths(const ReportProgressCount &count)
{
    return count.total > 0 ? int(count.done * ProgressSteps / count.total) : ProgressSteps;
}

// The texts of a page in the order they were laid out, for a screen reader.
QString PageText(const ReportPage &page)
{
    QStringList texts;
    for (const ReportItem &item : page.items) {
        if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty())
            texts.append(item.text);
    }
    // Each text is on its own line, and items with no text are skipped.
    return texts.join(QLatin1Char('\n'));
}

} // namespace

void ShowReportPreview(QWidget *parent, std::shared_ptr<ReportRecordSource> records)
{
    // The print time is taken when the preview opens; the dialog is destroyed once exec returns.
    ReportPreview preview(std::move(records), QDateTime::currentDateTime(), parent);
    preview.exec();
}

// Both public constructors build a ReportPages and hand it to the private constructor, which
// builds the window.
ReportPreview::ReportPreview(const ReportDocument &document, QWidget *parent)
    : ReportPreview(std::make_unique<ReportPages>(document), parent)
{
}

ReportPreview::ReportPreview(std::shared_ptr<ReportRecordSource> records, const QDateTime &printedAt, QWidget *parent)
    : ReportPreview(std::make_unique<ReportPages>(std::move(records), printedAt), parent)
{
}

// The widgets are created without a parent; the layouts, splitter and scroll area then take them
// over.
ReportPreview::ReportPreview(std::unique_ptr<ReportPages> pages, QWidget *parent)
    : QDialog(parent), m_view(new ReportPageView), m_scrollArea(new QScrollArea), m_outline(new QTreeWidget),
      m_findText(new QLineEdit), m_zoom(new QComboBox), m_pageLabel(new QLabel), m_layoutProgress(new QProgressBar),
      m_cancelLayout(new QPushButton(QStringLiteral("Cancel")))
{
    setWindowTitle(QStringLiteral("Preview"));
    resize(1100, 800);

    auto *fileBar = new QToolBar;
    auto *pageBar = new QToolBar;
    buildToolBars(fileBar, pageBar);

    m_outline->setObjectName(QStringLiteral("tvOutline"));
    m_outline->setAccessibleName(QStringLiteral("Outline"));
    m_outline->setHeaderHidden(true);
    // Page entries and record entries both hold their page index in UserRole, so either kind of
    // entry turns to its page.
    const auto showItemPage = [this](QTreeWidgetItem *item) { showPage(item->data(0, Qt::UserRole).toInt()); };
    connect(m_outline, &QTreeWidget::itemClicked, this, showItemPage);
    connect(m_outline, &QTreeWidget::itemActivated, this, showItemPage); // Enter on an entry
    // Expanding a page entry fills in its records if they were left out when the entry was made.
    connect(m_outline, &QTreeWidget::itemExpanded, this, &ReportPreview::fillOutlineItem);

    // The scroll area keeps the view at the size it sets for itself, so zoom changes show up as
    // scroll range.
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
    m_layoutProgress->setObjectName(QStringLiteral("pbLayout"));
    m_layoutProgress->setAccessibleName(QStringLiteral("Laying out the report"));
    // The bar counts in the same thousandths that Thousandths returns.
    m_layoutProgress->setRange(0, ProgressSteps);
    m_layoutProgress->setFormat(QStringLiteral("Laying out: %p %"));
    m_layoutProgress->setFixedWidth(240);
    m_cancelLayout->setObjectName(QStringLiteral("btnCancelLayout"));
    m_cancelLayout->setToolTip(QStringLiteral("Stop laying out; the pages so far stay, exports still hold every row"));
    // Cancel keeps the pages laid out so far and stops any further layout.
    connect(m_cancelLayout, &QPushButton::clicked, this, &ReportPreview::stopLayout);
    auto *status = new QHBoxLayout;
    status->setContentsMargins(4, 0, 4, 0);
    status->addWidget(m_pageLabel, 1);
    status->addWidget(m_layoutProgress);
    status->addWidget(m_cancelLayout);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->addWidget(fileBar);
    layout->addWidget(pageBar);
    layout->addWidget(splitter, 1);
    layout->addLayout(status);

    // With a zero interval the timer fires whenever the event queue is empty, so slices of about
    // WorkSliceMs take turns with user input.
    m_work.setInterval(0);
    connect(&m_work, &QTimer::timeout, this, &ReportPreview::doSomeWork);

    // The order of these calls matters. Tab order needs the tool bars to be filled, setZoomPercent
    // needs the combo items, and setPages must come last because showPage, through updateStatus,
    // looks up the page actions by name.
    setKeyboardOrder({fileBar, pageBar});
    setZoomPercent(100);
    setPages(std::move(pages));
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
    // Each entry gives an object name for lookups and tests, the visible text, a shortcut (empty
    // for none) and the slot to run.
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
         [this] { showPage(pageCount() - 1); }},
    };
    const Command findCommands[] = {
        {"actFindPrevious", QStringLiteral("Find Previous"), QKeySequence::FindPrevious, [this] { find(-1); }},
        {"actFindNext", QStringLiteral("Find Next"), QKeySequence::FindNext, [this] { find(+1); }},
    };
    // The lambda is generic so that it accepts arrays of different lengths.
    const auto addCommands = [this](QToolBar *toolBar, const auto &commands) {
        for (const Command &command : commands) {
            QAction *action = toolBar->addAction(command.text, this, command.run);
            action->setObjectName(QLatin1String(command.objectName));
            action->setShortcut(command.key);
        }
        toolBar->addSeparator();
    };

    addCommands(fileBar, fileCommands);
    // One export action is added for each entry of ReportFormats, named "actExport" followed by
    // the format's name.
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
    // The check state follows the outline's visibility, and it starts shown.
    connect(outline, &QAction::toggled, m_outline, &QWidget::setVisible);

    m_zoom->setObjectName(QStringLiteral("cmbZoom"));
    for (int percent : ZoomPercents)
        m_zoom->addItem(QStringLiteral("%1 %").arg(percent), percent);
    // activated fires only on a user's choice, so the setCurrentIndex inside setZoomPercent does
    // not loop back here.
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
        // These actions sit on the dialog, not on a tool bar, so their shortcuts work from any
        // child widget without a button.
        auto *action = new QAction(QLatin1String(command.text), this);
        action->setObjectName(QLatin1String(command.objectName));
        action->setShortcuts(command.keys);
        connect(action, &QAction::triggered, this, [this, step = command.step] { stepZoom(step); });
        addAction(action);
        // shortcut() gives the first key of a standard key list that may hold several, and the
        // tooltip names that one.
        zoomKeys.append(action->shortcut().toString(QKeySequence::NativeText));
    }
    // value() gives an empty string for a missing key, so the tooltip is still built if a platform
    // has no zoom key.
    m_zoom->setToolTip(QStringLiteral("%1 and %2 zoom in and out").arg(zoomKeys.value(0), zoomKeys.value(1)));

    addCommands(pageBar, pageCommands);

    m_findText->setObjectName(QStringLiteral("edtFind"));
    m_findText->setPlaceholderText(QStringLiteral("Find text"));
    m_findText->setAccessibleName(QStringLiteral("Find text"));
    m_findText->setMaximumWidth(180);
    // Each edit of the text throws away the old matches and starts a new search.
    connect(m_findText, &QLineEdit::textChanged, this, &ReportPreview::startSearch);
    connect(m_findText, &QLineEdit::returnPressed, this, [this] { find(+1); });
    pageBar->addWidget(m_findText);
    // Selecting the text lets new typing replace the last search term.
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
    // Tool buttons get Tab focus. The other bar widgets are kept only if they already take Tab
    // focus, which includes the combo box and the find field but not the zoom label.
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
    // Each widget is chained to the next, ending with the outline and then the page.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
}

ReportDocument ReportPreview::document() const
{
    return m_pages->document();
}

int ReportPreview::pageCount() const
{
    return m_pages->count();
}

bool ReportPreview::layoutComplete() const
{
    return m_pages->complete();
}

void ReportPreview::setPages(std::unique_ptr<ReportPages> pages)
{
    m_pages = std::move(pages);
    // A newly set report lays out even if the previous one had been stopped.
    m_layoutStopped = false;
    m_outline->clear();
    QList<QTreeWidgetItem *> items;
    // Only pages that already exist get entries here: all of a loaded file, or the pages of rows
    // laid out so far.
    for (int index = 0; index < m_pages->count(); ++index)
        items.append(outlineItem(index, m_pages->page(index)));
    m_outline->addTopLevelItems(items);
    // The first page of rows is there before the window shows.
    if (!m_pages->complete())
        layOutSome(0);
    // Old matches refer to the old pages, so the current find text is searched again from the
    // first page.
    startSearch(m_findText->text());
    showPage(0);
    // The timer may already be running for the search; start is only needed when layout remains.
    if (!m_pages->complete())
        m_work.start();
}

QTreeWidgetItem *ReportPreview::outlineItem(int index, const ReportPage &page)
{
    // Page entries are numbered from one, and their data holds the zero-based index.
    auto *item = new QTreeWidgetItem({QStringLiteral("Page %1").arg(index + 1)});
    item->setData(0, Qt::UserRole, index);
    // Only the first pages list their records up front, which keeps a long outline cheap to build.
    // A later page with records shows just an expand arrow and is filled by fillOutlineItem.
    if (index < PagesWithRecordsListed) {
        for (const QString &name : page.recordNames)
            (new QTreeWidgetItem(item, {name}))->setData(0, Qt::UserRole, index);
    } else if (!page.recordNames.isEmpty()) {
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    return item;
}

void ReportPreview::fillOutlineItem(QTreeWidgetItem *pageItem)
{
    // Record entries have a parent, and filled pages have children, so expanding the same entry
    // again adds nothing twice.
    if (pageItem->parent() || pageItem->childCount() > 0)
        return;
    const int index = pageItem->data(0, Qt::UserRole).toInt();
    for (const QString &name : m_pages->page(index).recordNames)
        (new QTreeWidgetItem(pageItem, {name}))->setData(0, Qt::UserRole, index);
    // Once filled, the arrow follows the real children.
    pageItem->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

// One slice of the background work: the layout first, then the search.
void ReportPreview::doSomeWork()
{
    QElapsedTimer clock;
    clock.start();
    // Layout runs first in each slice; the search gets only what remains.
    if (!m_pages->complete() && !m_layoutStopped)
        layOutSome(WorkSliceMs);
    if (m_searchPages)
        searchSome(WorkSliceMs - clock.elapsed());
    const bool layingOut = !m_pages->complete() && !m_layoutStopped;
    // The timer stops only when neither layout nor search has work left.
    if (!layingOut && !m_searchPages)
        m_work.stop();
    updateStatus();
}

// Lays out pages for about the given time, at least one.
void ReportPreview::layOutSome(qint64 millisecondsLeft)
{
    QElapsedTimer clock;
    clock.start();
    QList<QTreeWidgetItem *> items;
    // The index is read before layOutNext, which adds the page and raises the count by one.
    // Callers check that layout is not yet complete.
    do {
        const int index = m_pages->count();
        items.append(outlineItem(index, m_pages->layOutNext()));
    } while (!m_pages->complete() && clock.elapsed() < millisecondsLeft);
    // The new entries are added to the outline in one batch.
    m_outline->addTopLevelItems(items);
}

// Searches the pages laid out so far for about the given time (a prepared
// document at once); a find step waiting for a match goes on once one is found.
void ReportPreview::searchSome(qint64 millisecondsLeft)
{
    QElapsedTimer clock;
    clock.start();
    // The match count before this slice shows whether the slice found anything new.
    const qsizetype found = m_matches.size();
    // Only pages already laid out are searched. A loaded report is searched to its end with no
    // time limit, since its pages need no layout.
    while (!m_searchPages->atEnd() && m_searchedPages < m_pages->count() &&
           (m_pages->prepared() || clock.elapsed() < millisecondsLeft)) {
        for (int item : FindInPage(m_searchPages->next(), m_searchText))
            m_matches.append({m_searchedPages, item});
        ++m_searchedPages;
    }
    // The search is done when the sequence runs out, or when every page is searched and no more
    // will come. For example, after layout is stopped at 40 pages, 40 searched pages ends it.
    const bool allSearched =
        m_searchPages->atEnd() || (m_searchedPages == m_pages->count() && (m_pages->complete() || m_layoutStopped));
    if (allSearched)
        m_searchPages.reset();
    if (m_matches.size() > found)
        updateHighlights();
    // The waiting step is cleared before find runs. Because the search may now be finished, a step
    // with still no match in its direction wraps instead of waiting again.
    if (m_pendingFind != 0 && (m_matches.size() > found || allSearched))
        find(std::exchange(m_pendingFind, 0));
}

void ReportPreview::stopLayout()
{
    m_layoutStopped = true;
    doSomeWork();
}

void ReportPreview::startSearch(const QString &text)
{
    m_matches.clear();
    m_matchIndex = -1;
    m_pendingFind = 0;
    m_searchText = text;
    m_searchedPages = 0;
    // Empty text means no search; otherwise a fresh sequence starts at the first page.
    m_searchPages = text.isEmpty() ? nullptr : m_pages->pages();
    if (m_searchPages)
        searchSome(0);
    if (m_searchPages && !m_work.isActive())
        m_work.start();
    // This clears the marks of the old search from the page on screen.
    updateHighlights();
}

// The page label, the page commands and the layout's progress.
void ReportPreview::updateStatus()
{
    const int pageCount = m_pages->count();
    const bool layingOut = !m_pages->complete() && !m_layoutStopped;
    QString label = QStringLiteral("Page %1 of %2").arg(m_pageIndex + 1).arg(pageCount);
    // The label tells apart a layout still running from one stopped before its end.
    if (layingOut)
        label += QStringLiteral(" so far");
    else if (!m_pages->complete())
        label += QStringLiteral(" (laying out stopped)");
    m_pageLabel->setText(label);
    m_layoutProgress->setVisible(layingOut);
    m_cancelLayout->setVisible(layingOut);
    if (layingOut)
        m_layoutProgress->setValue(Thousandths(m_pages->progress()));
    const struct {
        const char *action;
        bool enabled;
    } navigation[] = {
        {"actFirstPage", m_pageIndex > 0},
        {"actPriorPage", m_pageIndex > 0},
        {"actNextPage", m_pageIndex + 1 < pageCount},
        {"actLastPage", m_pageIndex + 1 < pageCount},
    };
    // The names here must match the object names given in buildToolBars. For example, on page 1 of
    // 1 all four commands are disabled.
    for (const auto &[action, enabled] : navigation)
        findChild<QAction *>(QLatin1String(action))->setEnabled(enabled);
}

void ReportPreview::showPage(int index)
{
    // The index is clamped to the pages laid out so far. Previous on the first page stays there,
    // and Last on a report still laying out goes to the latest page.
    m_pageIndex = qBound(0, index, qMax(0, m_pages->count() - 1));
    const ReportPage page = m_pages->page(m_pageIndex);
    m_view->setPage(page);
    // Each page turn scrolls back to the top left.
    m_scrollArea->ensureVisible(0, 0);
    // setPage cleared the marks, so they are rebuilt for the new page.
    updateHighlights();
    updateStatus();
    // A screen reader hears the page turn on the focused page, and can read its text.
    m_scrollArea->setAccessibleName(QStringLiteral("Page %1 of %2").arg(m_pageIndex + 1).arg(m_pages->count()));
    m_scrollArea->setAccessibleDescription(PageText(page));
}

void ReportPreview::updateHighlights()
{
    QList<int> items;
    for (const ReportMatch &match : m_matches) {
        if (match.page == m_pageIndex)
            items.append(match.item);
    }
    // The current match is marked strongest only when it lies on this page.
    const bool currentHere = m_matchIndex >= 0 && m_matches[m_matchIndex].page == m_pageIndex;
    const int current = currentHere ? m_matches[m_matchIndex].item : -1;
    m_view->setHighlights(items, current);
    if (currentHere) {
        const QRect bounds = m_view->itemBounds(current);
        // The view scrolls so that the match's centre is visible with half its size plus a
        // 50-pixel margin around it.
        m_scrollArea->ensureVisible(bounds.center().x(), bounds.center().y(), bounds.width() / 2 + 50,
                                    bounds.height() / 2 + 50);
    }
}

// From match to match, round from the last to the first. While the search is
// still going through the pages, a step to a match not found yet waits for it.
void ReportPreview::find(int step)
{
    const int count = m_matches.size();
    // This checks whether a match exists in the step's direction without wrapping. With 3 matches
    // at index 2, a step of +1 finds none and waits while the search runs.
    const bool found = step > 0 ? m_matchIndex + 1 < count : m_matchIndex > 0;
    if (m_searchPages && !found) {
        m_pendingFind = step;
        return;
    }
    // With no matches and a finished search, nothing happens.
    if (count == 0)
        return;
    // The first find goes to the first match going forward or to the last going back. Adding count
    // keeps the modulo positive: from 0 with a step of -1, (0 - 1 + 3) % 3 gives 2.
    m_matchIndex = m_matchIndex < 0 ? (step > 0 ? 0 : count - 1) : (m_matchIndex + step + count) % count;
    showPage(m_matches[m_matchIndex].page);
}

void ReportPreview::stepZoom(int steps)
{
    const int count = int(std::size(ZoomPercents));
    // The zoom stops at the ends of the list; zooming in at 200 % stays at 200 %.
    const int index = qBound(0, m_zoom->currentIndex() + steps, count - 1);
    setZoomPercent(ZoomPercents[index]);
}

void ReportPreview::setZoomPercent(int percent)
{
    // A percent not in the list makes findData return -1, which leaves the combo with no selection
    // while the view still zooms.
    m_zoom->setCurrentIndex(m_zoom->findData(percent));
    m_view->setZoom(percent / 100.0);
}

QPrinter &ReportPreview::printer()
{
    // The printer is made once and kept, so the page setup and the print dialog's choices carry
    // from one to the next.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setPageSize(QPageSize(QPageSize::Letter));
        m_printer->setPageOrientation(QPageLayout::Portrait);
        m_printer->setDocName(QStringLiteral("Morvane - Report"));
    }
    return *m_printer;
}

bool ReportPreview::runWithProgress(const QString &label, ReportPageJob &job)
{
    // The layout waits meanwhile: the job lays out its own pages.
    m_work.stop();
    // The guard restarts the layout on every way out: at the end, on cancel, or when a job step
    // throws.
    const auto resume = qScopeGuard([this] {
        if (!m_pages->complete() && !m_layoutStopped)
            m_work.start();
    });
    QProgressDialog progress(label, QStringLiteral("Cancel"), 0, ProgressSteps, this);
    progress.setWindowModality(Qt::WindowModal);
    // The dialog shows only if the job takes longer than half a second.
    progress.setMinimumDuration(500);
    progress.setValue(0);
    for (bool more = true; more;) {
        more = job.step();
        const ReportProgressCount count = job.progress();
        progress.setValue(Thousandths(count));
        Q_EMIT progressed(count.done, count.total);
        // Cancel is checked only while steps remain, so a job that finishes on its last step
        // counts as done.
        if (more && progress.wasCanceled())
            return false;
    }
    return true;
}

void ReportPreview::printTo(QPrinter &printer)
{
    RunReportingErrors(this, [&] {
        const PrintedPages printed = PagesToPrint(printer);
        // The printer's range is one-based and the page sequence is zero-based. For example, pages
        // 3 to 5 start at index 2 and write 3 pages.
        ReportPageJob job(m_pages->pages(printed.first - 1), PrinterReportWriter(printer),
                          printed.last - printed.first + 1);
        runWithProgress(QStringLiteral("Printing..."), job);
    });
}

void ReportPreview::print()
{
    QPrintDialog dialog(&printer(), this);
    // The range offered is limited to the pages laid out so far.
    dialog.setMinMax(1, m_pages->count());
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
        // An empty path means the user cancelled the file dialog.
        if (path.isEmpty())
            return;
        ReportPageJob job(m_pages->pages(), FileReportWriter(path, &PreparedReportWriter));
        runWithProgress(QStringLiteral("Saving the report..."), job);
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
            setPages(std::make_unique<ReportPages>(LoadReportFile(path)));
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
        // Every page is written to the chosen file in the selected format.
        ReportPageJob job(m_pages->pages(), ReportFileWriter(format.format, path));
        runWithProgress(QStringLiteral("Exporting to %1...").arg(name), job);
    });
}
