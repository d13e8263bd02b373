/*
 * Fills a piece of the ring and writes the angle over it. boundingRect() and paint() both go
 * through layout(), which gathers the current inputs, compares them with those of m_layout and
 * rebuilds the shapes only when they differ. The setters therefore just store their value and emit
 * invalidated; nothing has to clear the cache. The fill depends on m_active and is chosen in
 * paint(), outside the cache.
 */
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

// Goes through moveBy() because the sweep changes the covered area: the first signal goes out
// while boundingRect() still answers with the old sweep, the second once it answers with the new
// one.
void PreBalancingFlangeAngleWeightPainter::setAngleSweep(qreal sweep)
{
    if (!Geometry::nearlyEqual(m_angleSweep, sweep))
        moveBy([&] { m_angleSweep = sweep; });
}

// Only the fill changes, not the area, so one signal after the change is enough.
void PreBalancingFlangeAngleWeightPainter::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit invalidated(this);
}

// Compares the inputs only, not the shapes made from them; an input added to layout() must be
// added here too, or a stale layout is returned. A default Layout is not valid, so the first call
// never matches.
bool PreBalancingFlangeAngleWeightPainter::Layout::sameAs(const Layout& other) const
{
    return valid && other.valid && paintRect == other.paintRect && degree == other.degree
        && countingFlag == other.countingFlag && sweep == other.sweep && text == other.text && font == other.font;
}

// The reference points to m_layout and its content holds until the next call that finds a changed
// input. flange must not be null.
const PreBalancingFlangeAngleWeightPainter::Layout& PreBalancingFlangeAngleWeightPainter::layout(PreBalancingFlange* flange)
{
    Layout wanted;
    wanted.paintRect = flange->paintRect();
    const double s = Geometry::scale(flange);
    wanted.font = Geometry::font(flange, kLabelSizes, s);
    wanted.degree = degree();
    wanted.countingFlag = Geometry::countingFlag(isPlane2());
    wanted.sweep = m_angleSweep;
    wanted.text = supplier::PreBalancingTextSupplier::degreeText(degree());
    wanted.valid = true;
    if (wanted.sameAs(m_layout))
        return m_layout;

    const QRectF outer = Geometry::outerRect(wanted.paintRect);
    const int width = Geometry::ringWidth(s);
    const double phi = Geometry::arcAngle(wanted.degree, wanted.countingFlag);
    // arcAngle() can be as low as -90: degree 180 with a sweep of 10 and counting flag 0 gives
    // -100, which becomes 260, and the piece runs from 260 to 280.
    const auto start = [](double from) { return from < 0.0 ? from + 360.0 : from; };
    wanted.weight = Geometry::ringPiece(outer, width, start(phi - wanted.sweep), 2.0 * wanted.sweep);
    // The label stands in the middle of the ring at the weight's angle: the middle of a 4-degree
    // piece there.
    const QRectF labelSector = Geometry::ringPieceBounds(outer, width, start(phi - 2.0), 4.0);
    wanted.labelPlace = Geometry::centredOn(QFontMetricsF(wanted.font).boundingRect(wanted.text).size(),
                                            labelSector.center());
    const QRectF weightBounds = Geometry::ringPieceBounds(outer, width, start(phi - wanted.sweep), 2.0 * wanted.sweep);
    // This piece spans 8 to 4 degrees before phi in arc direction, whatever the sweep.
    const QRectF margin = Geometry::ringPieceBounds(outer, width, start(phi - 8.0), 4.0);
    // The label may be wider than the weight; its place joins the area so that it is repainted whole.
    wanted.bounds = Geometry::toRect(weightBounds | margin | wanted.labelPlace);
    m_layout = std::move(wanted);
    return m_layout;
}

QRect PreBalancingFlangeAngleWeightPainter::boundingRect(PreBalancingFlange* flange)
{
    return flange ? layout(flange).bounds : QRect();
}

void PreBalancingFlangeAngleWeightPainter::paint(PreBalancingFlange* flange, QPainter* painter, QPaintEvent* /*event*/)
{
    if (!flange || !painter)
        return;
    const QPalette palette = flange->paintPalette();
    const Layout& place = layout(flange);
    // An active weight, or one on a disabled flange, takes the highlight of the palette's current
    // group; otherwise the Inactive group's highlight is used.
    const QBrush fill = flange->status() == QPalette::Disabled || m_active ? palette.brush(QPalette::Highlight)
                                                                           : palette.brush(QPalette::Inactive, QPalette::Highlight);
    painter->fillPath(place.weight, fill);
    painter->strokePath(place.weight, Geometry::pen(palette.brush(QPalette::Text), 1.0));

    // drawText() takes its font and pen from the painter, so both are changed here and put back
    // afterwards; fillPath() and strokePath() get theirs as arguments.
    const QPen previousPen = painter->pen();
    const QFont previousFont = painter->font();
    painter->setFont(place.font);
    painter->setPen(Geometry::pen(palette.brush(QPalette::HighlightedText), 1.0));
    painter->drawText(place.labelPlace, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, place.text);
    painter->setFont(previousFont);
    painter->setPen(previousPen);
}

} // namespace tovren::Quorvel::prebalancing::flange
