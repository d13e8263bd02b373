/*
 * Supplies the defaults for a paint layer: any hint repaints the layer's whole bounding rectangle,
 * and a resize does nothing.
 */
#include "gui/ui/src/Quorvel/prebalancing/flange/PreBalancingFlangePaintDelegate.h"

namespace tovren::Quorvel::prebalancing::flange {

PreBalancingFlangePaintDelegate::PreBalancingFlangePaintDelegate(QObject* parent)
    : PreBalancingProvidedObject(parent)
{
}

PreBalancingFlangePaintDelegate::~PreBalancingFlangePaintDelegate() = default;

// Uses the virtual boundingRect(), so a subclass overrides this only to repaint less for certain
// hints.
QRegion PreBalancingFlangePaintDelegate::invalidRegion(PreBalancingFlange* flange, int /*hint*/)
{
    return QRegion(boundingRect(flange));
}

void PreBalancingFlangePaintDelegate::onFlangeResized(PreBalancingFlange* /*flange*/) {}

} // namespace tovren::Quorvel::prebalancing::flange
