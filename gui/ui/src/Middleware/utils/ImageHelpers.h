#pragma once

#include <QByteArray>
#include <QIcon>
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

// The icon of a picture file (mostly a resource), read once for the program: each later call hands
// out the same icon. An icon made anew on every call would read its file again and leave another
// copy of its pixmaps in Qt's pixmap cache with each soft key or list set up, and a key set again
// with it would not count as unchanged. GUI thread only; the icons are let go with the application,
// before the pixmaps they hold would outlive it.
QIcon sharedIcon(const QString& path);

} // namespace tovren::Quorvel
