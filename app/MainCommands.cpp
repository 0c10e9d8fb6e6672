/*
 * Holds the table of the main window's commands and hands it out as a span. Each row gives the
 * button name and wording, an optional band button, an optional Ctrl key, an optional enabled test
 * and the TfrmMain member it runs.
 */
#include "app/MainCommands.h"

#include "app/ButtonPictures.h"
#include "app/fMain.h"
#include "solvers/plot/PlotDescription.h"

namespace {
bool PageHasGraph(const TfrmMain &window)
{
    // The enabled test of ShowGraph: the kind of the current page decides it.
    return Morvane::HasGraph(window.CurrentKind());
}

// Designated initialisers leave any omitted field at its default: no picture, no key, controlKey
// Key_unknown and a null enabled test.
const MainCommand Commands[] = {
    {.name = "spbAddEquation",
     .caption = "",
     .hint = "Add equation to the list",
     .spokenName = "Add equation to the list",
     .button = CommandButton{.geometry = {271, 14, 23, 22}, .picture = AddEquationPicture, .key = Qt::ALT | Qt::Key_A},
     .run = &TfrmMain::spbAddEquationClick},
    {.name = "btnList",
     .caption = "&List",
     .hint = "List of the Equations",
     .spokenName = "List of equations",
     .button = CommandButton{.geometry = {327, 13, 100, 25}},
     .run = &TfrmMain::btnListClick},
    {.name = "btnInfo",
     .caption = "&Info",
     .hint = "Information about the program",
     .spokenName = "Information about the program",
     .button = CommandButton{.geometry = {433, 13, 100, 25}},
     .run = &TfrmMain::btnInfoClick},
    {.name = "spbChangeColors",
     .caption = "",
     .hint = "Change colors",
     .spokenName = "Change colors",
     .button =
         CommandButton{.geometry = {271, 321, 23, 22}, .picture = ChangeColorsPicture, .key = Qt::ALT | Qt::Key_O},
     .run = &TfrmMain::spbChangeColorsClick},
    {.name = "btnClearFields",
     .caption = "&Clear",
     .hint = "Clear all fields (Ctrl+D)",
     .spokenName = "Clear all fields",
     .button = CommandButton{.geometry = {327, 320, 100, 25}},
     .controlKey = Qt::Key_D,
     .run = &TfrmMain::btnClearFieldsClick},
    {.name = "btnSaveToTXT",
     .caption = "&Save to TXT",
     .hint = "Save equation to a text file (Ctrl+S)",
     .spokenName = "Save to TXT file",
     .button = CommandButton{.geometry = {433, 320, 100, 25}},
     .controlKey = Qt::Key_S,
     .run = &TfrmMain::btnSaveToTXTClick},
    {.name = "ShowGraph",
     .caption = "Show graph",
     .hint = "",
     .spokenName = "",
     .button = std::nullopt, // the key alone
     .controlKey = Qt::Key_G,
     .enabled = PageHasGraph,
     .run = &TfrmMain::ShowGraph},
};
} // namespace

std::span<const MainCommand> MainCommands()
{
    // The array has static storage, so the span over all its rows stays valid for the whole run.
    return Commands;
}
