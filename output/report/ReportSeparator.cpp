/*
 * Builds the separator's white-to-grey gradient across a bar's width, and renders it into a small
 * PNG for formats that need a picture.
 */
#include "output/report/ReportSeparator.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

QLinearGradient SeparatorGradient(const QRectF &bar)
{
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0x80, 0x80, 0x80));
    return gradient;
}

QByteArray SeparatorPng()
{
    QImage image(SeparatorPngWidth, SeparatorPngHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    // The gradient spans the image's width, so each of the 128 columns gets its own shade.
    painter.fillRect(image.rect(), SeparatorGradient(image.rect()));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    // The PNG is written into the byte array through the buffer.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}
