// The yardstick of the start-up time: an empty Qt 6 window and nothing else.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(400, 300);
    window.show();
    return application.exec();
}
