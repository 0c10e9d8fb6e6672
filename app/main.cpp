#include "app/AfterFirstPaint.h"
#include "app/MorvaneProgram.h"
#include "app/fMain.h"
#include "common/FileSizeSignal.h"
#include "dialogs/info/MorvaneIcon.h"
#include "dialogs/shared/AccessibleTree.h"

#include <QApplication>
#ifdef MORVANE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <future>
#endif

int main(int argc, char *argv[])
{
    Morvane::IgnoreFileSizeSignal();
#ifdef MORVANE_FONTCONFIG
    // The font configuration takes a good part of the start-up time to read;
    // it is read on a second thread while the application object is set up,
    // and the window's first text then finds it ready.
    auto fontConfiguration = std::async(std::launch::async, [] { FcInit(); });
    QApplication application(argc, argv);
    fontConfiguration.wait();
#else
    QApplication application(argc, argv);
#endif
    // The application title; windows without a caption of their own show it.
    QApplication::setApplicationName(QStringLiteral("Morvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("morvane"));
    ShapeAccessibleTree();
    MorvaneProgram program;
    // The window icon once the window has painted: reading its pictures wakes
    // the image plugins, and its large sizes cost the window system a third of
    // a megabyte; the window manager shows it as soon as it arrives.
    AfterFirstPaint(&program.MainForm(), [] { QApplication::setWindowIcon(MorvaneIcon()); });
    program.MainForm().show();
    return application.exec();
}
