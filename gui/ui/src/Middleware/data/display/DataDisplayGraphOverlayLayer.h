#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QVector>

#include <functional>

class QPainter;

namespace tovren::Quorvel::data {

// The graph's fixed overlays (grid, time axis, limit lines and their labels) drawn once into a
// transparent picture and laid over each live frame from it: drawing them again for every frame
// cost more than the frame's curves, and a frame that repaints a few rectangles lays only those.
class DataDisplayGraphOverlayLayer
{
public:
    // Everything the fixed overlays are drawn from; any difference draws them again.
    struct Key
    {
        QSize size;
        qreal dotsPerInchX = 0.0;
        qreal dotsPerInchY = 0.0;
        QFont font;
        QVector<const void*> painters;
        QVector<bool> drawEnabled;
        int recordingMode = -1;
        int maxYValue = 0;
        int bottomMargin = 0;
        double yScale = 0.0;
        double plotWidth = 0.0;
        double plotHeight = 0.0;
        QVector<bool> shown;
        QVector<QHash<int, double>> singleLimits;
        QVector<QHash<int, double>> crashLimits;
        bool operator==(const Key& other) const;
    };

    // Lays the overlays over the region where they have ink, drawn by paint first when the key changed.
    void draw(QPainter& painter, const QRegion& region, const Key& key, const std::function<void(QPainter&)>& paint);

    // Whether the layer holds the overlays drawn for the key, and the picture it holds.
    bool holds(const Key& key) const { return m_valid && key == m_key; }
    const QImage& image() const { return m_image; }
    // Where the picture last drawn has ink: every pixel that is not fully transparent lies inside.
    const QRegion& ink() const { return m_ink; }

private:
    // Most of the picture is transparent, and laying transparent pixels changes nothing: the
    // picture is laid only where it has ink, in a few rectangles.
    static QRegion inkOf(const QImage& image);

    QImage m_image;
    QRegion m_ink;
    Key m_key;
    bool m_valid = false;
};

} // namespace tovren::Quorvel::data
