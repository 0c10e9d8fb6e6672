/*
 * Builds the help document's path from a program folder and opens it through the shell only when
 * that path is a file, else shows an error over parent.
 */
#include "dialogs/info/HelpIndex.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShellOpen.h"


#include <QCoreApplication>
#include <QFileInfo>

QString HelpFileName()
{
    return QStringLiteral(MORVANE_HELP_FILE_NAME);
}

QString HelpFilePath(const QString &programFolder)
{
    return programFolder + QLatin1Char('/') + HelpFileName();
}

void OpenHelpIndex(QWidget *parent)
{
    OpenHelpIndex(parent, QCoreApplication::applicationDirPath());
}

void OpenHelpIndex(QWidget *parent, const QString &programFolder)
{
    // An empty programFolder gives a path of "/" followed by the file name.
    const QString path = HelpFilePath(programFolder);
    // A link counts when its target exists.
    if (QFileInfo(path).isFile())
        ShellOpen(path);
    else
        ShowCenteredMessage(parent, QStringLiteral("Help file is missing"), TMsgDlgType::mtError, mbOK);
}
