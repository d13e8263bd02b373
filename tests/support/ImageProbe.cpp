#include "tests/support/ImageProbe.h"

namespace tovren::test {

QRect ImageProbe::inkOf(const QImage& image, const QColor& background)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

int ImageProbe::count(const QImage& image, const QColor& colour, const QRect& area)
{
    const QRect probed = area.isNull() ? image.rect() : area & image.rect();
    int n = 0;
    for (int y = probed.top(); y <= probed.bottom(); ++y)
        for (int x = probed.left(); x <= probed.right(); ++x)
            n += QColor(image.pixel(x, y)) == colour;
    return n;
}

} // namespace tovren::test
