#include "gui/ui/src/Middleware/data/display/DataDisplayGraphOverlayLayer.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphImageLaying.h"
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace tovren::Quorvel::data {

namespace {

// The ink is gathered in bands of this many rows, and runs of inked columns closer than the gap
// are joined: a dashed line is one rectangle, and a band holding a line of one row is laid as a
// whole. Each rectangle laid costs more than the transparent pixels these take in.
constexpr int kInkBandRows = 8;
constexpr int kInkGap = 16;

} // namespace

QRegion DataDisplayGraphOverlayLayer::inkOf(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    QVector<QRect> rects;
    // The runs of the band above; a band with the same runs only makes their rectangles taller.
    QVector<QPair<int, int>> above;
    QVector<QPair<int, int>> runs;
    int aboveTop = 0;
    auto close = [&](int bottom) {
        for (const QPair<int, int>& run : above)
            rects << QRect(run.first, aboveTop, run.second - run.first, bottom - aboveTop);
    };
    QVector<char> inked(width);
    for (int top = 0; top < height; top += kInkBandRows) {
        const int bottom = std::min(height, top + kInkBandRows);
        std::fill(inked.begin(), inked.end(), char(0));
        for (int y = top; y < bottom; ++y) {
            // Premultiplied: a transparent pixel is all zero, and only such a pixel leaves the
            // picture under it as it is.
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < width; ++x)
                inked[x] |= char(line[x] != 0);
        }
        runs.clear();
        int x = 0;
        while (x < width) {
            while (x < width && !inked[x])
                ++x;
            if (x == width)
                break;
            const int first = x;
            int end = x;
            for (;;) {
                while (x < width && inked[x])
                    ++x;
                end = x;
                while (x < width && !inked[x])
                    ++x;
                if (x == width || x - end > kInkGap)
                    break;
            }
            runs.append({first, end});
        }
        if (runs != above) {
            close(top);
            above = runs;
            aboveTop = top;
        }
    }
    close(height);
    // The rectangles come in bands from top to bottom, each band's from left to right, none
    // touching another: the region takes them as they are.
    QRegion ink;
    ink.setRects(rects.constData(), rects.size());
    return ink;
}

bool DataDisplayGraphOverlayLayer::Key::operator==(const Key& other) const
{
    return size == other.size && dotsPerInchX == other.dotsPerInchX && dotsPerInchY == other.dotsPerInchY
           && font == other.font && painters == other.painters && drawEnabled == other.drawEnabled
           && recordingMode == other.recordingMode && maxYValue == other.maxYValue
           && bottomMargin == other.bottomMargin && yScale == other.yScale && plotWidth == other.plotWidth
           && plotHeight == other.plotHeight && shown == other.shown && singleLimits == other.singleLimits
           && crashLimits == other.crashLimits;
}

void DataDisplayGraphOverlayLayer::draw(QPainter& painter, const QRegion& region, const Key& key,
                                        const std::function<void(QPainter&)>& paint)
{
    if (!m_valid || !(key == m_key)) {
        m_image = QImage(key.size, QImage::Format_ARGB32_Premultiplied);
        // The texts take the widget's resolution, so that they come out as they do on it.
        m_image.setDotsPerMeterX(int(std::lround(key.dotsPerInchX / 0.0254)));
        m_image.setDotsPerMeterY(int(std::lround(key.dotsPerInchY / 0.0254)));
        m_image.fill(Qt::transparent);
        QPainter onLayer(&m_image);
        onLayer.setFont(key.font);
        onLayer.setBrush(DataDisplayGraphPaintResources::transparentBrush());
        paint(onLayer);
        onLayer.end();
        m_ink = inkOf(m_image);
        m_key = key;
        m_valid = true;
    }
    DataDisplayGraphImageLaying laying(painter);
    for (const QRect& rect : region & m_ink)
        laying.lay(rect, m_image, rect.topLeft());
}

} // namespace tovren::Quorvel::data
