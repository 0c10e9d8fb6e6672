#pragma once
// The pages of the main window, one for each kind, one on display at a time. A
// page is built when it is first wanted; a change of one of its input fields
// solves it and shows the solver's writes on its controls, or no answer at all
// when an error ends the solving; its labels take the window's text colour.
// Whoever follows the page on display (the graph window) hears of every solving
// of it and of every turn to another page.

#include "app/PageControls.h"
#include "common/uColorValue.h"
#include "solvers/Solvers.h"

#include <QHash>
#include <QStackedWidget>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class PageStack : public QStackedWidget {
public:
    // decimalPattern gives the number format of every result when a page is solved.
    PageStack(QWidget *parent, std::function<QString()> decimalPattern);

    // What runs after the page on display is solved and after a turn to
    // another page; and what a page's "Show graph" entry runs.
    void SetPageChangeHandler(std::function<void()> handler) { m_pageChanged = std::move(handler); }
    void SetShowGraphHandler(std::function<void()> handler) { m_showGraph = std::move(handler); }

    Morvane::Kind CurrentKind() const;
    // Turns to the kind's page.
    void ShowKind(Morvane::Kind kind);
    // A control of the pages by its name (nullptr when there is none); its
    // page is built if it was not yet.
    QWidget *Control(const QString &objectName) const;

    // Focus to input field 1 of the page on display, its whole text selected.
    void FocusFirstField();
    // Every input field of the page on display holds some text.
    bool InputsFilled() const;
    // The texts of the input fields of the page on display, in their order.
    Morvane::FieldTexts InputTexts() const;
    // The decimal separator the pages read and write: the regional one.
    static QString DecimalSeparator();
    // Empties the input fields of the page on display, each emptying solving
    // the page again; an inverse page shows its result caption again.
    void ClearInputs();
    // Solves the page on display again (the decimal pattern changed).
    void Recalculate();

    // The result body of the kind, read from its page's controls as they show now.
    std::vector<std::string> ResultBodyLines(Morvane::Kind kind) const;
    QStringList ResultBody(Morvane::Kind kind) const;

    // The colour of every page label, also of the pages still to be built.
    void SetTextColor(ColorValue color);
    ColorValue TextColor() const { return m_textColor; }

private:
    const PageControls &Page(int pageIndex) const;
    Morvane::FieldTexts InputTexts(int pageIndex) const;
    void SolvePage(int pageIndex);
    void ApplyWrites(const PageControls &page, const std::vector<Morvane::Write> &writes);
    static void SetLabelColor(const PageControls &page, ColorValue color);
    // Every result control as at program start: no answer, the result area shown.
    void ShowDesignedResults(const PageControls &page);
    static void SetResultAreaVisible(const PageControls &page, bool visible);

    std::function<QString()> m_decimalPattern;
    std::function<void()> m_pageChanged;
    std::function<void()> m_showGraph;
    // By page index; a page's controls are built on first use, through Page().
    mutable std::vector<PageControls> m_pages;
    mutable QHash<QString, QWidget *> m_controls; // every named control of the built pages
    ColorValue m_textColor = clWhite;
};
