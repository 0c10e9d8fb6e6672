#include "dialogs/info/MorvaneIcon.h"

#include <QDir>
#include <QIcon>

QIcon MorvaneIcon()
{
    // One folder per size, "16x16" and so on. QIcon reads every file as soon as
    // it is added, so the program asks for the icon only once its window has
    // painted.
    const QDir theme(QStringLiteral(":/icons/hicolor"));
    QIcon icon;
    for (const QString &folder : theme.entryList(QDir::Dirs)) {
        const int size = folder.section(QLatin1Char('x'), 0, 0).toInt();
        icon.addFile(theme.filePath(folder + QStringLiteral("/apps/morvane.png")), QSize(size, size));
    }
    return icon;
}
