#pragma once
// "Help Index": hands the help document that lies beside the program file to
// the desktop shell.

#include <QString>

// "Morvane.chm" (compiled HTML help) where the build compiled it (Windows),
// else the document "Morvane.html".
QString HelpFileName();
// programFolder + "/" + HelpFileName().
QString HelpFilePath(const QString &programFolder);

class QWidget;

// Opens the help document of the folder of the running program file (never the
// working directory), or says "Help file is missing" over parent.
void OpenHelpIndex(QWidget *parent);
// The same for another folder.
void OpenHelpIndex(QWidget *parent, const QString &programFolder);
