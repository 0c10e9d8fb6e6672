/*
 * Draws the icons of the two picture buttons in code. Each function paints its own 16-pixel
 * transparent pixmap and wraps it in a QIcon.
 */
#include "app/ButtonPictures.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {
constexpr int PictureSize = 16;

QPixmap EmptyPicture()
{
    QPixmap picture(PictureSize, PictureSize);
    picture.fill(Qt::transparent);
    return picture;
}
} // namespace

QIcon AddEquationPicture()
{
    QPixmap picture = EmptyPicture();
    QPainter painter(&picture);
    // The two bars cross at the centre of the square: the vertical bar covers x 6 to 9, leaving 6
    // pixels on each side.
    painter.fillRect(6, 2, 4, 12, QColor(0, 128, 0));
    painter.fillRect(2, 6, 12, 4, QColor(0, 128, 0));
    return QIcon(picture);
}

QIcon ChangeColorsPicture()
{
    QPixmap picture = EmptyPicture();
    QPainter painter(&picture);
    const QColor swatches[] = {QColor(128, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0), QColor(0, 128, 0)};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so swatch 3 lands at (8, 8), with one pixel
        // between boxes.
        const QRect box(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6);
        painter.fillRect(box, swatches[i]);
        painter.setPen(Qt::black);
        // The rectangle is shrunk by one so that the outline's right and bottom edges stay inside
        // the 6-pixel box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    return QIcon(picture);
}
