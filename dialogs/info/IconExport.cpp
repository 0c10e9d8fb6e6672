// Build-time tool: writes the program icon into a hicolor theme tree.
// Usage: morvane_icon_export THEME_DIR SIZE...
// Each SIZE becomes THEME_DIR/SIZExSIZE/apps/morvane.png.

#include "dialogs/info/MorvaneIconDrawing.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The build runs without a display; the icon only needs fonts and a painter.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: morvane_icon_export THEME_DIR SIZE...\n");
        return 2;
    }
    const QDir theme(arguments.first());
    for (const QString &sizeText : arguments.mid(1)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + QStringLiteral("/morvane.png"));
        if (!theme.mkpath(folder) || !MorvaneIconPixmap(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
