#pragma once

#include "core/BaseWidget.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The arithmetic of the edit-mode tracker on plain values: where a point lies over the selection,
// how large a resized view may become and where it then lies, and how far an arrow key moves the
// selection. The tracker feeds it the geometries and sizes of its views.
namespace tovren::Quorvel::rectTrackerGeometry {

// The width of the band along each side of a single selected view in which a press grabs that side
// or corner: 15 pixels, or a third of the shorter side when that is below 45 pixels.
int handleZone(const QSize& size);

// Where point (in the tracker's coordinates) lies over a selection of selectedCount views covered by
// a tracker of that size. Several views are only ever moved, so they are inside everywhere.
BaseWidget::MousePositions mousePosition(const QPoint& point, const QSize& size, int selectedCount);

// The edges, where a proportional resize does nothing.
bool isEdge(BaseWidget::MousePositions grab);

struct SizeLimits
{
    QSize minimum;
    QSize maximum;
};

// A view's limits from its own sizes: the minimum size, or the minimum size hint when the minimum
// size is 0 x 0, never below the smallest view size; the maximum size as it is.
SizeLimits sizeLimits(const QSize& minimumSize, const QSize& minimumSizeHint, const QSize& maximumSize);

// The size whose aspect ratio a proportional resize keeps: the size hint of a proportional view,
// else the size the view had when the press began (when known), else its current size.
QSize referenceSize(bool proportionalView, const QSize& sizeHint, const QSize& startSize, const QSize& currentSize);

// The size a view is given for a requested size: within the limits, and with the reference's aspect
// ratio when proportional.
QSize targetSize(const QSize& requested, const SizeLimits& limits, bool proportional, const QSize& reference);

// The size the mouse at point (in the view's coordinates) asks for when the grab of geometry is dragged.
QSize requestedSize(const QRect& geometry, const QPoint& point, BaseWidget::MousePositions grab);

// geometry resized to size with the side or corner opposite the grab kept where it was.
QRect placeResized(const QRect& geometry, BaseWidget::MousePositions grab, const QSize& size);

// How many pixels an arrow key (Qt::Key_Left, Key_Up, Key_Right or Key_Down) moves a selection whose
// top-left corner is topLeft onto the next line of a grid: a full step from a line, else to the
// nearest line in the key's direction. The remainder is that of integer division (truncated).
int gridStep(int key, const QPoint& topLeft, int grid);

// The offset of a move by step pixels in the direction of an arrow key; (0, 0) for any other key.
QPoint keyOffset(int key, int step);

} // namespace tovren::Quorvel::rectTrackerGeometry
