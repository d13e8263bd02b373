/*
 * Passes the parent on to QObject, so that Qt's object tree can own the store, and defines the
 * virtual destructor.
 */
#include "gui/ui/src/Quorvel/prebalancing/PreBalancingManualBalancingStorageInterface.h"

namespace tovren::Quorvel::prebalancing {

PreBalancingManualBalancingStorageInterface::PreBalancingManualBalancingStorageInterface(QObject* parent)
    : QObject(parent)
{
}

PreBalancingManualBalancingStorageInterface::~PreBalancingManualBalancingStorageInterface() = default;

} // namespace tovren::Quorvel::prebalancing
