#pragma once
// The main window: the two bands with the problem-kind and decimal-places
// selectors and the commands that act on the page on display, the stack of
// pages between them, the settings kept between runs and the buttons that open
// the program's other windows. The graph window, once open, follows the page
// on display. app/ sits on top of common/, solvers/, output/
// and dialogs/.

#include "common/settings/MainWindowSettings.h"
#include "output/colors/uColors.h"
#include "solvers/KindTable.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QCloseEvent;
class QKeyEvent;
class QMenu;
class QPushButton;
class PageStack;
class ProgramWindows;
class SelectorBox;
class TfrmGraph;
class UpdateCheck;

class TfrmMain : public QWidget {
public:
    // Builds the window with its designed values; FormCreate then loads the settings.
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Loads the settings and turns to the stored kind's page. A load error goes to
    // the general error report and ends the loading there.
    void FormCreate();
    // What the buttons open. Until it is attached, those buttons (add, list,
    // colours, About) must not be used.
    void AttachWindows(ProgramWindows &windows);
    // For tests: "Check for Updates" runs this check instead of one at the maker's address.
    void UseUpdateCheck(std::unique_ptr<UpdateCheck> check);

    // The page on display, in the page stack's order, and its kind.
    int PageIndex() const;
    Morvane::Kind CurrentKind() const;
    // The text of a page control, a field or a selector, found by its name.
    QString ControlText(const QString &objectName) const;
    // A control of the pages by its name (nullptr when there is none); its page
    // is built if it was not yet.
    QWidget *PageControl(const QString &objectName) const;
    // The number format of every result: the decimal-places selector's text.
    QString DecimalPattern() const;
    // Turns to the page of the kind chosen in cmbListOfEquations (nothing when none is chosen).
    void ShowSelectedPage();

    // The text colour of every page label and the background of the page area.
    void ApplyTextColor(ColorValue color);
    ColorValue TextColor() const;
    void SetBackgroundColor(ColorValue color);
    ColorValue BackgroundColor() const;

    // What the settings keep, as the window shows it now, with the sizes the
    // loading places it by; and applying them, which runs no selector's change
    // handler and recalculates nothing.
    Morvane::MainWindowSettings Settings() const;
    void ApplySettings(const Morvane::MainWindowSettings &settings);

    // The result body of the kind, read from its page's controls as they show now.
    QStringList BuildResultBody(Morvane::Kind kind) const;

    void btnClearFieldsClick();
    void btnSaveToTXTClick();
    void spbAddEquationClick();
    void btnListClick();
    void btnInfoClick();
    void spbChangeColorsClick();
    // Opens the graph window on the page on display; the keyboard stays with
    // the main window, so typing goes on. Asked for while it is open, it is
    // raised and takes the keyboard.
    void ShowGraph();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildBands();
    SelectorBox *AddSelector(QWidget *band, const QString &name, const QRect &geometry, const QStringList &entries);
    void CentreAgainWhenFramed(const Morvane::MainWindowSettings &loaded);
    // Focus to input field 1 of the page on display, its whole text selected.
    void FocusFirstField();

    void RunPageCommand(const std::function<void()> &command);
    // Shows the page on display in the graph window, when that is open.
    void FollowPageInGraph();
    void FormClose();
    void pmiHelpIndexClick();
    void pmiCheckforUpdatesClick();
    void pmiAboutProgramClick();
    void cmbDecimalPlacesChange();
    void ntbMainNotebookClick();
    bool FormShortCut(const QKeyEvent &key);

    SelectorBox *m_cmbListOfEquations = nullptr;
    SelectorBox *m_cmbDecimalPlaces = nullptr;
    PageStack *m_ntbMainNotebook = nullptr;
    QPushButton *m_btnClearFields = nullptr;
    QPushButton *m_btnSaveToTXT = nullptr;
    QMenu *m_pumInfoMenu = nullptr;
    std::unique_ptr<UpdateCheck> m_updateCheck; // made on first use, then kept for the run so its cookies last
    ProgramWindows *m_windows = nullptr;
    QPointer<TfrmGraph> m_graph; // the program's graph window once it has been opened
};
