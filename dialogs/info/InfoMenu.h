#pragma once
// The info menu `pumInfoMenu` of the main window's "Info" button.

#include <functional>

class QMenu;
class QWidget;

// Entries "&Help Index", "Check for &Updates" and "&About Program", with their
// icons and a separator between each two, calling the given handlers.
QMenu *CreateInfoMenu(QWidget *parent, std::function<void()> helpIndex, std::function<void()> checkForUpdates,
                      std::function<void()> aboutProgram);
