#include "gui/ui/src/Middleware/data/display/DataDisplayGraphOverlayLayer.h"

#include "gui/ui/src/Middleware/data/display/DataDisplayGraphPaintResources.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

namespace tovren::Quorvel::data {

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
        m_key = key;
        m_valid = true;
    }
    const QRect whole(QPoint(0, 0), m_image.size());
    for (const QRect& rect : region) {
        const QRect area = rect.intersected(whole);
        if (!area.isEmpty())
            painter.drawImage(area, m_image, area);
    }
}

} // namespace tovren::Quorvel::data
