#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace tovren::test {

// Pixel probes over a rendered picture: where something was painted and how much of one colour.
class ImageProbe
{
public:
    // The bounding rectangle of every pixel that is not the background; invalid when there is none.
    static QRect inkOf(const QImage& image, const QColor& background);
    // The pixels of exactly that colour within area (the whole image when area is null).
    static int count(const QImage& image, const QColor& colour, const QRect& area = QRect());
    // How far two colours stand apart for a reader, as the web's accessibility guidelines measure it:
    // 1 for equal colours up to 21 for black on white; text reads well from 4.5 on.
    static double contrast(const QColor& a, const QColor& b);
};

} // namespace tovren::test
