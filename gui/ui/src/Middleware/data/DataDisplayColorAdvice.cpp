#include "gui/ui/src/Middleware/data/DataDisplayColorAdvice.h"

namespace tovren::Quorvel {

void DataDisplayColorAdvice::setColor(const QColor& colour)
{
    m_color = QColor(colour.rgb());
    m_pen = QPen(m_color);
    m_pen.setCapStyle(Qt::FlatCap);
    m_brush = QBrush(QColor(m_color.red(), m_color.green(), m_color.blue(), 55), Qt::SolidPattern);
}

} // namespace tovren::Quorvel
