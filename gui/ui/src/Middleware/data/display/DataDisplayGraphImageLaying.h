#pragma once

class QImage;
class QPainter;
class QPoint;
class QRect;

namespace tovren::Quorvel::data {

// Lays parts of kept pictures onto a painter one rectangle at a time, for as long as it lives.
// Under a clip of several rectangles (a paint event's region) an image is laid span by span
// through the clip, which costs more than its pixels; clipped to its own rectangle it is laid row
// by row straight. A painter that carries a clip of its caller's keeps it, and a clip set here is
// dropped at the end.
class DataDisplayGraphImageLaying
{
public:
    explicit DataDisplayGraphImageLaying(QPainter& painter);
    ~DataDisplayGraphImageLaying();
    DataDisplayGraphImageLaying(const DataDisplayGraphImageLaying&) = delete;
    DataDisplayGraphImageLaying& operator=(const DataDisplayGraphImageLaying&) = delete;

    // The image's pixels from source on laid over target.
    void lay(const QRect& target, const QImage& image, const QPoint& source);

private:
    QPainter& m_painter;
    bool m_ownClip = false;
};

} // namespace tovren::Quorvel::data
