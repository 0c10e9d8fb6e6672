#include "dialogs/info/MorvaneIcon.h"

#include "dialogs/info/DeferredIcon.h"

#include <QDir>

QIcon MorvaneIcon()
{
    // QIcon decodes every file as soon as it is added, so the files are added
    // only when a picture of the icon is first wanted: on some platforms never
    // during start-up. One folder per size, "16x16" and so on.
    return DeferredIcon([] {
        const QDir theme(QStringLiteral(":/icons/hicolor"));
        QIcon icon;
        for (const QString &folder : theme.entryList(QDir::Dirs)) {
            const int size = folder.section(QLatin1Char('x'), 0, 0).toInt();
            icon.addFile(theme.filePath(folder + QStringLiteral("/apps/morvane.png")), QSize(size, size));
        }
        return icon;
    });
}
