#pragma once

#include <QImage>

namespace tovren::test {

// Whether the picture was drawn somewhere in the image unscaled: every opaque pixel of it found at
// one place. Its translucent edge may blend with whatever lies below and is not compared.
bool containsPicture(const QImage& image, const QImage& picture);

} // namespace tovren::test
