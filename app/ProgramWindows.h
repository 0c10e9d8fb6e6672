#pragma once
// What the main window's buttons open: the program's other windows and the
// equation list they share. Each window is built when it is first wanted and
// then kept for the whole run.

class TfrmAbout;
class TfrmColor;
class TfrmGraph;
class TfrmListOfEquations;
class TListStore;

class ProgramWindows {
public:
    // The list and its window open the list first if it is not open; they
    // throw when it cannot be opened.
    virtual TListStore &EquationList() = 0;
    virtual TfrmListOfEquations &ListWindow() = 0;
    virtual TfrmColor &ColorsDialog() = 0;
    virtual TfrmAbout &AboutBox() = 0;
    virtual TfrmGraph &GraphWindow() = 0;

protected:
    ~ProgramWindows() = default;
};
