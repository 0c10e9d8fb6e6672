#include "app/fMain.h"
#include "common/uCommon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The application title; windows without a caption of their own show it.
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    TfrmMain mainForm;
    SetMainForm(&mainForm);
    mainForm.show();
    return application.exec();
}
