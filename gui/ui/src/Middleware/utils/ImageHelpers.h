#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>

class QPainter;

namespace tovren::Quorvel {

// Draws the image into the box at (x, y) with the given opacity: as it is when it has the box's
// size, else scaled smoothly with its aspect ratio kept and centred. The painter's opacity is
// restored; nothing for a null image.
void drawImageScaledWithOpacity(QPainter* painter, const QImage& image, int x, int y, QSize size,
                                double opacity);

// A new transparent pixmap of width x height with the source drawn into it, scaled with its aspect
// ratio kept and centred, at the given opacity. A width or height below 1 takes the source's; both
// below 1 give a square of the source's larger side. A null source gives a null pixmap.
QPixmap scaledPixmapWithOpacity(const QPixmap& source, int width, int height, double opacity);

// The pixmap as PNG bytes; a picture of more than 8 bits depth whose PNG exceeds maxBytes is
// stored as JPG instead.
QByteArray pixmapToImageBytes(const QPixmap& pixmap, int maxBytes);

} // namespace tovren::Quorvel
