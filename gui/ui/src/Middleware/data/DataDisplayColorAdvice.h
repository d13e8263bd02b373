#pragma once

#include <QBrush>
#include <QColor>
#include <QMetaType>
#include <QPen>

namespace tovren::Quorvel {

// The colour of one graph curve with the pen it is drawn with and the brush of its areas.
class DataDisplayColorAdvice
{
public:
    DataDisplayColorAdvice() = default;

    // The curve is always drawn opaque; only its areas are translucent.
    void setColor(const QColor& colour);

    QColor color() const { return m_color; }
    const QPen& pen() const { return m_pen; }
    const QBrush& brush() const { return m_brush; }

private:
    QColor m_color;
    QPen m_pen;
    QBrush m_brush;
};

} // namespace tovren::Quorvel

Q_DECLARE_METATYPE(tovren::Quorvel::DataDisplayColorAdvice)
