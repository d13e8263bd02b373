#pragma once

#include "platform/application/CBalXY.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QVector>

class QPainter;

namespace tovren::Quorvel::balancing {

// The drawn trace of one plane of the XY diagram, kept between paints so that a repaint without a new
// point, or with one more point at the end, does not walk the whole history again. The trace lies on
// a transparent image of the view's size; its lines are drawn without antialiasing in opaque colours,
// so each pixel is either untouched or exactly what drawing the points straight onto the diagram
// gives, and laying the image over the diagram yields the same picture.
class BalXYTraceLayer
{
public:
    // Everything the picture of a trace depends on besides its points.
    struct Style
    {
        QSize size;
        double scale = 1.0;
        QColor colour;
        bool gradient = false;
        bool points = false;

        bool operator==(const Style& other) const
        {
            return size == other.size && scale == other.scale && colour == other.colour
                && gradient == other.gradient && points == other.points;
        }
        bool operator!=(const Style& other) const { return !(*this == other); }
    };

    // Where a history point lies in a view of that size at that scale: each component scaled and
    // truncated toward zero, the Y axis pointing up.
    static QPoint viewPoint(const tovren::Application::CXY& point, const QSize& size, double scale);
    // The pen colour of the index-th of count points with the gradient on: the oldest points of a full
    // history at a third of the brightness, the newest at full.
    static QColor gradientColour(const QColor& colour, int index, int count, int capacity);

    // The history got a point at its end; previous is the point that was last before. A trace that
    // cannot just be extended (gradient colours shift, the oldest point went) is drawn again on the
    // next paint.
    void pointAppended(const tovren::Application::CXY& previous, const tovren::Application::CXY& point,
                       bool oldestDropped);
    // The history changed otherwise (emptied, another device's points).
    void invalidate() { m_valid = false; }

    // Brings the picture up to date with the history and the style, drawing it again when it is out
    // of date; an empty history leaves it as it is (nothing of it is shown then).
    void update(const tovren::Application::CBalXY& history, const Style& style);
    // The trace on a transparent ground, as of the last update and the points appended since.
    const QImage& image() const { return m_image; }
    // The area of the image whose pixels changed since the last call; the call forgets it.
    QRect takeChanged();

private:
    // The darkening factor of gradientColour: equal for runs of neighbouring points.
    static int gradientFactor(int index, int count, int capacity);

    void redraw(const tovren::Application::CBalXY& history, const Style& style);
    void drawSegment(QPainter* painter, const QPoint& from, const QPoint& to) const;
    // Draws the collected run with the painter's pen and empties it.
    void drawRun(QPainter* painter);

    QImage m_image;
    // The run being collected, its segments or, with the points option, its points; kept between
    // redraws so that their storage is reused.
    QVector<QLine> m_segments;
    QVector<QPoint> m_runPoints;
    Style m_style;
    bool m_valid = false;
    QRect m_changed;
};

} // namespace tovren::Quorvel::balancing
