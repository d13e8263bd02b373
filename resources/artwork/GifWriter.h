#pragma once

class QImage;
class QString;

namespace tovren::artwork {

// Writes the image as a GIF file, which Qt reads but cannot write. The picture is reduced to at most
// 256 colours and stored with the plainest LZW stream a reader accepts: every pixel one code, the
// table cleared before it would widen the codes. Such files are larger than compressed ones, which
// does not matter for the few small pictures of an installation. Alpha is not kept.
bool writeGif(const QImage& image, const QString& fileName);

} // namespace tovren::artwork
