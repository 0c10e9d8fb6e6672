#pragma once
// The program's four windows, created once in their start order (main window,
// About box, colours dialog, list window) and wired together. They live until
// the program object is destroyed, which must happen while the application runs.

#include <memory>

class TfrmAbout;
class TfrmColor;
class TfrmListOfEquations;
class TfrmMain;

class MorvaneProgram {
public:
    MorvaneProgram();
    ~MorvaneProgram();

    TfrmMain &MainForm() { return *m_main; }
    TfrmListOfEquations &ListWindow() { return *m_list; }

private:
    void btnReportClick();

    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmAbout> m_about;
    std::unique_ptr<TfrmColor> m_colors;
    std::unique_ptr<TfrmListOfEquations> m_list;
};
