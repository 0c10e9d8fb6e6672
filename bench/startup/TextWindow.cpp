// A reference beside the empty window: a window that shows one line of text
// and nothing else. Its start pays what any text costs the first time (the
// font configuration, the font list and one font), which the empty window
// never does.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("One line of text"));
    window.setWindowTitle(QStringLiteral("Text"));
    window.resize(400, 300);
    window.show();
    return application.exec();
}
