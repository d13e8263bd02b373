/*
 * Slides the picture over each position in the image where it fits whole, and compares pixels
 * until one position matches or none is left.
 */
#include "tests/support/PictureSearch.h"

namespace tovren::test {

namespace {

bool drawnAt(const QImage& image, const QImage& picture, int left, int top)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb wanted = picture.pixel(x, y);
            if (qAlpha(wanted) == 255 && image.pixel(left + x, top + y) != wanted)
                return false;
        }
    }
    return true;
}

} // namespace

bool containsPicture(const QImage& image, const QImage& picture)
{
    // One common format makes the raw pixel values comparable.
    const QImage drawn = image.convertToFormat(QImage::Format_ARGB32);
    const QImage wanted = picture.convertToFormat(QImage::Format_ARGB32);
    if (wanted.isNull())
        return false;
    // A picture 10 high in an image 12 high is tried at tops 0, 1 and 2; a larger picture never
    // matches.
    for (int top = 0; top + wanted.height() <= drawn.height(); ++top) {
        for (int left = 0; left + wanted.width() <= drawn.width(); ++left) {
            if (drawnAt(drawn, wanted, left, top))
                return true;
        }
    }
    return false;
}

} // namespace tovren::test
