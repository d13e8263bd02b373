#include "tests/support/ImageProbe.h"

#include <algorithm>
#include <cmath>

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

namespace {

// The relative luminance of an sRGB colour.
double luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double ImageProbe::contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

} // namespace tovren::test
