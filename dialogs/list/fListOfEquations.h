#pragma once

#include "output/list/uListStore.h"

#include <QDialog>
#include <functional>

class QFocusEvent;
class QPushButton;
class QTableView;
class TListNavigator;
class TSolutionMemo;

// The List of Equations window, on the equation list the program opened at
// start (the store outlives the window; a list that failed to open leaves the
// window empty). The main window's add command works on the same store().
class TfrmListOfEquations : public QDialog {
    Q_OBJECT
public:
    explicit TfrmListOfEquations(TListStore &store, QWidget *parent = nullptr);
    // Hands an open cell editor's text to the store; the store's owner then
    // closes the store, which writes an edit still pending.
    ~TfrmListOfEquations() override;

    TListStore &store() { return m_store; }
    // "&Report" is enabled once it has something to run.
    void setReportHandler(std::function<void()> handler);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createNavigator();
    void createGrid();
    void createMemo();
    void createButtons();
    void bindToStore();

    void FormShow();
    void FormKeyDown(int key);
    void btnReportClick();
    void confirmAndDelete();
    bool gridKeyDown(int key);
    bool leavesGrid(const QFocusEvent &event) const;
    void gridCurrentRowChanged(int row);
    void showStoreRow(int row);
    void memoChanged();

    TListStore &m_store;
    TListNavigator *m_dbnMainNavigator = nullptr;
    QTableView *m_dbgListOfEquations = nullptr;
    TSolutionMemo *m_dbmEquationSolution = nullptr;
    QPushButton *m_btnReport = nullptr;
    QPushButton *m_btnClose = nullptr;
    std::function<void()> m_reportHandler;
    bool m_showingStoreRow = false;
};
