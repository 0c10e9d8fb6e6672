#include "dialogs/info/MorvaneIcon.h"

#include <QDir>
#include <QIcon>
#include <QIconEngine>

namespace {

// The icon files, one folder per size ("16x16" and so on).
const QString ThemeFolder = QStringLiteral(":/icons/hicolor");

QList<QSize> FileSizes()
{
    QList<QSize> sizes;
    for (const QString &folder : QDir(ThemeFolder).entryList(QDir::Dirs)) {
        const int size = folder.section(QLatin1Char('x'), 0, 0).toInt();
        sizes.append(QSize(size, size));
    }
    return sizes;
}

// QIcon decodes every file as soon as it is added; this engine leaves the files
// alone until a picture of the icon is first wanted, which on some platforms is
// never during start-up.
class DeferredFileIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return files().pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        files().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return files().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return FileSizes(); }
    QIconEngine *clone() const override { return new DeferredFileIconEngine(*this); }

private:
    const QIcon &files()
    {
        if (m_files.isNull()) {
            for (const QSize &size : FileSizes())
                m_files.addFile(QStringLiteral("%1/%2x%2/apps/morvane.png").arg(ThemeFolder).arg(size.width()), size);
        }
        return m_files;
    }

    QIcon m_files;
};

} // namespace

QIcon MorvaneIcon()
{
    return QIcon(new DeferredFileIconEngine);
}
