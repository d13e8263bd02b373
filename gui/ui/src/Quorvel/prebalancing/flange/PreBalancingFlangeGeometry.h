#pragma once

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"

#include <QBrush>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace tovren::Quorvel::prebalancing::flange {

class PreBalancingFlange;

// The geometry every flange painter shares, in one place: the ring, the drawing scale, the fonts and
// the directions of the flange's degrees on screen. A flange's degrees start at 12 o'clock and run
// clockwise when the plane's counting flag is 0, counter-clockwise otherwise.
class PreBalancingFlangeGeometry
{
public:
    // s = min(paintStretch, 1): painters do not grow beyond the design size.
    static double scale(const PreBalancingFlange* flange);
    // ceil(length * s) as a pixel distance.
    static int scaled(double length, double scale);
    // The ring's width: ceil(flangeRadius * s).
    static int ringWidth(double scale);

    // The outer circle's rectangle: the paint rectangle less one pixel on every side.
    static QRectF outerRect(const QRect& paintRect);
    // A rectangle shrunk by inset on every side.
    static QRectF shrunk(const QRectF& rect, double inset);
    // A rectangle of the given size centred on a point.
    static QRectF centredOn(const QSizeF& size, const QPointF& centre);
    // QRect(floor(x), floor(y), ceil(w), ceil(h)).
    static QRect toRect(const QRectF& rect);
    // The point at radius and screen angle (degrees, 0 at 3 o'clock, clockwise) from centre.
    static QPointF onCircle(const QPointF& centre, double radius, double screenDegrees);

    // The flange widget's font, bold, at max(nominal * s, minimum) points.
    static QFont font(const PreBalancingFlange* flange, PreBalancingStaticData::SizePair sizes, double scale);
    // A solid pen of the brush; painters stroke with explicit pens only.
    static QPen pen(const QBrush& brush, double width, Qt::PenCapStyle cap = Qt::SquareCap,
                    Qt::PenStyle style = Qt::SolidLine);

    // The screen angle θ (0 at 3 o'clock, clockwise, 0..359) of a flange degree.
    static double screenAngle(int degree, int countingFlag);
    // The same direction in the painting toolkit's arc convention φ (0 at 3 o'clock,
    // counter-clockwise), as arcTo and arcMoveTo take it.
    static double arcAngle(int degree, int countingFlag);
    // The screen angle of screw hole index (0-based) among count holes; hole 0 is at 12 o'clock.
    static double holeAngle(int index, int count, int countingFlag);

    // The piece of the ring between the ellipse of outer and the ellipse shrunk by width, from the arc
    // angle from over sweep degrees (arcTo's convention), bounded by its two arcs; empty for a sweep
    // of 0, the whole ring for a full turn or more.
    static QPainterPath ringPiece(const QRectF& outer, double width, double from, double sweep);
    // The bounding rectangle of ringPiece, worked out from the arcs' ends and the extreme points of
    // the outer arc; a null rectangle for an empty piece.
    static QRectF ringPieceBounds(const QRectF& outer, double width, double from, double sweep);

    // The screw hole index (0-based) of count holes: the square of side screwRingRadius * s on the
    // ring's middle circle.
    static QRectF holeRect(const QRectF& outer, double scale, int index, int count, int countingFlag);
    // Where the label of a screw in hole index stands: inside the ring's hole, on the hole's ray.
    static QPointF labelCentre(const QRectF& outer, double scale, int index, int count, int countingFlag);

    // A screw hole: the circle filled and outlined, its number (1-based) centred in the number pen.
    // Returns the circle's path for a selection ring.
    static QPainterPath drawHole(QPainter* painter, const QRectF& circle, int hole, const QBrush& fill,
                                 const QPen& outline, const QPen& number);

    // Equal within a relative 1e-12: |a - b| * 1e12 <= min(|a|, |b|).
    static bool nearlyEqual(double a, double b);

    // The plane's counting flag for a plane-2 painter or not.
    static int countingFlag(bool isPlane2);

    // Whether the manual-balancing state is one of the four measurement states.
    static bool isMeasurementState(int appState);
};

} // namespace tovren::Quorvel::prebalancing::flange
