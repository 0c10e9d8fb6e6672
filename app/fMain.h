#pragma once
// The main window: the problem-kind and decimal-places selectors, the eleven
// pages with their input fields and live results, and the commands that act on
// the page on display, with the settings kept between runs and the buttons that
// open the program's other windows. app/ sits on top of common/, solvers/,
// output/ and dialogs/.

#include "app/PageControls.h"
#include "app/settings/MainWindowSettingsTarget.h"
#include "common/uColors.h"
#include "solvers/Solvers.h"

#include <QHash>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QCloseEvent;
class QKeyEvent;
class QMenu;
class QMoveEvent;
class QPushButton;
class QStackedWidget;
class ProgramWindows;
class SelectorBox;
class UpdateCheck;

class TfrmMain : public QWidget, public Morvane::MainWindowSettingsTarget {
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

    // The page on display, in the page container's order, and its kind.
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
    // Focus to input field 1 of the page on display, its whole text selected.
    void FocusFirstField();
    // Every input field of the page on display holds some text.
    bool PageInputsFilled() const;

    // The text colour of the 61 page labels and the background of the page area.
    void ApplyTextColor(ColorValue color) override;
    ColorValue TextColor() const override;
    void SetBackgroundColor(ColorValue color) override;
    ColorValue BackgroundColor() const override;

    // What the settings read and set: outer frame position and size, selector entries.
    QSize OuterSize() const override;
    QSize ScreenSize() const override;
    QList<QRect> ScreenAreas() const override;
    int TitleBarHeight() const override;
    int Top() const override;
    void SetTop(int top) override;
    int Left() const override;
    void SetLeft(int left) override;
    int SelectedEquation() const override;
    void SetSelectedEquation(int index) override;
    int DecimalPlaces() const override;
    void SetDecimalPlaces(int index) override;

    // The result body of the kind, read from its page's controls as they show now.
    QStringList BuildResultBody(Morvane::Kind kind) const;

    void btnClearFieldsClick();
    void btnSaveToTXTClick();
    void spbAddEquationClick();
    void btnListClick();
    void btnInfoClick();
    void spbChangeColorsClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void BuildBands();
    void BuildPages();
    const PageControls &Page(int pageIndex) const;
    static void SetLabelColor(const PageControls &page, ColorValue color);
    SelectorBox *AddSelector(QWidget *band, const QString &name, const QRect &geometry, const QStringList &entries);

    std::vector<std::string> ResultBodyLines(Morvane::Kind kind) const;
    void RunPageCommand(const std::function<void()> &command);
    void SaveResultToTxt(Morvane::Kind kind);
    bool FormClose();
    void pmiHelpIndexClick();
    void pmiCheckforUpdatesClick();
    void pmiAboutProgramClick();
    void PageFieldChange(int pageIndex);
    void ApplyWrites(const PageControls &page, const std::vector<Morvane::Write> &writes);
    static void SetResultAreaVisible(const PageControls &page, bool visible);
    void cmbDecimalPlacesChange();
    void ntbMainNotebookClick();
    bool FormShortCut(const QKeyEvent &key);

    SelectorBox *m_cmbListOfEquations = nullptr;
    SelectorBox *m_cmbDecimalPlaces = nullptr;
    QStackedWidget *m_ntbMainNotebook = nullptr;
    QPushButton *m_btnClearFields = nullptr;
    QPushButton *m_btnSaveToTXT = nullptr;
    QMenu *m_pumInfoMenu = nullptr;
    mutable QSize m_assumedOuterSize; // the outer size the start position was computed with
    // By page index; a page's controls are built on first use, through Page().
    mutable std::vector<PageControls> m_pages;
    mutable QHash<QString, QWidget *> m_pageControls; // every named control of the built pages
    ColorValue m_textColor = clWhite;
    std::unique_ptr<UpdateCheck> m_updateCheck;  // made on first use, then kept for the run so its cookies last
    ProgramWindows *m_windows = nullptr;
};
