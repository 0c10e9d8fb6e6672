#pragma once
// The program: the main window, created and shown at start, and what its
// buttons open. The equation list opens right after the main window first paints;
// the list window, the About box, the colours dialog and the graph window are
// built when first wanted. This keeps them out of the start-up time; each is
// then kept for the run. The object must be destroyed while the application runs.

#include "app/ProgramWindows.h"
#include "common/list/uListStore.h"

#include <memory>

class TfrmMain;

class MorvaneProgram : public ProgramWindows {
public:
    MorvaneProgram();
    ~MorvaneProgram();

    TfrmMain &MainForm() { return *m_main; }

    // Both open the list first when it is not open (a failure at start is
    // tried again each time) and throw when that fails.
    TListStore &EquationList() override;
    TfrmListOfEquations &ListWindow() override;
    TfrmColor &ColorsDialog() override;
    TfrmAbout &AboutBox() override;
    TfrmGraph &GraphWindow() override;

    // For tests: how long opening the list waits for another program's lock.
    void UseListBusyTimeout(std::chrono::milliseconds timeout) { m_equationList.setBusyTimeout(timeout); }

private:
    void btnReportClick();

    std::unique_ptr<TfrmMain> m_main;
    TListStore m_equationList;
    std::unique_ptr<TfrmAbout> m_about;
    std::unique_ptr<TfrmColor> m_colors;
    std::unique_ptr<TfrmListOfEquations> m_listWindow;
    std::unique_ptr<TfrmGraph> m_graph;
};
