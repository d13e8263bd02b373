/*
 * Does the pixel arithmetic of the edit mode and keeps no state of its own. mousePosition() turns
 * a press into the grabbed side or corner. During a resize, requestedSize() turns the mouse point
 * into a wished size, targetSize() fits that to the limits and the ratio, and placeResized()
 * anchors the result at the opposite side. Arrow keys take a separate path, where gridStep()
 * yields a distance and keyOffset() gives it a direction.
 */
#include "gui/ui/src/Quorvel/RectTrackerGeometry.h"

#include <algorithm>

namespace tovren::Quorvel::rectTrackerGeometry {

namespace {

constexpr int fullHandleZone = 15;

} // namespace

int handleZone(const QSize& size)
{
    const int shorter = std::min(size.width(), size.height());
    return shorter < 3 * fullHandleZone ? shorter / 3 : fullHandleZone;
}

BaseWidget::MousePositions mousePosition(const QPoint& point, const QSize& size, int selectedCount)
{
    if (selectedCount != 1)
        return BaseWidget::MOUSE_INSIDE;
    const int zone = handleZone(size);
    // With a width of 100 and a zone of 15, x from 0 to 15 is left, 86 to 99 is right and the rest
    // lies between.
    const bool left = point.x() <= zone;
    const bool right = point.x() > size.width() - zone;
    if (point.y() <= zone)
        return left ? BaseWidget::MOUSE_TOP_LEFT : right ? BaseWidget::MOUSE_TOP_RIGHT : BaseWidget::MOUSE_TOP;
    if (point.y() > size.height() - zone) {
        return left    ? BaseWidget::MOUSE_BOTTOM_LEFT
               : right ? BaseWidget::MOUSE_BOTTOM_RIGHT
                       : BaseWidget::MOUSE_BOTTOM;
    }
    return left ? BaseWidget::MOUSE_LEFT : right ? BaseWidget::MOUSE_RIGHT : BaseWidget::MOUSE_INSIDE;
}

bool isEdge(BaseWidget::MousePositions grab)
{
    return grab == BaseWidget::MOUSE_TOP || grab == BaseWidget::MOUSE_RIGHT || grab == BaseWidget::MOUSE_BOTTOM
        || grab == BaseWidget::MOUSE_LEFT;
}

SizeLimits sizeLimits(const QSize& minimumSize, const QSize& minimumSizeHint, const QSize& maximumSize)
{
    const QSize minimum = minimumSize == QSize(0, 0) ? minimumSizeHint : minimumSize;
    // A hint may be invalid, -1 x -1, for a widget without a layout; expandedTo() then lifts it to
    // the smallest view size.
    return SizeLimits{minimum.expandedTo(BaseWidget::minimumWidgetSize()), maximumSize};
}

QSize referenceSize(bool proportionalView, const QSize& sizeHint, const QSize& startSize, const QSize& currentSize)
{
    if (proportionalView)
        return sizeHint;
    if (startSize.width() >= 0 && startSize.height() >= 0)
        return startSize;
    return currentSize;
}

QSize targetSize(const QSize& requested, const SizeLimits& limits, bool proportional, const QSize& reference)
{
    if (!proportional) {
        QSize size = requested;
        if (limits.maximum.width() >= 0 && limits.maximum.height() >= 0)
            size = size.boundedTo(limits.maximum);
        // The minimum is applied last, so it wins if the two limits contradict each other.
        return size.expandedTo(limits.minimum);
    }
    // A reference of 200 x 100 and a request of 300 x 300 give 300 x 150; a maximum of 250 x 250
    // brings that down to 250 x 125.
    QSize size = reference.scaled(requested, Qt::KeepAspectRatio);
    if (size.width() > limits.maximum.width() || size.height() > limits.maximum.height())
        size = reference.scaled(limits.maximum, Qt::KeepAspectRatio);
    if (size.width() >= limits.minimum.width() && size.height() >= limits.minimum.height())
        return size;
    // Expanding covers the minimum on both sides: a reference of 200 x 100 and a minimum of 100 x
    // 100 give 200 x 100.
    return reference.scaled(limits.minimum, Qt::KeepAspectRatioByExpanding);
}

QSize requestedSize(const QRect& geometry, const QPoint& point, BaseWidget::MousePositions grab)
{
    // Dragging a left or top handle measures from the mouse to the fixed right or bottom side.
    const int fromLeft = geometry.right() - (geometry.left() + point.x()) + 1;
    // QRect::bottom() is top + height - 1, hence the + 1: with top 10 and height 100, the mouse at
    // y 20 asks for 109 - 30 + 1 = 80.
    const int fromTop = geometry.bottom() - (geometry.top() + point.y()) + 1;
    const int toRight = point.x() + 1;
    const int toBottom = point.y() + 1;
    switch (grab) {
    case BaseWidget::MOUSE_TOP_LEFT:
        return QSize(fromLeft, fromTop);
    case BaseWidget::MOUSE_TOP:
        return QSize(geometry.width(), fromTop);
    case BaseWidget::MOUSE_TOP_RIGHT:
        return QSize(toRight, fromTop);
    case BaseWidget::MOUSE_RIGHT:
        return QSize(toRight, geometry.height());
    case BaseWidget::MOUSE_BOTTOM_RIGHT:
        return QSize(toRight, toBottom);
    case BaseWidget::MOUSE_BOTTOM:
        return QSize(geometry.width(), toBottom);
    case BaseWidget::MOUSE_BOTTOM_LEFT:
        return QSize(fromLeft, toBottom);
    case BaseWidget::MOUSE_LEFT:
        return QSize(fromLeft, geometry.height());
    case BaseWidget::MOUSE_INSIDE:
        break;
    }
    return geometry.size();
}

QRect placeResized(const QRect& geometry, BaseWidget::MousePositions grab, const QSize& size)
{
    const bool keepRight = grab == BaseWidget::MOUSE_TOP_LEFT || grab == BaseWidget::MOUSE_BOTTOM_LEFT
        || grab == BaseWidget::MOUSE_LEFT;
    const bool keepBottom = grab == BaseWidget::MOUSE_TOP_LEFT || grab == BaseWidget::MOUSE_TOP
        || grab == BaseWidget::MOUSE_TOP_RIGHT;
    // The far side is held by computing the near one from it: left 10 and width 100 shrunk to 80
    // give 109 - 80 + 1 = 30, so the right side stays at 109.
    const int left = keepRight ? geometry.right() - size.width() + 1 : geometry.left();
    const int top = keepBottom ? geometry.bottom() - size.height() + 1 : geometry.top();
    return QRect(QPoint(left, top), size);
}

// At x 13 on a grid of 5, Left gives 3 and Right gives 2, leading to 10 and 15; at x 10 both give
// 5. The grid must not be 0, as it is the divisor.
int gridStep(int key, const QPoint& topLeft, int grid)
{
    switch (key) {
    case Qt::Key_Left:
        return topLeft.x() % grid != 0 ? topLeft.x() % grid : grid;
    case Qt::Key_Up:
        return topLeft.y() % grid != 0 ? topLeft.y() % grid : grid;
    case Qt::Key_Right:
        return grid - topLeft.x() % grid;
    case Qt::Key_Down:
        return grid - topLeft.y() % grid;
    default:
        return 0;
    }
}

QPoint keyOffset(int key, int step)
{
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return QPoint();
    }
}

} // namespace tovren::Quorvel::rectTrackerGeometry
