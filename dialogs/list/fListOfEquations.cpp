/*
 * Shows the saved equations from a TListStore: a grid over the store's model, a memo with the
 * current row's solution, a record navigator, and Report and Close buttons. The current row moves
 * both ways. The store's currentRowChanged calls showStoreRow, which selects the grid row and
 * loads the memo. A row the user picks in the grid goes to the store through
 * gridCurrentRowChanged, and m_showingStoreRow keeps the two from echoing each other. Edits in the
 * memo go to the store through setSolution. While the window is shown, an application-wide event
 * filter handles Escape, the grid's keys and the grid losing focus.
 */
#include "dialogs/list/fListOfEquations.h"
#include "dialogs/shared/CloseOnEscape.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/WindowCentring.h"

#include "dialogs/list/ListCellDelegate.h"
#include "dialogs/list/ListNavigator.h"
#include "dialogs/list/SolutionMemo.h"
#include "output/list/ListTableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <exception>

namespace {
// The window has a fixed size, and its children are placed by absolute geometry. The navigator
// spans y 0 to 25, the grid 25 to 175 and the memo 175 to 325. The buttons sit at y 332 with
// height 25, which leaves 6 of the 363.
constexpr int ClientWidth = 494;
constexpr int ClientHeight = 363;
constexpr int ColumnWidth = 150;

// The grid and the memo show that they hold the focus by a frame in the
// highlight colour; the style shows it by no more than a caret.
void ShowFocusFrame(QWidget *control)
{
    // Using the class name as the selector keeps the rule off child widgets of other classes. The
    // margin drops from 1 to 0 as the border grows from 1 to 2, so the content does not move when
    // the focus changes.
    control->setStyleSheet(QStringLiteral("%1 { border: 1px solid palette(mid); margin: 1px; }"
                                          "%1:focus { border: 2px solid palette(highlight); margin: 0px; }")
                               .arg(QLatin1String(control->metaObject()->className())));
}

constexpr std::array ShownColumns = {TListTableModel::NameColumn, TListTableModel::TypeColumn,
                                     TListTableModel::DateColumn};

// Each shown column at least as wide as its title in the grid's font now, so
// that a large desktop font does not cut a title short.
void FitColumnsToTitles(QTableView *grid)
{
    // This only ever widens a column: it takes the larger of the current width and the header's
    // size hint.
    for (const int shown : ShownColumns)
        grid->setColumnWidth(shown,
                             std::max(grid->columnWidth(shown), grid->horizontalHeader()->sectionSizeHint(shown)));
}
} // namespace

// The children must exist before the tab order is set and before bindToStore connects to them. Tab
// then runs grid, memo, Report, Close and each navigator button in turn.
TfrmListOfEquations::TfrmListOfEquations(TListStore &store, QWidget *parent) : QDialog(parent), m_store(store)
{
    setObjectName(QStringLiteral("frmListOfEquations"));
    setWindowTitle(QStringLiteral("List of Equations"));
    setFixedSize(ClientWidth, ClientHeight);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    createNavigator();
    createGrid();
    createMemo();
    createButtons();
    setTabOrder(m_dbgListOfEquations, m_dbmEquationSolution);
    setTabOrder(m_dbmEquationSolution, m_btnReport);
    setTabOrder(m_btnReport, m_btnClose);
    QWidget *previous = m_btnClose;
    for (QWidget *button : m_dbnMainNavigator->buttons()) {
        setTabOrder(previous, button);
        previous = button;
    }
    bindToStore();
}

TfrmListOfEquations::~TfrmListOfEquations()
{
    // A cell editor still open hands its text over and closes while the record set exists.
    if (QWidget *focus = QApplication::focusWidget(); focus && m_dbgListOfEquations->isAncestorOf(focus))
        focus->clearFocus();
}

void TfrmListOfEquations::setReportHandler(std::function<void()> handler)
{
    m_reportHandler = std::move(handler);
    // Passing an empty function disables the button again.
    m_btnReport->setEnabled(bool(m_reportHandler));
}

void TfrmListOfEquations::createNavigator()
{
    // "Last" is the store's own test, isLastRow, and not rowCount - 1, so moving forward stays
    // possible while rows are still unread. With no current row (-1), every navigation button and
    // Delete are disabled, and Post is enabled only while an edit is pending.
    const auto hasRow = [this] { return m_store.currentRow() >= 0; };
    const auto canGoBack = [this] { return m_store.currentRow() > 0; };
    const auto canGoForward = [this] { return m_store.currentRow() >= 0 && !m_store.isLastRow(m_store.currentRow()); };
    const QList<TListNavigator::Button> buttons = {
        {QStringLiteral("nbFirst"), QStringLiteral("|\u25C0"), QStringLiteral("First record"),
         [this] { m_store.first(); }, canGoBack},
        {QStringLiteral("nbPrior"), QStringLiteral("\u25C0"), QStringLiteral("Prior record"),
         [this] { m_store.prior(); }, canGoBack},
        {QStringLiteral("nbNext"), QStringLiteral("\u25B6"), QStringLiteral("Next record"), [this] { m_store.next(); },
         canGoForward},
        {QStringLiteral("nbLast"), QStringLiteral("\u25B6|"), QStringLiteral("Last record"), [this] { m_store.last(); },
         canGoForward},
        {QStringLiteral("nbDelete"), QStringLiteral("\u2212"), QStringLiteral("Delete record"),
         [this] { confirmAndDelete(); }, hasRow},
        {QStringLiteral("nbPost"), QStringLiteral("\u2714"), QStringLiteral("Post edit"), [this] { m_store.post(); },
         [this] { return m_store.hasPendingEdit(); }},
    };
    m_dbnMainNavigator = new TListNavigator(buttons, this);
    m_dbnMainNavigator->setObjectName(QStringLiteral("dbnMainNavigator"));
    m_dbnMainNavigator->setAccessibleName(QStringLiteral("Record navigator"));
    m_dbnMainNavigator->setGeometry(0, 0, ClientWidth, 25);
}

void TfrmListOfEquations::createGrid()
{
    m_dbgListOfEquations = new QTableView(this);
    QTableView *grid = m_dbgListOfEquations;
    grid->setObjectName(QStringLiteral("dbgListOfEquations"));
    grid->setAccessibleName(QStringLiteral("Saved equations"));
    grid->setGeometry(0, 25, ClientWidth, 150);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed makes typing in a selected cell start editing it.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Tab moves between cells; the event filter lets Ctrl+Tab leave the grid.
    grid->setTabKeyNavigation(true);
    grid->setSortingEnabled(false);
    grid->setItemDelegate(new TListCellDelegate(grid));
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 4.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->verticalHeader()->setMinimumWidth(14);
    // The selected row keeps its highlight when the grid loses the focus.
    QPalette palette = grid->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    grid->setPalette(palette);
    ShowFocusFrame(grid);

    // The WidgetWithChildren context lets Ctrl+Delete work from the grid's cell editor too.
    // confirmAndDelete still asks before anything is deleted.
    auto *deleteShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), grid);
    deleteShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteShortcut, &QShortcut::activated, this,
            [this] { RunReportingErrors([this] { confirmAndDelete(); }); });
}

void TfrmListOfEquations::createMemo()
{
    m_dbmEquationSolution = new TSolutionMemo(this);
    m_dbmEquationSolution->setObjectName(QStringLiteral("dbmEquationSolution"));
    m_dbmEquationSolution->setAccessibleName(QStringLiteral("Solution"));
    m_dbmEquationSolution->setGeometry(0, 175, ClientWidth, 150);
    m_dbmEquationSolution->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab and Shift+Tab move on, as everywhere else in the window; a tab typed
    // into a solution would be written to the list.
    m_dbmEquationSolution->setTabChangesFocus(true);
    ShowFocusFrame(m_dbmEquationSolution);
    connect(m_dbmEquationSolution, &QPlainTextEdit::textChanged, this, [this] { memoChanged(); });
}

void TfrmListOfEquations::createButtons()
{
    m_btnReport = new QPushButton(QStringLiteral("&Report"), this);
    m_btnReport->setObjectName(QStringLiteral("btnReport"));
    m_btnReport->setGeometry(6, 332, 75, 25);
    // With autoDefault off, neither button becomes the default when it gets the focus.
    m_btnReport->setAutoDefault(false);
    m_btnReport->setEnabled(false);
    connect(m_btnReport, &QPushButton::clicked, this, [this] { btnReportClick(); });

    m_btnClose = new QPushButton(QStringLiteral("&Close"), this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setGeometry(413, 332, 75, 25);
    m_btnClose->setAutoDefault(false);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TfrmListOfEquations::bindToStore()
{
    QTableView *grid = m_dbgListOfEquations;
    // When the store is not open, the grid gets no model and no selection model, so only the
    // store's own signals are connected below.
    if (m_store.isOpen()) {
        grid->setModel(m_store.model());
        for (const int hidden : {TListTableModel::IdColumn, TListTableModel::SolutionColumn})
            grid->setColumnHidden(hidden, true);
        for (const int shown : ShownColumns)
            grid->setColumnWidth(shown, ColumnWidth);
        FitColumnsToTitles(grid);
        grid->horizontalHeader()->setSectionsClickable(true);
        connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &current) { gridCurrentRowChanged(current.row()); });
    }
    connect(&m_store, &TListStore::currentRowChanged, this, [this](int row) { showStoreRow(row); });
    // Any change in the store's state tests the navigator buttons again, for example when an edit
    // becomes pending and Post turns on.
    connect(&m_store, &TListStore::stateChanged, m_dbnMainNavigator, &TListNavigator::updateButtons);
    // The initial call loads the memo and button states even before the store signals a change.
    showStoreRow(m_store.currentRow());
}

void TfrmListOfEquations::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
    // While shown, the window sees every key (and the grid's loss of focus) before its controls.
    qApp->installEventFilter(this);
}

void TfrmListOfEquations::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

void TfrmListOfEquations::FormShow()
{
    // The window is centred and its columns are refitted on each opening, not only the first.
    CenterOverMainForm(this);
    if (m_store.isOpen())
        FitColumnsToTitles(m_dbgListOfEquations);
    showStoreRow(m_store.currentRow());
    // Every opening starts in the grid, on the current row.
    m_dbgListOfEquations->setFocus();
}

bool TfrmListOfEquations::eventFilter(QObject *watched, QEvent *event)
{
    // The filter is installed on the whole application, so key presses that belong to other
    // windows are passed on untouched.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        (watched == this || isAncestorOf(static_cast<QWidget *>(watched)))) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Escape is consumed here before any control, including an open cell editor, gets it.
        if (key == Qt::Key_Escape) {
            FormKeyDown(key);
            return true;
        }
        // Only unmodified keys on the grid itself go to gridKeyDown; a cell editor is a separate
        // child widget. A result of false lets the grid handle the key as usual.
        if (watched == m_dbgListOfEquations && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier)
            return gridKeyDown(key);
        // Tab goes from cell to cell; Ctrl+Tab leaves the grid.
        if (watched == m_dbgListOfEquations &&
            static_cast<QKeyEvent *>(event)->modifiers().testFlag(Qt::ControlModifier) &&
            (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
            focusNextPrevChild(key == Qt::Key_Tab);
            return true;
        }
    }
    // This runs for every widget's events, so it first checks that the grid is the one losing
    // focus.
    if (watched == m_dbgListOfEquations && event->type() == QEvent::FocusOut &&
        leavesGrid(*static_cast<QFocusEvent *>(event)))
        RunReportingErrors([this] { m_store.dropUnchangedNewRow(); });
    return QDialog::eventFilter(watched, event);
}

bool TfrmListOfEquations::leavesGrid(const QFocusEvent &event) const
{
    // The grid's own cell editor and a switch to another window do not leave it.
    const QWidget *now = QApplication::focusWidget();
    // Gives false when no store is open, when the focus loss comes from a window switch or a
    // popup, and when the focus has moved into a widget inside the grid.
    return m_store.isOpen() && event.reason() != Qt::ActiveWindowFocusReason &&
           event.reason() != Qt::PopupFocusReason && !(now && m_dbgListOfEquations->isAncestorOf(now));
}

void TfrmListOfEquations::FormKeyDown(int key)
{
    CloseOnEscape(this, key);
}

bool TfrmListOfEquations::gridKeyDown(int key)
{
    // Without an open store, every key is left to the grid.
    if (!m_store.isOpen())
        return false;
    // Down on the last row read so far reads on; on the list's last row it starts a new row, as Insert does.
    const int row = m_store.currentRow();
    // For example, with 50 rows read and the current row at 49 while the store reports 49 as not
    // its last row, Down reads on instead of appending.
    if (key == Qt::Key_Down && row == m_store.rowCount() - 1 && !m_store.isLastRow(row)) {
        RunReportingErrors([this] { m_store.next(); });
        return true;
    }
    // Insert always appends a blank row, while Down appends one only on the store's last row. Any
    // other key, and Down on other rows, goes back to the grid.
    if (!(key == Qt::Key_Insert || (key == Qt::Key_Down && m_store.isLastRow(row))))
        return false;
    RunReportingErrors([this] { m_store.appendBlankRow(); });
    return true;
}

void TfrmListOfEquations::btnReportClick()
{
    if (m_reportHandler)
        RunReportingErrors(m_reportHandler);
}

void TfrmListOfEquations::confirmAndDelete()
{
    if (m_store.currentRow() < 0)
        return;
    // Only OK deletes; Cancel, or closing the message box, leaves the row in place.
    if (ShowCenteredMessage(QStringLiteral("Delete record?"), TMsgDlgType::mtConfirmation, mbOK | mbCancel) == mrOK)
        m_store.deleteCurrentRow();
}

void TfrmListOfEquations::gridCurrentRowChanged(int row)
{
    // A re-read of the table clears the grid's current row; the store puts it back.
    if (m_showingStoreRow || row < 0)
        return;
    RunReportingErrors([&] { m_store.setCurrentRow(row); });
    // When the store ends on a different row, whether setCurrentRow failed and was reported or
    // moved elsewhere, the grid is put back to match it.
    if (m_store.currentRow() != row)
        showStoreRow(m_store.currentRow());
}

void TfrmListOfEquations::showStoreRow(int row)
{
    m_showingStoreRow = true;
    if (row >= 0) {
        const QModelIndex current = m_dbgListOfEquations->currentIndex();
        // The user's column is kept. When there is no current cell, or it lies in a hidden column,
        // the Name column is used.
        const int column = current.isValid() && !m_dbgListOfEquations->isColumnHidden(current.column())
                               ? current.column()
                               : int(TListTableModel::NameColumn);
        const QModelIndex cell = m_store.model()->index(row, column);
        // Rows makes the selection cover the whole row, not just the one cell.
        m_dbgListOfEquations->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                                          QItemSelectionModel::Rows);
        m_dbgListOfEquations->scrollTo(cell);
    }
    // A row that cannot be read now shows no solution, and none can be typed over it.
    bool readable = true;
    QString solution;
    try {
        solution = m_store.currentValues().solution;
    } catch (const std::exception &) {
        readable = false;
    }
    m_dbmEquationSolution->showSolution(solution);
    // The memo stays disabled when there is no current row or when reading the row threw.
    m_dbmEquationSolution->setEnabled(row >= 0 && readable);
    m_dbnMainNavigator->updateButtons();
    m_showingStoreRow = false;
}

void TfrmListOfEquations::memoChanged()
{
    // Loading a row also fires textChanged, and the flag ignores that. Pieces are never written
    // back, so their breaks cannot reach the list.
    if (m_showingStoreRow || m_dbmEquationSolution->showsPieces())
        return;
    // solution() turns the memo's line breaks back into CR LF before they are stored.
    m_store.setSolution(m_dbmEquationSolution->solution());
}
