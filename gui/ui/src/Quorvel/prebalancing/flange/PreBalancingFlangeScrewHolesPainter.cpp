/*
 * Draws the numbered holes of one plane's masses record and rings the one being selected. paint()
 * fetches the record anew on each call, lets m_check report a faulty one, and takes the hole
 * rectangles from Geometry. The holes are drawn in index order, with the selected one held back to
 * the end.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewHolesPainter.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QPainter>
#include <QPainterPath>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeScrewHolesPainter> registrar;

} // namespace

using Geometry = PreBalancingFlangeGeometry;
using supplier::PreBalancingDataSupplier;

PreBalancingFlangeScrewHolesPainter::PreBalancingFlangeScrewHolesPainter(QObject* parent)
    : PreBalancingFlangePainter(parent)
{
}

PreBalancingFlangeScrewHolesPainter::~PreBalancingFlangeScrewHolesPainter() = default;

void PreBalancingFlangeScrewHolesPainter::setMassesOfInterest(int masses)
{
    if (m_massesOfInterest == masses)
        return;
    m_massesOfInterest = masses;
    emit invalidated(this);
}

// Half the distance between the flange radius and the screw ring radius, taken to the given scale.
// The screws painter insets its bounding rectangle by the same value.
int PreBalancingFlangeScrewHolesPainter::margin(double scale)
{
    return Geometry::scaled((PreBalancingStaticData::flangeRadius() - PreBalancingStaticData::screwRingRadius()) * 0.5,
                            scale);
}

QRect PreBalancingFlangeScrewHolesPainter::boundingRect(PreBalancingFlange* flange)
{
    if (!flange)
        return QRect();
    const int m = margin(Geometry::scale(flange)) + 1;
    return flange->paintRect().adjusted(m, m, -m, -m);
}

void PreBalancingFlangeScrewHolesPainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter)
        return;
    const supplier::PlaneMasses masses = PreBalancingDataSupplier::planeMasses(m_massesOfInterest);
    // Comes before the early return, so that a record without drawable holes is still reported.
    // The placed screws are left out because this painter does not draw them.
    m_check.look(masses, false);
    if (!PreBalancingFlangeScrewRecordCheck::hasHoles(masses))
        return;
    // activePlane() counts from 1 and the record index from 0: record 1 is marked only while plane
    // 2 is active.
    const bool planeActive = PreBalancingDataSupplier::activePlane() == m_massesOfInterest + 1;
    const bool marking = (masses.selectPosition || masses.changeWeightEnabled) && planeActive;
    const QPalette palette = flange->paintPalette();
    const double s = Geometry::scale(flange);
    const QRectF outer = Geometry::outerRect(flange->paintRect());
    const int k = Geometry::countingFlag(isPlane2());
    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();
    painter->setFont(Geometry::font(flange, PreBalancingStaticData::screwSizes(), s));
    const QPen numberPen = Geometry::pen(palette.brush(QPalette::WindowText), 1.0);
    const QPen outlinePen = Geometry::pen(palette.brush(QPalette::Text), 1.0);
    const auto drawHole = [&](int hole, const QPen& pen) {
        return Geometry::drawHole(painter, Geometry::holeRect(outer, s, hole, masses.positionCount, k), hole,
                                  palette.brush(QPalette::Window), outlinePen, pen);
    };
    // Stays -1 when nothing is being marked or the selected position is not a hole of this ring;
    // no hole is ringed then.
    int selected = -1;
    for (int hole = 0; hole < masses.positionCount; ++hole) {
        if (marking && hole == masses.selectedPosition)
            selected = hole;
        else
            drawHole(hole, numberPen);
    }
    // Drawn last, so that a neighbouring hole cannot cover the thick outline.
    if (selected >= 0) {
        const QPainterPath path = drawHole(selected, outlinePen);
        painter->strokePath(path, Geometry::pen(selectionColour(), 3.0));
    }
    painter->setFont(previousFont);
    painter->setPen(previousPen);
}

} // namespace tovren::Quorvel::prebalancing::flange
