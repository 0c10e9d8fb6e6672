#pragma once
// "Help Index": hands the help document that lies beside the program file to
// the desktop shell.

#include <QString>

// "Morvane.chm" (compiled HTML help) where the build compiled it (Windows),
// else the document "Morvane.html".
QString HelpFileName();
// programFolder + "/" + HelpFileName().
QString HelpFilePath(const QString &programFolder);

// Opens the help document of the folder of the running program file (never the
// working directory), or says "Help file is missing".
void OpenHelpIndex();
// The same for another folder.
void OpenHelpIndex(const QString &programFolder);
