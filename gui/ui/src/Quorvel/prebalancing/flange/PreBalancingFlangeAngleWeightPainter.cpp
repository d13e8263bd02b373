#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeAngleWeightPainter.h"

#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlange.h"
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangeGeometry.h"
#include "gui/ui/src/Quorvel/prebalancing/suppliers/PreBalancingTextSupplier.h"
#include "gui/ui/src/Quorvel/prebalancing/provider/PreBalancingProvidedClassRegistry.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tovren::Quorvel::prebalancing::flange {

namespace {

// The painter provider builds painters by class name.
const provider::PreBalancingProvidedClassRegistry::Registrar<PreBalancingFlangeAngleWeightPainter> registrar;

} // namespace

using Geometry = PreBalancingFlangeGeometry;

namespace {

// The angle label's font: bold 13.25 points at the design size, never below 8.5.
constexpr PreBalancingStaticData::SizePair kLabelSizes{8.5, 13.25};

} // namespace

PreBalancingFlangeAngleWeightPainter::PreBalancingFlangeAngleWeightPainter(QObject* parent)
    : PreBalancingFlangeAngleFollowingPainter(parent)
{
}

PreBalancingFlangeAngleWeightPainter::~PreBalancingFlangeAngleWeightPainter() = default;

void PreBalancingFlangeAngleWeightPainter::setAngleSweep(qreal sweep)
{
    if (!Geometry::nearlyEqual(m_angleSweep, sweep))
        moveBy([&] { m_angleSweep = sweep; });
}

void PreBalancingFlangeAngleWeightPainter::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit invalidated(this);
}

QPainterPath PreBalancingFlangeAngleWeightPainter::sector(PreBalancingFlange* flange, double from, double sweep) const
{
    const double s = Geometry::scale(flange);
    const QRectF outer = Geometry::outerRect(flange->paintRect());
    QPainterPath piece;
    piece.moveTo(outer.center());
    piece.arcTo(outer, from < 0.0 ? from + 360.0 : from, sweep);
    piece.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(Geometry::shrunk(outer, Geometry::ringWidth(s)));
    return piece.subtracted(hole);
}

QRectF PreBalancingFlangeAngleWeightPainter::labelPlace(PreBalancingFlange* flange) const
{
    const double phi = Geometry::arcAngle(degree(), Geometry::countingFlag(isPlane2()));
    const QRectF labelSector = sector(flange, phi - 2.0, 4.0).boundingRect();
    const QFont font = Geometry::font(flange, kLabelSizes, Geometry::scale(flange));
    const QString text = supplier::PreBalancingTextSupplier::degreeText(degree());
    return Geometry::centredOn(QFontMetricsF(font).boundingRect(text).size(), labelSector.center());
}

QRect PreBalancingFlangeAngleWeightPainter::boundingRect(PreBalancingFlange* flange)
{
    if (!flange)
        return QRect();
    const double phi = Geometry::arcAngle(degree(), Geometry::countingFlag(isPlane2()));
    const QRectF weight = sector(flange, phi - m_angleSweep, 2.0 * m_angleSweep).boundingRect();
    const QRectF margin = sector(flange, phi - 8.0, 4.0).boundingRect();
    // The label may be wider than the weight; its place joins the area so that it is repainted whole.
    return Geometry::toRect(weight | margin | labelPlace(flange));
}

void PreBalancingFlangeAngleWeightPainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter)
        return;
    const QPalette palette = flange->paintPalette();
    const double phi = Geometry::arcAngle(degree(), Geometry::countingFlag(isPlane2()));
    const QPainterPath weight = sector(flange, phi - m_angleSweep, 2.0 * m_angleSweep);
    const QBrush fill = flange->status() == QPalette::Disabled || m_active ? palette.brush(QPalette::Highlight)
                                                                           : palette.brush(QPalette::Inactive, QPalette::Highlight);
    painter->fillPath(weight, fill);
    painter->strokePath(weight, Geometry::pen(palette.brush(QPalette::Text), 1.0));

    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();
    painter->setFont(Geometry::font(flange, kLabelSizes, Geometry::scale(flange)));
    painter->setPen(Geometry::pen(palette.brush(QPalette::HighlightedText), 1.0));
    painter->drawText(labelPlace(flange), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                      supplier::PreBalancingTextSupplier::degreeText(degree()));
    painter->setFont(previousFont);
    painter->setPen(previousPen);
}

} // namespace tovren::Quorvel::prebalancing::flange
