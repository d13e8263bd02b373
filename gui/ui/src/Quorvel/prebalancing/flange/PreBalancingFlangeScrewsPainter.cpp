/*
 * Draws the screws placed in a plane's holes with their masses as labels, and lets a single label
 * be repainted. onFlangeResized() works out a region per placed screw; update(int) sends a screw's
 * number on through regionInvalidated, and invalidRegion() turns that number into the stored
 * region. paint() does not read the regions but computes the label places again from the current
 * record, so font, scale and label centre must be taken the same way in both. acquire() registers
 * for the updates and release() drops the regions.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewsPainter.h"

#include "gui/ui/src/Quorvel/prebalancing/PreBalancingStaticData.h"
#include "gui/ui/src/Quorvel/prebalancing/dispatcher/PreBalancingUpdateDispatcher.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeScrewHolesPainter.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingDataSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeScrewsPainter> registrar;

} // namespace

using Geometry = PreBalancingFlangeGeometry;
using supplier::PlaneMasses;
using supplier::PreBalancingDataSupplier;

PreBalancingFlangeScrewsPainter::PreBalancingFlangeScrewsPainter(QObject* parent)
    : PreBalancingFlangePainter(parent)
{
}

PreBalancingFlangeScrewsPainter::~PreBalancingFlangeScrewsPainter() = default;

void PreBalancingFlangeScrewsPainter::setMassesOfInterest(int masses)
{
    if (m_massesOfInterest == masses)
        return;
    m_massesOfInterest = masses;
    emit invalidated(this);
}

QString PreBalancingFlangeScrewsPainter::labelText(const PlaneMasses& masses, double mass)
{
    // The search ends at the first mass that matches, named or not, so a later entry of the same
    // mass is not consulted. An unnamed 12.5 becomes 12.50.
    for (const QPair<double, QString>& available : masses.availableMasses) {
        if (Geometry::nearlyEqual(available.first, mass)) {
            if (!available.second.isEmpty())
                return available.second;
            break;
        }
    }
    return QString::number(mass, 'f', 2);
}

QRect PreBalancingFlangeScrewsPainter::boundingRect(PreBalancingFlange* flange)
{
    if (!flange)
        return QRect();
    const int m = PreBalancingFlangeScrewHolesPainter::margin(Geometry::scale(flange));
    return flange->paintRect().adjusted(m, m, -m, -m);
}

// Hints count from 1 and the list from 0, so hint 3 reads index 2. A screw off the ring yields its
// empty region. A hint past the end, as when no regions have been built since release(), yields
// the whole bounding rectangle.
QRegion PreBalancingFlangeScrewsPainter::invalidRegion(PreBalancingFlange* flange, int hint)
{
    if (hint < 1) {
        reportFailedCheck("a screw label is numbered from 1");
        return QRegion();
    }
    if (hint - 1 < m_labelRegions.size())
        return m_labelRegions.at(hint - 1);
    return QRegion(boundingRect(flange));
}

// Starts from an empty list, so without a flange or without placed screws invalidRegion() falls
// back to the bounding rectangle.
void PreBalancingFlangeScrewsPainter::onFlangeResized(PreBalancingFlange* flange)
{
    m_labelRegions.clear();
    if (!flange)
        return;
    const PlaneMasses masses = PreBalancingDataSupplier::planeMasses(m_massesOfInterest);
    if (masses.placedMasses.isEmpty())
        return;
    m_check.look(masses, true);
    const double s = Geometry::scale(flange);
    const QRectF outer = Geometry::outerRect(flange->paintRect());
    const int k = Geometry::countingFlag(isPlane2());
    const QFontMetricsF metrics(Geometry::font(flange, PreBalancingStaticData::screwLabelSizes(), s));
    // The regions span the whole band rather than the text, so they do not depend on how wide a
    // label is.
    const double bandWidth = boundingRect(flange).width();
    for (const QPair<int, double>& screw : masses.placedMasses) {
        if (!PreBalancingFlangeScrewRecordCheck::isOnRing(masses, screw.first)) {
            // The placeholder keeps the list in step with the record; without it the hints of the
            // following screws would pick the wrong regions.
            m_labelRegions.append(QRegion());
            continue;
        }
        const QPointF centre = Geometry::labelCentre(outer, s, screw.first, masses.positionCount, k);
        const double height = metrics.boundingRect(labelText(masses, screw.second)).height();
        // Rounded outwards to whole pixels: a centre at (100, 50), a band of 60 and a height of 11
        // give x 69, y 44, width 61 and height 12, which covers the label's rows from 44.5 to
        // 55.5.
        m_labelRegions.append(QRegion(static_cast<int>(std::floor(centre.x() - bandWidth / 2.0)) - 1,
                                      static_cast<int>(std::floor(centre.y() - height / 2.0)),
                                      static_cast<int>(std::ceil(bandWidth)) + 1,
                                      static_cast<int>(std::ceil(height)) + 1));
    }
}

void PreBalancingFlangeScrewsPainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter)
        return;
    const bool measuring = Geometry::isMeasurementState(PreBalancingDataSupplier::appState());
    const PlaneMasses masses = PreBalancingDataSupplier::planeMasses(m_massesOfInterest);
    m_check.look(masses, true);
    if (!PreBalancingFlangeScrewRecordCheck::hasHoles(masses))
        return;
    const QPalette palette = flange->paintPalette();
    const double s = Geometry::scale(flange);
    const QRectF outer = Geometry::outerRect(flange->paintRect());
    const int k = Geometry::countingFlag(isPlane2());
    const bool marking = masses.selectPosition || masses.changeWeightEnabled;
    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();
    const QFont holeFont = Geometry::font(flange, PreBalancingStaticData::screwSizes(), s);
    painter->setFont(holeFont);

    // brush() with a role alone reads the palette's current colour group, while the form with a
    // group fixes it. On an enabled flange the unselected screws take the inactive highlight, and
    // the selected one below takes the current group's.
    const QBrush screwFill = flange->status() == QPalette::Disabled ? palette.brush(QPalette::Highlight)
                                                                     : palette.brush(QPalette::Inactive, QPalette::Highlight);
    const QPen numberPen = Geometry::pen(palette.brush(QPalette::Inactive, QPalette::HighlightedText), 1.0);
    const QPen outlinePen = Geometry::pen(palette.brush(QPalette::Text), 1.0);
    const auto drawHole = [&](int hole, const QBrush& fill, const QPen& pen) {
        return Geometry::drawHole(painter, Geometry::holeRect(outer, s, hole, masses.positionCount, k), hole, fill,
                                  outlinePen, pen);
    };

    // The selected screw is noted here and drawn at the end, so that no other hole lies over it.
    // The flag also tells the last step whether that hole is filled.
    bool selectedHoldsScrew = false;
    for (const QPair<int, double>& screw : masses.placedMasses) {
        if (!PreBalancingFlangeScrewRecordCheck::isOnRing(masses, screw.first))
            continue;
        if (marking && screw.first == masses.selectedPosition)
            selectedHoldsScrew = true;
        else
            drawHole(screw.first, screwFill, numberPen);
    }

    // The labels give way while measuring, when the unbalance painter fills the middle of the
    // flange.
    if (!measuring) {
        const QFont labelFont = Geometry::font(flange, PreBalancingStaticData::screwLabelSizes(), s);
        const QFontMetricsF metrics(labelFont);
        painter->setFont(labelFont);
        for (const QPair<int, double>& screw : masses.placedMasses) {
            if (!PreBalancingFlangeScrewRecordCheck::isOnRing(masses, screw.first))
                continue;
            const QString text = labelText(masses, screw.second);
            const QRectF place = Geometry::centredOn(
                metrics.boundingRect(text).size(),
                Geometry::labelCentre(outer, s, screw.first, masses.positionCount, k));
            const bool selected = screw.first == masses.selectedPosition;
            QPen pen = outlinePen;
            // Selecting a position wins over changing a weight when both flags are set. The first
            // clears the background behind the label, the second puts the label on the highlight
            // colour with a matching text pen.
            if (masses.selectPosition && selected) {
                painter->fillRect(place.adjusted(-1, 0, 1, 0), palette.brush(QPalette::Window));
            } else if (masses.changeWeightEnabled && selected) {
                painter->fillRect(place.adjusted(-1, 0, 1, 0), palette.brush(QPalette::Highlight));
                pen = Geometry::pen(palette.brush(QPalette::HighlightedText), 1.0);
            }
            painter->setPen(pen);
            painter->drawText(place, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        }
        // The selected hole is still to be drawn and needs the hole font again.
        painter->setFont(holeFont);
    }

    if (marking && PreBalancingFlangeScrewRecordCheck::isOnRing(masses, masses.selectedPosition)) {
        QPainterPath path;
        // A hole with a screw gets the highlight fill, an empty one is redrawn while changeWeight
        // is set. Otherwise the path stays empty and no ring is stroked.
        if (selectedHoldsScrew)
            path = drawHole(masses.selectedPosition, palette.brush(QPalette::Highlight),
                            Geometry::pen(palette.brush(QPalette::Active, QPalette::HighlightedText), 1.0));
        else if (masses.changeWeight)
            path = drawHole(masses.selectedPosition, palette.brush(QPalette::Window), outlinePen);
        if (!path.isEmpty())
            painter->strokePath(path, Geometry::pen(PreBalancingFlangeScrewHolesPainter::selectionColour(), 3.0));
    }
    painter->setFont(previousFont);
    painter->setPen(previousPen);
}

void PreBalancingFlangeScrewsPainter::acquire()
{
    // The holder is counted before registering, since update(int) drops hints while the painter is
    // released.
    PreBalancingFlangePainter::acquire();
    dispatcher::PreBalancingUpdateDispatcher::registerMassesKindDispatchee(this);
    dispatcher::PreBalancingUpdateDispatcher::registerWeightPositionDispatchee(this);
}

void PreBalancingFlangeScrewsPainter::release()
{
    // The regions fit the flange they were computed for; a painter taken again may serve another
    // one.
    m_labelRegions.clear();
    PreBalancingFlangePainter::release();
}

void PreBalancingFlangeScrewsPainter::update(int hint)
{
    if (isReleased() || !doesPaint())
        return;
    if (hint >= 1)
        emit regionInvalidated(this, hint);
    else
        emit invalidated(this);
}

void PreBalancingFlangeScrewsPainter::update()
{
    emit invalidated(this);
}

} // namespace tovren::Quorvel::prebalancing::flange
