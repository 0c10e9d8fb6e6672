#pragma once
// "Save to TXT": asks for a file name and writes the solved problem there as
// a text file, the file header and then the result body, in the kind's encoding.

#include "solvers/KindTable.h"

#include <string>
#include <vector>

class QWidget;

// Nothing when the user cancels the file dialog (parent: the dialog's owner).
// Throws std::runtime_error, as WriteWholeFile does, when the file cannot be
// written; a file already there is then left as it was.
void SaveResultToTxt(QWidget *parent, Morvane::Kind kind, const std::vector<std::string> &body);
