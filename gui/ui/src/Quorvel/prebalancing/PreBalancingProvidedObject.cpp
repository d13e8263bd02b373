/*
 * Defines the object base's constructor, which hands the parent to QObject for ownership, and its
 * defaulted destructor.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingProvidedObject.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingProvidedObject::PreBalancingProvidedObject(QObject* parent)
    : QObject(parent)
{
}

PreBalancingProvidedObject::~PreBalancingProvidedObject() = default;

} // namespace tovren::Quorvel::prebalancing
