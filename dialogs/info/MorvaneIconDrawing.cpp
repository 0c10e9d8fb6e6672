/*
 * Paints the icon into a transparent square pixmap: a rounded tile, then a large italic letter,
 * then a smaller upright digit at the upper right, every measure scaled from size.
 */
#include "dialogs/info/MorvaneIconDrawing.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

QPixmap MorvaneIconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // At size 32 the tile spans 0.5 to 31.5 with a 1-pixel pen, so its stroke covers pixels 0 to
    // 31, and the corners round by 5.76.
    const QRectF tile(0.5, 0.5, size - 1.0, size - 1.0);
    painter.setPen(QPen(QColor(0x5a, 0x00, 0x00), size / 32.0));
    painter.setBrush(QColor(0x80, 0x00, 0x00)); // the pages' default maroon
    painter.drawRoundedRect(tile, size * 0.18, size * 0.18);

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setItalic(true);
    font.setBold(true);
    font.setPixelSize(qRound(size * 0.62));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(size * 0.06, size * 0.16, size * 0.58, size * 0.74), Qt::AlignCenter, QStringLiteral("x"));

    font.setItalic(false);
    font.setPixelSize(qRound(size * 0.36));
    painter.setFont(font);
    painter.setPen(QColor(0xff, 0xd7, 0x5e));
    painter.drawText(QRectF(size * 0.56, size * 0.10, size * 0.34, size * 0.40), Qt::AlignCenter, QStringLiteral("2"));
    return pixmap;
}
