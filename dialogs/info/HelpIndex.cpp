#include "dialogs/info/HelpIndex.h"
#include "dialogs/shared/MessageBoxes.h"
#include "dialogs/shared/ShellOpen.h"


#include <QCoreApplication>
#include <QFileInfo>

QString HelpFilePath(const QString &programFolder)
{
    return programFolder + QStringLiteral("/Morvane.html");
}

void OpenHelpIndex(QWidget *parent)
{
    OpenHelpIndex(parent, QCoreApplication::applicationDirPath());
}

void OpenHelpIndex(QWidget *parent, const QString &programFolder)
{
    const QString path = HelpFilePath(programFolder);
    // A link counts when its target exists.
    if (QFileInfo(path).isFile())
        ShellOpen(path);
    else
        ShowCenteredMessage(parent, QStringLiteral("Help file is missing"), TMsgDlgType::mtError, mbOK);
}
