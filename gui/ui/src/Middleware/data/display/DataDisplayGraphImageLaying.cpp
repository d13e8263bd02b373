/*
 * Draws parts of images onto a painter, clipping to each target only if the painter had no clip at
 * construction.
 */
#include "gui/ui/src/Middleware/data/display/DataDisplayGraphImageLaying.h"

#include <QImage>
#include <QPainter>

namespace tovren::Quorvel::data {

DataDisplayGraphImageLaying::DataDisplayGraphImageLaying(QPainter& painter)
    : m_painter(painter)
    , m_ownClip(!painter.hasClipping())
{
}

DataDisplayGraphImageLaying::~DataDisplayGraphImageLaying()
{
    if (m_ownClip)
        m_painter.setClipping(false);
}

void DataDisplayGraphImageLaying::lay(const QRect& target, const QImage& image, const QPoint& source)
{
    if (m_ownClip)
        m_painter.setClipRect(target);
    // The source rectangle borrows the target's size, so nothing is stretched.
    m_painter.drawImage(target, image, QRect(source, target.size()));
}

} // namespace tovren::Quorvel::data
