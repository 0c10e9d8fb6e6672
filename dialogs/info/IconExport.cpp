// Build-time tool: writes the program icon into a hicolor theme tree, or into
// one Windows icon file.
// Usage: morvane_icon_export THEME_DIR SIZE...
//        morvane_icon_export --ico FILE SIZE...
// Each SIZE becomes THEME_DIR/SIZExSIZE/apps/morvane.png, or one picture of FILE.

#include "dialogs/info/MorvaneIconDrawing.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QSaveFile>
#include <QtEndian>

#include <cstdio>

namespace {

template <typename Number>
void Append(QByteArray &bytes, Number value)
{
    const Number little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

// An icon file holds a directory of pictures; each picture here is a PNG (as
// Windows reads them since Vista), up to 256 pixels. Qt's own icon writer
// writes one picture per file, so the directory is written here.
bool WriteIco(const QString &path, const QList<int> &sizes)
{
    QList<QByteArray> pictures;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        if (size > 256 || !buffer.open(QIODevice::WriteOnly) || !MorvaneIconPixmap(size).save(&buffer, "PNG"))
            return false;
        pictures.append(png);
    }
    QByteArray ico;
    Append<quint16>(ico, 0); // reserved
    Append<quint16>(ico, 1); // an icon, not a cursor
    Append<quint16>(ico, quint16(sizes.size()));
    quint32 offset = quint32(6 + 16 * sizes.size());
    for (qsizetype at = 0; at < sizes.size(); ++at) {
        const quint8 side = quint8(sizes[at] == 256 ? 0 : sizes[at]); // 0 stands for 256
        Append<quint8>(ico, side);
        Append<quint8>(ico, side);
        Append<quint8>(ico, 0);   // no palette
        Append<quint8>(ico, 0);   // reserved
        Append<quint16>(ico, 1);  // colour planes
        Append<quint16>(ico, 32); // bits per pixel
        Append<quint32>(ico, quint32(pictures[at].size()));
        Append<quint32>(ico, offset);
        offset += quint32(pictures[at].size());
    }
    for (const QByteArray &picture : pictures)
        ico.append(picture);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // The build runs without a display; the icon only needs fonts and a painter.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QGuiApplication::arguments().mid(1);
    const bool ico = !arguments.isEmpty() && arguments.first() == QStringLiteral("--ico");
    if (ico)
        arguments.removeFirst();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: morvane_icon_export THEME_DIR SIZE...\n"
                             "       morvane_icon_export --ico FILE SIZE...\n");
        return 2;
    }
    QList<int> sizes;
    for (const QString &sizeText : arguments.mid(1)) {
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(sizeText));
            return 2;
        }
        sizes.append(size);
    }
    if (ico) {
        if (!WriteIco(arguments.first(), sizes)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.first()));
            return 1;
        }
        return 0;
    }
    const QDir theme(arguments.first());
    for (const int size : sizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString path = theme.filePath(folder + QStringLiteral("/morvane.png"));
        if (!theme.mkpath(folder) || !MorvaneIconPixmap(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
