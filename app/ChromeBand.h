#pragma once
// A band of the main window (the selectors and buttons above and below the
// page). It is chrome: it and its controls take the desktop's colours, not the
// page colours the main window holds, and follow a change of desktop theme.

#include <QWidget>

class ChromeBand : public QWidget {
public:
    explicit ChromeBand(QWidget *window);

protected:
    bool event(QEvent *event) override;

private:
    void TakeDesktopColours();
};
