/*
 * Describes a view that keeps its proportions: it can be dragged by its corners or moved as a
 * whole, but not stretched at a single edge.
 */
#include "gui/ui/src/Quorvel/ProportionalResizePolicy.h"

namespace tovren::Quorvel {

ProportionalResizePolicy::~ProportionalResizePolicy() = default;

QCursor ProportionalResizePolicy::getCursor(BaseWidget::MousePositions position) const
{
    // Opposite corners share a diagonal and so a cursor; the inside falls to the default and gets
    // the move cursor.
    switch (position) {
    case BaseWidget::MOUSE_TOP_LEFT:
    case BaseWidget::MOUSE_BOTTOM_RIGHT:
        return QCursor(Qt::SizeFDiagCursor);
    case BaseWidget::MOUSE_TOP_RIGHT:
    case BaseWidget::MOUSE_BOTTOM_LEFT:
        return QCursor(Qt::SizeBDiagCursor);
    default:
        // An edge is no handle of such a view, so it shows no resize cursor.
        return QCursor(Qt::SizeAllCursor);
    }
}

bool ProportionalResizePolicy::moveOperationPossible(BaseWidget::MousePositions position) const
{
    // Edges are refused because pulling one would change width or height alone.
    switch (position) {
    case BaseWidget::MOUSE_TOP_LEFT:
    case BaseWidget::MOUSE_TOP_RIGHT:
    case BaseWidget::MOUSE_BOTTOM_RIGHT:
    case BaseWidget::MOUSE_BOTTOM_LEFT:
    case BaseWidget::MOUSE_INSIDE:
        return true;
    default:
        return false;
    }
}

bool ProportionalResizePolicy::isProportionalWidget() const
{
    return true;
}

} // namespace tovren::Quorvel
