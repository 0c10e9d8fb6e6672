#pragma once
// The main window: the problem-kind and decimal-places selectors, the eleven
// pages with their input fields and live results, and the commands that act on
// the page on display. app/ sits on top of common/, solvers/ and output/.

#include "app/PageControls.h"
#include "common/uColors.h"
#include "solvers/Solvers.h"

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QKeyEvent;
class QPushButton;
class QStackedWidget;
class SelectorBox;

class TfrmMain : public QWidget {
public:
    explicit TfrmMain(QWidget *parent = nullptr);

    // Commands of the other windows, set by whoever creates them. Each runs when
    // its button is clicked (onInfo: btnInfo, onShowList: btnList, onAddEquation:
    // spbAddEquation, onChangeColors: spbChangeColors); an exception it throws goes
    // to the general error report. A command ends with FocusFirstField itself
    // where its feature asks for it. An unset command does nothing.
    std::function<void()> onAddEquation;
    std::function<void()> onShowList;
    std::function<void()> onInfo;
    std::function<void()> onChangeColors;

    // The page on display, in the page container's order, and its kind.
    int PageIndex() const;
    Morvane::Kind CurrentKind() const;
    // The text of a page control, a field or a selector, found by its name.
    QString ControlText(const QString &objectName) const;
    // The number format of every result: the decimal-places selector's text.
    QString DecimalPattern() const;
    // Turns to the page of the kind chosen in cmbListOfEquations (nothing when none is chosen).
    void ShowSelectedPage();
    // Focus to input field 1 of the page on display, its whole text selected.
    void FocusFirstField();
    // Every input field of the page on display holds some text.
    bool PageInputsFilled() const;

    // The text colour of the 61 page labels and the background of the page area.
    void ApplyTextColor(ColorValue color);
    ColorValue TextColor() const;
    void SetBackgroundColor(ColorValue color);
    ColorValue BackgroundColor() const;

    // The result body of the kind, read from its page's controls as they show now.
    QStringList BuildResultBody(Morvane::Kind kind) const;

    void btnClearFieldsClick();
    void btnSaveToTXTClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildBands();
    void BuildPages();
    SelectorBox *AddSelector(QWidget *band, const QString &name, const QRect &geometry, const QStringList &entries);

    std::vector<std::string> ResultBodyLines(Morvane::Kind kind) const;
    void SaveResultToTxt(Morvane::Kind kind);
    void PageFieldChange(int pageIndex);
    void ApplyWrites(const PageControls &page, const std::vector<Morvane::Write> &writes);
    static void SetResultAreaVisible(const PageControls &page, bool visible);
    void cmbDecimalPlacesChange();
    void ntbMainNotebookClick();
    bool FormShortCut(const QKeyEvent &key);
    static void RunCommand(const std::function<void()> &command);

    SelectorBox *m_cmbListOfEquations = nullptr;
    SelectorBox *m_cmbDecimalPlaces = nullptr;
    QStackedWidget *m_ntbMainNotebook = nullptr;
    QPushButton *m_btnClearFields = nullptr;
    QPushButton *m_btnSaveToTXT = nullptr;
    std::vector<PageControls> m_pages;           // by page index
    QHash<QString, QWidget *> m_pageControls;    // every named control of the pages
};
