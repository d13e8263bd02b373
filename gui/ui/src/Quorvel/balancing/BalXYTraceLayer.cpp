#include "gui/ui/src/Quorvel/balancing/BalXYTraceLayer.h"

#include <QPainter>

namespace tovren::Quorvel::balancing {

using tovren::Application::CBalXY;
using tovren::Application::CXY;

QPoint BalXYTraceLayer::viewPoint(const CXY& point, const QSize& size, double scale)
{
    const int x = static_cast<int>(point.x() * scale);
    const int y = static_cast<int>(point.y() * scale);
    return QPoint(size.width() / 2 + x, size.height() / 2 - y);
}

QColor BalXYTraceLayer::gradientColour(const QColor& colour, int index, int count, int capacity)
{
    return colour.darker(gradientFactor(index, count, capacity));
}

void BalXYTraceLayer::pointAppended(const CXY& previous, const CXY& point, bool oldestDropped)
{
    if (!m_valid)
        return;
    if (oldestDropped || m_style.gradient) {
        m_valid = false;
        return;
    }
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(m_style.colour);
    const QPoint to = viewPoint(point, m_style.size, m_style.scale);
    // The first point of a history is drawn as a line of zero length, as the full drawing does.
    const QPoint from = previous.isNull() ? to : viewPoint(previous, m_style.size, m_style.scale);
    drawSegment(&painter, from, to);
    // A line without antialiasing stays inside the rectangle of its ends; one pixel more is kept
    // for the rounding of the raster engine.
    m_changed |= QRect(from, to).normalized().adjusted(-1, -1, 1, 1) & m_image.rect();
}

void BalXYTraceLayer::update(const CBalXY& history, const Style& style)
{
    if (history.size() == 0)
        return;
    if (!m_valid || style != m_style)
        redraw(history, style);
}

QRect BalXYTraceLayer::takeChanged()
{
    const QRect changed = m_changed;
    m_changed = QRect();
    return changed;
}

void BalXYTraceLayer::redraw(const CBalXY& history, const Style& style)
{
    if (m_image.size() != style.size)
        m_image = QImage(style.size, QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    m_style = style;
    m_valid = true;
    m_changed = m_image.rect();

    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A clip of the whole image changes no pixel, but with one the raster engine writes the pixels
    // of an opaque line straight into the image; without, it hands each pixel to its span filler.
    painter.setClipRect(m_image.rect());
    const QVector<CXY> points = history.getAllValues();
    const int count = points.size();
    // The points go to the painter in runs of one colour, a whole run in one call: one call per
    // point costs the raster engine a set-up of its line drawing each time, which outweighs the few
    // pixels of a segment. Each segment of a run is still its own line from the previous point, and
    // the runs are drawn oldest first, so every pixel gets what drawing segment by segment gives.
    m_segments.clear();
    m_runPoints.clear();
    QPoint previous;
    int runFactor = -1;
    for (int i = 0; i < count; ++i) {
        const QPoint current = viewPoint(points.at(i), style.size, style.scale);
        const int factor = style.gradient ? gradientFactor(i, count, history.capacity()) : 0;
        if (factor != runFactor) {
            drawRun(&painter);
            painter.setPen(style.gradient ? style.colour.darker(factor) : style.colour);
            runFactor = factor;
        }
        if (style.points)
            m_runPoints.append(current);
        else
            m_segments.append(QLine(i == 0 ? current : previous, current));
        previous = current;
    }
    drawRun(&painter);
}

int BalXYTraceLayer::gradientFactor(int index, int count, int capacity)
{
    return static_cast<int>(double(count - index) / capacity * 200.0 + 100.0);
}

void BalXYTraceLayer::drawRun(QPainter* painter)
{
    if (!m_runPoints.isEmpty())
        painter->drawPoints(m_runPoints.constData(), m_runPoints.size());
    if (!m_segments.isEmpty())
        painter->drawLines(m_segments.constData(), m_segments.size());
    m_runPoints.clear();
    m_segments.clear();
}

void BalXYTraceLayer::drawSegment(QPainter* painter, const QPoint& from, const QPoint& to) const
{
    if (m_style.points)
        painter->drawPoint(to);
    else
        painter->drawLine(from, to);
}

} // namespace tovren::Quorvel::balancing
