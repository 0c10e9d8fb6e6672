#pragma once
// The main window's commands, one row each: its words, its button in a band
// (when it has one), its key, when it may run and what it runs. The window
// makes an action of every row, and the buttons and the keys all act through
// those actions, so a new command is one row here.

#include <QKeyCombination>
#include <QRect>
#include <optional>
#include <span>

class QIcon;
class TfrmMain;

// A command's button. The position is in the window's client area, and the
// band the button lies in follows from it. No button takes the focus: the "&"
// letter of a caption and the key of a picture button reach them from the keyboard.
struct CommandButton {
    QRect geometry;
    QIcon (*picture)() = nullptr; // picture buttons only
    QKeyCombination key = {};     // picture buttons only
};

struct MainCommand {
    const char *name;       // the button's objectName
    const char *caption;    // a button's text, empty for a picture button
    const char *hint;       // shown when the mouse rests on the button
    const char *spokenName; // what assistive technology calls the button
    std::optional<CommandButton> button;
    // With Ctrl anywhere in the window, before the focused field gets it;
    // Shift and Alt are not looked at.
    Qt::Key controlKey = Qt::Key_unknown;
    bool (*enabled)(const TfrmMain &) = nullptr; // none: always
    void (TfrmMain::*run)() = nullptr;
};

std::span<const MainCommand> MainCommands();
