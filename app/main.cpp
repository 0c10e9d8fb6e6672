#include "app/MorvaneProgram.h"
#include "app/fMain.h"
#include "dialogs/info/MorvaneIcon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The application title; windows without a caption of their own show it.
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QApplication::setWindowIcon(MorvaneIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("morvane"));
    MorvaneProgram program;
    program.MainForm().show();
    return application.exec();
}
